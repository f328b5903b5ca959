#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <deque>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "app/app_fixture.h"
#include "support/sample_gallery.h"
#include "window/main_window.h"
#include "window/picture_editor.h"
#include "window/picture_list_panel.h"

namespace lumivo::test {

// The sample gallery of three pictures in root/, to be built into web/ whose picture and
// thumbnail folders exist, so that no build asks whether to create them.
inline void WriteBuildableGallery(const std::string& root, const std::string& web,
                                  const std::string& gallery_file) {
  WriteSampleGallery(root, web, gallery_file, 3, 0);
  std::filesystem::create_directories(web + "thumbs");
  std::filesystem::create_directories(web + "bilder");
}

// A test with the buildable sample gallery in a temporary folder: galerie.gdf in root_, to be
// built into web_.
class BuildableGalleryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    root_ = dir_.path().toStdString() + "/";
    web_ = root_ + "web/";
    gallery_file_ = root_ + "galerie.gdf";
    WriteBuildableGallery(root_, web_, gallery_file_);
  }

  bool Built() const { return std::filesystem::exists(web_ + "index.html"); }

  QTemporaryDir dir_;
  std::string root_;
  std::string web_;
  std::string gallery_file_;
};

// The main window with its file dialogs answered from queues (nullopt: cancelled) and a log of
// the folders they were opened in.
class ScriptedMainWindow : public MainWindow {
 public:
  std::deque<std::optional<std::string>> open_answers;
  std::deque<std::optional<std::string>> save_answers;
  std::deque<std::optional<std::string>> template_answers;
  std::deque<std::optional<std::string>> copy_from_answers;
  std::deque<std::optional<std::string>> folder_answers;
  std::deque<std::optional<std::vector<std::string>>> picture_answers;
  std::deque<std::optional<std::string>> picture_folder_answers;
  std::deque<std::optional<SortChoice>> sort_answers;
  std::vector<std::string> dialog_log;
  std::vector<std::string> opened_with_desktop;
  int browser_openings = 0;

  void OpenIndexInBrowser() override { ++browser_openings; }

  using MainWindow::HandleDroppedFiles;

 protected:
  std::optional<std::string> ChooseOpenFile(const std::string& folder) override {
    dialog_log.push_back("open " + folder);
    return Next(open_answers);
  }
  std::optional<std::string> ChooseSaveFile(const std::string& folder,
                                            const std::string& file) override {
    dialog_log.push_back("save " + folder + " " + file);
    return Next(save_answers);
  }
  std::optional<std::string> ChooseTemplateFile(const std::string& folder,
                                                const std::string& file) override {
    dialog_log.push_back("template " + folder + " " + file);
    return Next(template_answers);
  }
  std::optional<std::string> ChooseGalleryToCopyFrom(const std::string& folder) override {
    dialog_log.push_back("copy from " + folder);
    return Next(copy_from_answers);
  }
  std::optional<std::string> ChooseFolder(const std::string& folder) override {
    dialog_log.push_back("folder " + folder);
    return Next(folder_answers);
  }
  std::optional<std::vector<std::string>> ChoosePictureFiles(const std::string& folder) override {
    dialog_log.push_back("pictures " + folder);
    return Next(picture_answers);
  }
  std::optional<std::string> ChoosePictureFolder(const std::string& folder) override {
    dialog_log.push_back("picture folder " + folder);
    return Next(picture_folder_answers);
  }
  std::optional<SortChoice> ChooseSortOrder() override {
    dialog_log.push_back("sort");
    return Next(sort_answers);
  }
  void OpenWithDesktop(const std::string& path) override { opened_with_desktop.push_back(path); }

 private:
  template <typename T>
  static std::optional<T> Next(std::deque<std::optional<T>>& answers) {
    if (answers.empty()) return std::nullopt;
    std::optional<T> answer = answers.front();
    answers.pop_front();
    return answer;
  }
};

// Runs `command`, then waits until the job of the picture list that it started has ended (adding
// pictures, reading a folder and remaking the mini-thumbnails run as jobs).
inline void RunAndWaitForJob(MainWindow& window, const std::function<void()>& command) {
  QSignalSpy ended(&window.PictureList(), &PictureListPanel::jobEnded);
  command();
  if (ended.isEmpty()) {
    ASSERT_TRUE(ended.wait());
  }
}

// While it lives, answers the first dialog of type T that is shown: `act` runs from inside the
// dialog's own event loop, the way a user answers a dialog that a command opens and waits for.
template <typename T>
class DialogAnswer : public QObject {
 public:
  explicit DialogAnswer(std::function<void(T&)> act) : act_(std::move(act)) {
    qApp->installEventFilter(this);
  }
  ~DialogAnswer() override { qApp->removeEventFilter(this); }

  bool answered() const { return answered_; }

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Show && !seen_) {
      if (auto* dialog = qobject_cast<T*>(watched)) {
        seen_ = true;
        QTimer::singleShot(0, dialog, [this, dialog] {
          answered_ = true;
          act_(*dialog);
        });
      }
    }
    return false;
  }

 private:
  std::function<void(T&)> act_;
  bool seen_ = false;
  bool answered_ = false;
};

}  // namespace lumivo::test
