#include "gallery/image_node.h"

#include <QUuid>

#include "foundation/text_helpers.h"
#include "gallery/gallery.h"
#include "metadata/image_info.h"

namespace lumivo {

TImageNode::TImageNode(TGallery* gallery) : Gallery(gallery) {}

TImageNode::~TImageNode() = default;

std::string& TImageNode::DestName(TNameKind kind) {
  switch (kind) {
    case nkThumbnail:
      return dest_thumb_filename;
    case nkImage:
      return dest_img_filename;
    case nkImagePage:
      break;
  }
  return dest_page_filename;
}

const std::string& TImageNode::DestName(TNameKind kind) const {
  return const_cast<TImageNode*>(this)->DestName(kind);
}

void TImageNode::SetFileName(const std::string& name) {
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

void TImageNode::FreeMiniThumbnail() { MiniThumbnail.reset(); }

const std::string& TImageNode::AltTextOrCaption() const {
  return alt_text.empty() ? caption : alt_text;
}

TImageNode* TImageNode::NextImage() const {
  if (Next != nullptr) return static_cast<TImageNode*>(Next);
  if (Gallery != nullptr && Gallery->afterlast == TAfterLast::firstimg) {
    return static_cast<TImageNode*>(Gallery->First);
  }
  return nullptr;
}

TImageNode* TImageNode::PrevImage() const {
  if (Prev != nullptr) return static_cast<TImageNode*>(Prev);
  if (Gallery != nullptr && Gallery->afterlast == TAfterLast::firstimg) {
    return static_cast<TImageNode*>(Gallery->Last);
  }
  return nullptr;
}

const std::string& TImageNode::GetGuid(bool& changed) {
  if (guid.empty()) {
    guid = QUuid::createUuid().toString(QUuid::WithBraces).toUpper().toStdString();
    changed = true;
  }
  return guid;
}

}  // namespace lumivo
