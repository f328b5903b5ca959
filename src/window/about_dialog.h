#pragma once

#include <QDialog>
#include <vector>

class QLabel;
class QWidget;

namespace lumivo {

class HyperlinkLabel;

// The about box: "Lumivo", "Version" with the program's version, and the libraries the program
// is linked with, each with the version it reports at run time and a link to its web site, which
// opens in the desktop's browser. "OK", Escape and Enter close it.
class AboutDialog : public QDialog {
  Q_OBJECT

 public:
  explicit AboutDialog(QWidget* parent = nullptr);

  QString VersionText() const;
  const std::vector<HyperlinkLabel*>& Links() const { return links_; }

 private:
  QLabel* version_label_;
  std::vector<HyperlinkLabel*> links_;
};

// Shows the about box modally.
void ExecuteAbout(QWidget* parent);

}  // namespace lumivo
