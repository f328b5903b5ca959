/*
 * Holds the gallery the window edits and turns New, Open, Save and edits into either a whole
 * replacement or a change signal. Every swap of the gallery object goes through Replace, which
 * emits galleryReplaced. Edit and NotifyContentChanged keep the object and only set the modified
 * flag and emit their signal.
 */
#include "window/gallery_document.h"

#include <stdexcept>

#include "foundation/settings_store.h"
#include "gallery/gallery.h"
#include "window/app_texts.h"

namespace lumivo {

GalleryDocument::GalleryDocument(QObject* parent)
    : Document(parent), gallery_(std::make_unique<Gallery>()) {}

GalleryDocument::~GalleryDocument() = default;

void GalleryDocument::Replace(std::unique_ptr<Gallery> gallery) {
  gallery_ = std::move(gallery);
  // Emitted after the move, so a view that reads gallery() in its slot already gets the new
  // object.
  emit galleryReplaced();
}

void GalleryDocument::NewContent() {
  file_.Forget();
  Replace(std::make_unique<Gallery>(ReadGalleryDefaults(Profile())));
}

void GalleryDocument::LoadContent(const std::string& path) {
  OpenedGallery opened = file_.Open(path, ReadGalleryDefaults(Profile()));
  if (opened.failure) {
    // The failed read is dropped before throwing: a fresh gallery is put in place and the file
    // name cleared, so the caller catches the reason with a usable, empty document.
    NewContent();
    SetFileName({});
    throw std::runtime_error(OpenFailureText(*opened.failure).toStdString());
  }
  Replace(std::move(opened.gallery));
}

void GalleryDocument::SaveContent(const std::string& path) {
  // Goes out before the write so views can copy pending control values into *gallery_ first.
  emit aboutToSave();
  file_.Save(*gallery_, path);
}

bool GalleryDocument::ChangedOnDisk(const std::string& path) const {
  // Changed whenever the file layer's check returns any value; what the value holds is not read
  // here.
  return file_.CheckSave(path).has_value();
}

void GalleryDocument::ReplaceContent(std::unique_ptr<Gallery> gallery) {
  file_.Forget();
  Replace(std::move(gallery));
}

bool GalleryDocument::Edit(const std::function<bool(Gallery&)>& change) {
  const bool changed = change(*gallery_);
  // A change that reports false, such as storing a value equal to the current one, leaves the flag
  // alone and emits nothing.
  if (changed) {
    SetModified(true);
    emit edited();
  }
  return changed;
}

void GalleryDocument::NotifyContentChanged(bool modified) {
  if (modified) SetModified(true);
  emit contentChanged();
}

}  // namespace lumivo
