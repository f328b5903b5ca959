#pragma once

#include <QDialog>
#include <string>
#include <vector>

#include "app/startup.h"

class QCheckBox;
class QListWidget;
class QPushButton;

namespace lumivo {

// "Willkommen bei Lumivo": the wizard, a new empty gallery, or a file to open, chosen from the
// recent files behind the first line "< Datei öffnen... >".
class WelcomeDialog : public QDialog {
  Q_OBJECT

 public:
  // `recent_files` most recent first; the first line "< Datei öffnen... >" is selected.
  explicit WelcomeDialog(const std::vector<std::string>& recent_files, QWidget* parent = nullptr);

  // The choice the dialog was closed with: the wizard button gives Wizard; the new-gallery
  // button, Escape or closing the window NewGallery; the open button OpenFile with the first
  // line selected and OpenRecent with another. The path is the selected line's text.
  WelcomeResult Result() const;
  bool DontShowAgain() const;

  QPushButton& WizardButton() const { return *wizard_button_; }
  QPushButton& NewGalleryButton() const { return *new_button_; }
  QPushButton& OpenFileButton() const { return *open_button_; }
  QListWidget& FileList() const { return *file_list_; }
  QCheckBox& DontShowAgainBox() const { return *dont_show_box_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Choose(WelcomeChoice choice);

  QPushButton* wizard_button_;
  QPushButton* new_button_;
  QPushButton* open_button_;
  QListWidget* file_list_;
  QCheckBox* dont_show_box_;
  WelcomeChoice choice_ = WelcomeChoice::NewGallery;
};

// The welcome dialog at start: when "General", "Show Welcome Window" (default 1) is off, the
// choice NewGallery without a dialog; otherwise the dialog over the settings' recent files.
// Ticking "Dieses Fenster nicht mehr anzeigen" switches it off for the next start, whatever the
// choice.
WelcomeResult ExecuteWelcome(QWidget* parent);

}  // namespace lumivo
