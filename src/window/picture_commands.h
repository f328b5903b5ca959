#pragma once

#include <QObject>

#include "window/main_action.h"

class QWidget;

namespace lumivo {

class GalleryDocument;
class PictureEditor;
class PictureListPanel;
class WindowDialogs;

// The commands of the "&Bilder" tab that open the window's dialogs or use its settings: adding
// pictures and reading a folder, sorting, the picture's file, editor and viewer, destination
// names and naming rules, the metadata table's copies, and the preview. Every change goes into
// the gallery through the document; the list and the editor show it.
class PictureCommands : public QObject {
  Q_OBJECT

 public:
  PictureCommands(QWidget& window, GalleryDocument& document, PictureListPanel& list,
                  PictureEditor& editor, WindowDialogs& dialogs);

  void AddPicturesFromDialog();
  void ReadFolderFromDialog();
  void SortPicturesFromDialog();
  // The current picture's file from the picture dialog.
  void ChoosePictureFile();
  // F6 and F7: the current picture in the image editor or viewer of the settings.
  void OpenPictureWith(MainAction action);
  // Destination names for the pictures without one, or for all.
  void AssignDestNames(bool all);
  void EditNameConventions();
  void GiveDestNames();
  void CopyMetadata(MainAction action);
  void PreviewPicture();

 private:
  QWidget& window_;
  GalleryDocument& document_;
  PictureListPanel& list_;
  PictureEditor& editor_;
  WindowDialogs& dialogs_;
};

}  // namespace lumivo
