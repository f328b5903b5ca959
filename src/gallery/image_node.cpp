/*
 * Per-picture state of a gallery: destination names, cached build results and navigation to
 * neighbouring pictures. A picture keeps a pointer to its gallery, whose afterlast setting decides
 * whether navigation wraps around, and finds its neighbours through list_ and row_.
 */
#include "gallery/image_node.h"

#include <QUuid>

#include "foundation/text_helpers.h"
#include "gallery/gallery.h"
#include "metadata/image_info.h"

namespace lumivo {

Picture::Picture(Gallery* gallery) : gallery(gallery) {}

Picture::~Picture() = default;

std::string& Picture::DestName(NameKind kind) {
  switch (kind) {
    case NameKind::Thumbnail:
      return dest_thumb_filename;
    case NameKind::Image:
      return dest_img_filename;
    case NameKind::ImagePage:
      // ImagePage falls through to the return below, which also catches any value outside the
      // enumeration, so every path returns a reference.
      break;
  }
  return dest_page_filename;
}

const std::string& Picture::DestName(NameKind kind) const {
  // Reuses the mutable overload's mapping; the reference handed back is const again.
  return const_cast<Picture*>(this)->DestName(kind);
}

void Picture::SetFileName(const std::string& name) {
  // A name equal per SameText keeps all cached data; otherwise the preview, original size and last
  // build results no longer describe the file and are reset, while the destination names stay.
  if (SameText(name, filename)) return;
  filename = name;
  FreeMiniThumbnail();
  original_width = 0;
  original_height = 0;
  last_image_filename.clear();
  last_thumb_filename.clear();
  last_thumb_width = 0;
  last_thumb_height = 0;
  last_image_width = 0;
  last_image_height = 0;
}

void Picture::FreeMiniThumbnail() { MiniThumbnail.reset(); }

const std::string& Picture::AltTextOrCaption() const {
  return alt_text.empty() ? caption : alt_text;
}

Picture* Picture::NextImage() const {
  if (Picture* next = NextInList()) return next;
  // Past the last picture, navigation wraps to the first only when the gallery asks for it;
  // otherwise null ends it.
  if (gallery != nullptr && gallery->afterlast == AfterLast::FirstImage) {
    return gallery->ImageAt(0);
  }
  return nullptr;
}

Picture* Picture::PrevImage() const {
  if (Picture* prev = PrevInList()) return prev;
  if (gallery != nullptr && gallery->afterlast == AfterLast::FirstImage) {
    return gallery->ImageAt(gallery->Count() - 1);
  }
  return nullptr;
}

Picture* Picture::NextInList() const {
  return list_ != nullptr ? list_->ImageAt(row_ + 1) : nullptr;
}

Picture* Picture::PrevInList() const {
  return list_ != nullptr ? list_->ImageAt(row_ - 1) : nullptr;
}

const std::string& Picture::GetGuid(bool& changed) {
  if (guid.empty()) {
    // Made once, in upper case with braces. changed is only ever set to true, so the caller must
    // start it at false.
    guid = QUuid::createUuid().toString(QUuid::WithBraces).toUpper().toStdString();
    changed = true;
  }
  return guid;
}

}  // namespace lumivo
