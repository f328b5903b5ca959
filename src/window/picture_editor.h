#pragma once

#include <QWidget>
#include <functional>
#include <string>

#include "window/main_action.h"

class QAction;

namespace lumivo {

class GalleryDocument;
class Picture;
class PictureTabs;
struct PictureHeadValues;

// The right part of the "&Bilder" tab: the four picture tabs bound to one picture of the
// gallery (or none). What the user types goes into the picture when the tabs ask to store it and
// whenever the editor lets go of the picture; a stored change marks the document modified and
// tells the list that the picture's row changed.
class PictureEditor : public QWidget {
  Q_OBJECT

 public:
  using ActionOf = std::function<QAction*(MainAction)>;
  // The head-data tab's values the picture form shows for "wie Kopfdaten".
  using HeadValues = std::function<PictureHeadValues()>;

  PictureEditor(GalleryDocument& document, const ActionOf& action, HeadValues head,
                QWidget* parent = nullptr);

  PictureTabs& Tabs() const { return *tabs_; }
  Picture* CurrentPicture() const { return picture_; }

  // The fields into the current picture, then `picture` (null: none) shown.
  void Bind(Picture* picture);
  // `picture` shown without storing the fields, which are then those of `picture`.
  void Show(Picture* picture);
  // The fields into the current picture, which is then none (the list is about to change).
  void Release();
  // The fields into the current picture.
  void Store();
  // The rows `first`..`last` are about to go: the picture is forgotten when it is among them.
  void ForgetRows(int first, int last);
  // The whole list is about to go: the picture is forgotten, its fields stay as they are.
  void Forget() { picture_ = nullptr; }

  // "Erzeugen": the current picture's GUID, made when it has none.
  void CreateGuid();
  // The picture file field's text, and a new file for the current picture.
  std::string ImageFile() const;
  void TakeImageFile(const std::string& path);
  // A character typed into the grid replaces the caption field's text.
  void TypeIntoCaption(const QString& text);

 private:
  void Rotate();
  void ShowSource();
  void UpdateControls();

  GalleryDocument& document_;
  ActionOf action_;
  HeadValues head_;
  PictureTabs* tabs_;
  Picture* picture_ = nullptr;
};

}  // namespace lumivo
