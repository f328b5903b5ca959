#pragma once

#include <functional>
#include <memory>

#include "app/gallery_file.h"
#include "window/document.h"

namespace lumivo {

class Gallery;

// The gallery the main window edits: it owns the gallery (replaced as a whole on New and Open),
// and says when it was replaced or its content changed.
class GalleryDocument : public Document {
  Q_OBJECT

 public:
  // Starts with an empty gallery with the built-in defaults; NewContent reads the user's.
  explicit GalleryDocument(QObject* parent = nullptr);
  ~GalleryDocument() override;

  Gallery& gallery() { return *gallery_; }
  const Gallery& gallery() const { return *gallery_; }

  // A new gallery with the defaults of the settings (read on the calling, GUI thread).
  void NewContent() override;
  // A new gallery read from the file through the gallery file layer. When the file cannot be
  // read (also when a picture in it is damaged), nothing of it is kept: the gallery is a new
  // empty one, the file name is forgotten, and the reason is thrown in the window's words.
  void LoadContent(const std::string& path) override;
  // Emits aboutToSave (the window copies its controls into the gallery), then writes the file
  // and remembers what it now holds.
  void SaveContent(const std::string& path) override;
  bool ChangedOnDisk(const std::string& path) const override;

  // Takes `gallery` (not null) in place of the current one, as NewContent does with an empty one
  // (it belongs to no file yet); the file name and the modified flag are the caller's.
  void ReplaceContent(std::unique_ptr<Gallery> gallery);

  // An edit in place: `change` answers whether it changed anything, and then the document is
  // modified and says it was edited. The views are not told what changed; the edit comes from
  // one of them. Answers what `change` did.
  bool Edit(const std::function<bool(Gallery&)>& change);

  // Tells the views that the gallery's content changed in place (a build, for example); with
  // `modified` the document is modified too.
  void NotifyContentChanged(bool modified);

 signals:
  // The gallery object was replaced; views drop every reference into the old one.
  void galleryReplaced();
  void contentChanged();
  // An edit changed the gallery (Edit), whatever it changed.
  void edited();
  // The gallery is about to be written; views put pending edits into it now.
  void aboutToSave();

 private:
  void Replace(std::unique_ptr<Gallery> gallery);

  std::unique_ptr<Gallery> gallery_;
  GalleryFile file_;
};

}  // namespace lumivo
