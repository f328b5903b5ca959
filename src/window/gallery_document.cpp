#include "window/gallery_document.h"

#include "foundation/settings_store.h"
#include "gallery/gallery.h"

namespace lumivo {

GalleryDocument::GalleryDocument(QObject* parent)
    : Document(parent), gallery_(std::make_unique<Gallery>()) {}

GalleryDocument::~GalleryDocument() = default;

void GalleryDocument::Replace(std::unique_ptr<Gallery> gallery) {
  gallery_ = std::move(gallery);
  emit galleryReplaced();
}

void GalleryDocument::NewContent() {
  Replace(std::make_unique<Gallery>(ReadGalleryDefaults(Profile())));
}

bool GalleryDocument::LoadContent(const std::string& path) {
  auto gallery = std::make_unique<Gallery>(ReadGalleryDefaults(Profile()));
  bool read = false;
  try {
    read = gallery->LoadFromFile(path);
  } catch (...) {
    SetFileName({});
    Replace(std::move(gallery));
    throw;
  }
  if (!read) SetFileName({});
  Replace(std::move(gallery));
  return read;
}

void GalleryDocument::SaveContent(const std::string& path) {
  emit aboutToSave();
  gallery_->SaveToFile(path);
}

void GalleryDocument::ReplaceContent(std::unique_ptr<Gallery> gallery) {
  Replace(std::move(gallery));
}

void GalleryDocument::NotifyContentChanged() { emit contentChanged(); }

}  // namespace lumivo
