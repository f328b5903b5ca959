#pragma once

#include <optional>
#include <string>
#include <vector>

#include "window/sort_images_dialog.h"

class QWidget;

namespace lumivo {

struct Launch;

// The dialogs and desktop calls behind the main window's commands, one virtual function each, so
// that the parts of the window share them and tests answer them from a script. The defaults show
// the real dialogs over `parent`; every chooser answers nullopt when the user cancels.
class WindowDialogs {
 public:
  explicit WindowDialogs(QWidget& parent) : parent_(parent) {}
  virtual ~WindowDialogs() = default;
  WindowDialogs(const WindowDialogs&) = delete;
  WindowDialogs& operator=(const WindowDialogs&) = delete;

  // A template file, starting in `folder` with `file` selected.
  virtual std::optional<std::string> ChooseTemplateFile(const std::string& folder,
                                                        const std::string& file);
  // The gallery file whose table HTML "Übernehmen von..." takes.
  virtual std::optional<std::string> ChooseGalleryToCopyFrom(const std::string& folder) = 0;
  // The destination folder.
  virtual std::optional<std::string> ChooseFolder(const std::string& folder);
  // "Bilder hinzufügen" in `folder`; "Einzulesendes Verzeichnis: (mit Unterverzeichnissen)"
  // from `folder` (the chosen folder without a trailing "/"); "Bilderliste sortieren".
  virtual std::optional<std::vector<std::string>> ChoosePictureFiles(const std::string& folder);
  virtual std::optional<std::string> ChoosePictureFolder(const std::string& folder);
  virtual std::optional<SortChoice> ChooseSortOrder();
  // The picture dialog for one file.
  virtual std::optional<std::string> ChoosePictureFileIn(const std::string& folder,
                                                         const std::string& file);
  // Opens a folder in the file manager or a page in the browser (the desktop's "open").
  virtual void OpenWithDesktop(const std::string& path);
  // Starts an external program without waiting; a failure is not reported.
  virtual void StartProgram(const Launch& launch);

 private:
  QWidget& parent_;
};

}  // namespace lumivo
