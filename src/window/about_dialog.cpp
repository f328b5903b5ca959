/*
 * Builds the about box. Credits lists each library's name, the version it reports and its link;
 * the constructor turns each entry into a HyperlinkLabel with the version beside it in a
 * two-column grid, keeps the labels in links_ for Links(), and fixes the dialog at its size hint
 * once all widgets are laid out. ExecuteAbout shows a dialog on the stack modally.
 */
#include "window/about_dialog.h"

#include <QDesktopServices>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QUrl>
#include <QVBoxLayout>
#include <QtGlobal>

#include "foundation/version.h"
#include "imaging/format_decoders.h"
#include "imaging/jpeg_codec.h"
#include "metadata/exif_reader.h"
#include "window/hyperlink_label.h"

namespace lumivo {

namespace {

// Name and link are literals; the version is a std::string because it is produced by calls at run
// time.
struct Credit {
  const char* name;
  std::string version;
  const char* url;
};

// Built anew on each call, so the versions are queried each time a dialog is constructed.
std::vector<Credit> Credits() {
  return {
      {"Qt", qVersion(), "https://www.qt.io"},
      {"libjpeg-turbo", JpegLibraryVersion(), "https://libjpeg-turbo.org"},
      {"libpng", PngLibraryVersion(), "http://www.libpng.org/pub/png/libpng.html"},
      {"LibTIFF", TiffLibraryVersion(), "https://libtiff.gitlab.io/libtiff/"},
      {"Exiv2", Exiv2LibraryVersion(), "https://exiv2.org"},
      {"ImageMagick", MagickLibraryVersion(), "https://imagemagick.org"},
  };
}

}  // namespace

AboutDialog::AboutDialog(QWidget* parent) : QDialog(parent) {
  setWindowTitle(tr("Über Lumivo"));
  auto* name = new QLabel(QStringLiteral("Lumivo"), this);
  QFont large = name->font();
  large.setBold(true);
  large.setPointSizeF(large.pointSizeF() * 2);
  name->setFont(large);
  // Kept as a member so that VersionText can read the shown text back.
  version_label_ = new QLabel(
      tr("Version %1")
          .arg(QString::fromUtf8(kVersion.data(), static_cast<qsizetype>(kVersion.size()))),
      this);
  auto* purpose = new QLabel(tr("Fotogalerien für das Web"), this);
  auto* uses = new QLabel(tr("Lumivo verwendet:"), this);

  auto* credits = new QGridLayout;
  int row = 0;
  for (const Credit& credit : Credits()) {
    auto* link =
        new HyperlinkLabel(QString::fromUtf8(credit.name), QString::fromUtf8(credit.url), this);
    // The slot opens the link's address, as carried by the signal, in the desktop's default
    // handler.
    connect(link, &HyperlinkLabel::clicked, this,
            [](const QString& url) { QDesktopServices::openUrl(QUrl(url)); });
    links_.push_back(link);
    credits->addWidget(link, row, 0);
    credits->addWidget(new QLabel(QString::fromStdString(credit.version), this), row, 1);
    ++row;
  }
  // The version column takes the spare width, so the names keep their natural width at the left.
  credits->setColumnStretch(1, 1);
  credits->setHorizontalSpacing(16);

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(name);
  layout->addWidget(version_label_);
  layout->addWidget(purpose);
  layout->addSpacing(8);
  layout->addWidget(uses);
  layout->addLayout(credits);
  layout->addWidget(buttons);
  // Must come after every widget is added: the fixed size is the hint of the finished layout, and
  // the dialog cannot be resized afterwards.
  setFixedSize(sizeHint());
}

QString AboutDialog::VersionText() const { return version_label_->text(); }

void ExecuteAbout(QWidget* parent) {
  // Lives on the stack and is destroyed as soon as exec returns.
  AboutDialog dialog(parent);
  dialog.exec();
}

}  // namespace lumivo
