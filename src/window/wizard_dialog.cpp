/*
 * New-gallery wizard. It has seven pages in a QStackedWidget, and their index order is the
 * WizardPage order, because CurrentPage casts the index. Next checks the current page with the
 * Check helpers and moves on. On the last page it applies Answers to the owned gallery and
 * accepts. The picture list lives in pictures_ (files and selection) and is mirrored into the list
 * widget by ShowPictureList. UpdateButtons sets which controls are enabled from
 * ComputeWizardStates. A folder scan runs through job_ with progress reports. ExecuteWizard builds
 * the gallery from the profile's defaults and hands back the gallery and the pictures on accept.
 */
#include "window/wizard_dialog.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "app/path_settings.h"
#include "app/picture_list_commands.h"
#include "foundation/settings_store.h"
#include "foundation/text_helpers.h"
#include "foundation/ui_services.h"
#include "gallery/gallery.h"
#include "generator/build_run.h"
#include "window/folder_dialog.h"
#include "window/int_edit.h"
#include "window/picture_file_dialog.h"
#include "window/progress_job.h"
#include "window/qt_text.h"
#include "window/qt_ui_services.h"
#include "window/questions.h"

namespace lumivo {

namespace {

// Plain text keeps explanations such as "<b>...</b>" and "&auml;" on the name page from being read
// as markup.
QLabel* WrappedLabel(const QString& text, QWidget* parent) {
  auto* label = new QLabel(text, parent);
  label->setWordWrap(true);
  label->setTextFormat(Qt::PlainText);
  return label;
}

IntEdit* SizeEdit(const QString& hint, QWidget* parent) {
  auto* edit = new IntEdit(parent);
  edit->setToolTip(hint);
  edit->setMaximumWidth(90);
  return edit;
}

}  // namespace

WizardDialog::WizardDialog(std::unique_ptr<Gallery> new_gallery, QWidget* parent)
    : QDialog(parent), gallery_(std::move(new_gallery)), job_(new ProgressJob(*this)) {
  setWindowTitle(tr("Assistent für die Erstellung einer neuen Galerie"));

  heading_label_ = new QLabel(this);
  QFont bold = heading_label_->font();
  bold.setBold(true);
  bold.setPointSizeF(bold.pointSizeF() * 1.2);
  heading_label_->setFont(bold);
  step_label_ = new QLabel(this);
  step_label_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

  pages_ = new QStackedWidget(this);
  // The call order sets each page's index, which must follow WizardPage (Welcome first, GoodBye
  // last).
  MakeWelcomePage();
  MakeNamePage();
  MakeThumbnailsPage();
  MakeImageSizePage();
  MakeDestDirPage();
  MakeImagesPage();
  MakeGoodByePage();
  pages_->setMinimumWidth(560);

  back_button_ = new QPushButton(tr("< &Zurück"), this);
  next_button_ = new QPushButton(tr("&Weiter >"), this);
  cancel_button_ = new QPushButton(tr("Abbrechen"), this);
  back_button_->setAutoDefault(false);
  cancel_button_->setAutoDefault(false);
  next_button_->setDefault(true);
  // "&Fertigstellen" is wider than "&Weiter >"; the button keeps its size on the last page.
  next_button_->setMinimumWidth(
      std::max(next_button_->sizeHint().width(),
               next_button_->fontMetrics().horizontalAdvance(tr("Fertigstellen")) + 32));
  connect(back_button_, &QPushButton::clicked, this, &WizardDialog::Back);
  connect(next_button_, &QPushButton::clicked, this, &WizardDialog::Next);
  connect(cancel_button_, &QPushButton::clicked, this, &QDialog::reject);

  auto* header = new QHBoxLayout;
  header->addWidget(heading_label_, 1);
  header->addWidget(step_label_);
  auto* line = new QFrame(this);
  line->setFrameShape(QFrame::HLine);
  line->setFrameShadow(QFrame::Sunken);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(back_button_);
  buttons->addWidget(next_button_);
  buttons->addSpacing(12);
  buttons->addWidget(cancel_button_);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(header);
  layout->addWidget(pages_, 1);
  layout->addWidget(line);
  layout->addLayout(buttons);

  // Answers needs these starting values, which come from the defaults gallery. "All on one page"
  // starts checked, so the per-page field starts disabled.
  const WizardAnswers start = WizardDefaults(*gallery_);
  thumbs_horz_edit_->SetAsInteger(start.thumbs_horz);
  thumbs_per_page_edit_->SetAsInteger(start.thumbs_per_page);
  max_width_edit_->SetAsInteger(start.img_max_width);
  max_height_edit_->SetAsInteger(start.img_max_height);
  border_spin_->setValue(start.image_border);
  only_copy_box_->setChecked(start.jpeg_onlycopy);
  no_pages_radio_->setChecked(true);
  // ShowPage runs UpdateButtons for the first time. It comes after every page is built, because
  // UpdateButtons touches widgets on several pages.
  ShowPage(0);
  // The size is fixed once, taken from the widest page, so switching pages does not resize the
  // dialog.
  setFixedSize(sizeHint());
}

WizardDialog::~WizardDialog() = default;

// The heading is kept as the page's "heading" property for ShowPage to read. Callers reach the
// page through the returned layout's parentWidget. An empty explanation adds no label.
QVBoxLayout* WizardDialog::AddPage(const QString& heading, const QString& explanation) {
  auto* page = new QWidget(pages_);
  page->setProperty("heading", heading);
  pages_->addWidget(page);
  auto* layout = new QVBoxLayout(page);
  layout->setContentsMargins(0, 0, 0, 0);
  if (!explanation.isEmpty()) layout->addWidget(WrappedLabel(explanation, page));
  return layout;
}

void WizardDialog::MakeWelcomePage() {
  QVBoxLayout* layout =
      AddPage(tr("Willkommen"),
              tr("Dieser Assistent hilft Ihnen, in wenigen Schritten eine neue Galerie anzulegen: "
                 "Sie geben ihr einen Namen, legen fest, wie die Übersicht mit den Thumbnails "
                 "aussieht und wie groß die Bilder werden, wählen das Ziel-Verzeichnis und die "
                 "Bilder aus.\n\nAlle Angaben können Sie später im Hauptfenster ändern.\n\n"
                 "Klicken Sie auf \"Weiter\", um zu beginnen."));
  layout->addStretch(1);
}

void WizardDialog::MakeNamePage() {
  QVBoxLayout* layout = AddPage(tr("Name und Beschreibung"), {});
  QWidget* page = layout->parentWidget();
  auto* name_label = new QLabel(tr("&Name der Galerie bzw. Überschrift über die Galerie"), page);
  name_edit_ = new QLineEdit(page);
  name_label->setBuddy(name_edit_);
  auto* description_label = new QLabel(tr("&Beschreibung der Galerie bzw. Einleitungstext"), page);
  description_edit_ = new QPlainTextEdit(page);
  // Tab moves on to the next control instead of typing a tab into the description.
  description_edit_->setTabChangesFocus(true);
  description_label->setBuddy(description_edit_);
  layout->addWidget(name_label);
  layout->addWidget(name_edit_);
  layout->addSpacing(8);
  layout->addWidget(description_label);
  layout->addWidget(description_edit_, 1);
  layout->addWidget(
      WrappedLabel(tr("In beiden Feldern dürfen Sie HTML-Tags (z. B. <b>...</b>) und HTML-Entities "
                      "(z. B. &auml;) verwenden."),
                   page));
}

void WizardDialog::MakeThumbnailsPage() {
  QVBoxLayout* layout =
      AddPage(tr("Thumbnails"),
              tr("Die Index-Seite zeigt eine Tabelle mit kleinen Vorschaubildern (Thumbnails), die "
                 "auf die Bilder verweisen."));
  QWidget* page = layout->parentWidget();
  auto* grid = new QGridLayout;
  auto* horz_label = new QLabel(tr("&Thumbnails pro Tabellen-Zeile"), page);
  thumbs_horz_edit_ = SizeEdit(tr("Anzahl Thumbnails nebeneinander"), page);
  horz_label->setBuddy(thumbs_horz_edit_);
  grid->addWidget(horz_label, 0, 0);
  grid->addWidget(thumbs_horz_edit_, 0, 1);
  no_pages_radio_ = new QRadioButton(tr("Alle Thumbnails auf der Index-Seite"), page);
  paged_index_radio_ = new QRadioButton(tr("Thumbnails auf mehrere Index-Seiten verteilen"), page);
  grid->addWidget(no_pages_radio_, 1, 0, 1, 3);
  grid->addWidget(paged_index_radio_, 2, 0, 1, 3);
  thumbs_per_page_label_ = new QLabel(tr("Thumbnails pro Seite"), page);
  thumbs_per_page_edit_ = SizeEdit(tr("Anzahl Thumbnails pro Index-Seite"), page);
  thumbs_per_page_label_->setBuddy(thumbs_per_page_edit_);
  thumbs_per_page_label_->setIndent(24);
  grid->addWidget(thumbs_per_page_label_, 3, 0);
  grid->addWidget(thumbs_per_page_edit_, 3, 1);
  grid->setColumnStretch(2, 1);
  layout->addSpacing(8);
  layout->addLayout(grid);
  layout->addStretch(1);
  // Switching between one index page and several turns the per-page field on or off through
  // UpdateButtons.
  connect(paged_index_radio_, &QRadioButton::toggled, this, &WizardDialog::UpdateButtons);
}

void WizardDialog::MakeImageSizePage() {
  QVBoxLayout* layout =
      AddPage(tr("Größe der Bilder"),
              tr("Größere Bilder werden für die Galerie auf diese Breite und Höhe verkleinert. "
                 "Lassen Sie beide Felder leer, bleiben die Bilder so groß wie die Originale."));
  QWidget* page = layout->parentWidget();
  auto* form = new QFormLayout;
  max_width_edit_ = SizeEdit(tr("Max. Breite eines Galerie-Bilds in Pixel"), page);
  max_height_edit_ = SizeEdit(tr("Max. Höhe eines Galerie-Bilds in Pixel"), page);
  form->addRow(tr("Max. B&reite (Pixel)"), max_width_edit_);
  form->addRow(tr("Max. &Höhe (Pixel)"), max_height_edit_);
  only_copy_box_ = new QCheckBox(tr("&JPEG-Originale nur kopieren, nie umrechnen"), page);
  form->addRow(only_copy_box_);
  border_spin_ = new QSpinBox(page);
  // The border thickness stays between 0 and 100.
  border_spin_->setRange(0, 100);
  border_spin_->setToolTip(tr("BORDER-Attribut für IMG-Tag"));
  border_spin_->setMaximumWidth(90);
  form->addRow(tr("&Dicke des Rahmens um die Bilder"), border_spin_);
  layout->addSpacing(8);
  layout->addLayout(form);
  layout->addStretch(1);
}

void WizardDialog::MakeDestDirPage() {
  QVBoxLayout* layout =
      AddPage(tr("Ziel-Verzeichnis"),
              tr("In dieses Verzeichnis werden alle HTML- und JPEG-Dateien der Galerie "
                 "geschrieben. Es muss bereits vorhanden sein; einen neuen Ordner können Sie im "
                 "Dialog \"Verzeichnis auswählen\" anlegen."));
  QWidget* page = layout->parentWidget();
  auto* label = new QLabel(tr("&Ziel-Verzeichnis"), page);
  dest_dir_edit_ = new QLineEdit(page);
  dest_dir_edit_->setToolTip(tr("Ziel-Verzeichnis der Galerie"));
  label->setBuddy(dest_dir_edit_);
  dest_dir_button_ = new QPushButton(tr("&Verzeichnis auswählen..."), page);
  dest_dir_button_->setAutoDefault(false);
  connect(dest_dir_button_, &QPushButton::clicked, this, &WizardDialog::ChooseDestDir);
  auto* button_row = new QHBoxLayout;
  button_row->addStretch(1);
  button_row->addWidget(dest_dir_button_);
  layout->addSpacing(8);
  layout->addWidget(label);
  layout->addWidget(dest_dir_edit_);
  layout->addLayout(button_row);
  layout->addStretch(1);
}

void WizardDialog::MakeImagesPage() {
  QVBoxLayout* layout =
      AddPage(tr("Bilder"),
              tr("Wählen Sie die Bilder der Galerie aus. Sie erscheinen in der Galerie in der "
                 "Reihenfolge dieser Liste."));
  QWidget* page = layout->parentWidget();
  picture_list_ = new QListWidget(page);
  picture_list_->setTextElideMode(Qt::ElideMiddle);
  picture_list_->setWordWrap(false);
  picture_list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  picture_list_->setSelectionMode(QAbstractItemView::SingleSelection);
  // This keeps pictures_.selected in step with the user's clicks. ShowPictureList blocks signals
  // while it rebuilds, so the rows passing by during clear and refill do not reach here.
  connect(picture_list_, &QListWidget::currentRowChanged, this, [this](int row) {
    pictures_.selected = row;
    UpdateButtons();
  });
  add_button_ = new QPushButton(tr("&Hinzufügen"), page);
  add_folder_button_ = new QPushButton(tr("&Verzeichnis einlesen..."), page);
  add_folder_button_->setToolTip(
      tr("Liest alle Bilder eines Verzeichnisses und seiner Unterverzeichnisse ein"));
  remove_button_ = new QPushButton(tr("&Entfernen"), page);
  up_button_ = new QPushButton(tr("Nach &oben"), page);
  down_button_ = new QPushButton(tr("Nach &unten"), page);
  for (QPushButton* button :
       {add_button_, add_folder_button_, remove_button_, up_button_, down_button_}) {
    button->setAutoDefault(false);
  }
  connect(add_button_, &QPushButton::clicked, this, &WizardDialog::AddPictures);
  connect(add_folder_button_, &QPushButton::clicked, this, &WizardDialog::AddPictureFolder);
  connect(remove_button_, &QPushButton::clicked, this, &WizardDialog::RemovePicture);
  connect(up_button_, &QPushButton::clicked, this, [this] { MovePicture(true); });
  connect(down_button_, &QPushButton::clicked, this, [this] { MovePicture(false); });
  auto* buttons = new QVBoxLayout;
  buttons->addWidget(add_button_);
  buttons->addWidget(add_folder_button_);
  buttons->addWidget(remove_button_);
  buttons->addSpacing(12);
  buttons->addWidget(up_button_);
  buttons->addWidget(down_button_);
  buttons->addStretch(1);
  auto* row = new QHBoxLayout;
  row->addWidget(picture_list_, 1);
  row->addLayout(buttons);
  layout->addLayout(row, 1);
}

void WizardDialog::MakeGoodByePage() {
  // The build command by the caption the main window gives it.
  QVBoxLayout* layout = AddPage(
      tr("Fertig"),
      tr("Der Assistent hat alle Angaben für die neue Galerie beisammen. Die Galerie verwendet "
         "die Beispiel-Templates von Lumivo; im Hauptfenster können Sie unter "
         "\"HTML-Templates\" eigene wählen.\n\nKlicken Sie auf \"Fertigstellen\" und "
         "speichern Sie danach die Galerie-Daten (Datei / Speichern), damit Ihre Angaben "
         "erhalten bleiben. Mit \"%1\" im Menü \"Galerie\" erzeugen Sie die Galerie.")
          .arg(ToQString(BuildModeCaption(BuildMode::Full))));
  layout->addStretch(1);
}

WizardPage WizardDialog::CurrentPage() const {
  // The page index is cast straight to WizardPage.
  return static_cast<WizardPage>(pages_->currentIndex());
}

void WizardDialog::ShowPage(int index) {
  pages_->setCurrentIndex(index);
  heading_label_->setText(pages_->currentWidget()->property("heading").toString());
  // The step text and the button states are derived from the page just shown.
  step_label_->setText(ToQString(WizardStepText(CurrentPage())));
  UpdateButtons();
}

void WizardDialog::UpdateButtons() {
  // The states come from the page, the paged-index choice and the picture list with its selection.
  // The next button reads "Fertigstellen" where the states say it finishes.
  const WizardControlStates states =
      ComputeWizardStates(CurrentPage(), paged_index_radio_->isChecked(), pictures_);
  back_button_->setEnabled(states.back_enabled);
  next_button_->setText(states.next_finishes ? tr("&Fertigstellen") : tr("&Weiter >"));
  thumbs_per_page_label_->setEnabled(states.per_page_enabled);
  thumbs_per_page_edit_->setEnabled(states.per_page_enabled);
  remove_button_->setEnabled(states.delete_enabled);
  up_button_->setEnabled(states.move_up_enabled);
  down_button_->setEnabled(states.move_down_enabled);
}

void WizardDialog::Back() {
  // Back on the first page does nothing.
  if (pages_->currentIndex() > 0) ShowPage(pages_->currentIndex() - 1);
}

// A page that fails its check stays shown. GoodBye copies the answers into the gallery and
// accepts; any other page advances and focuses its first control.
void WizardDialog::Next() {
  if (!CheckPage()) return;
  if (CurrentPage() == WizardPage::GoodBye) {
    ApplyWizardAnswers(*gallery_, Answers());
    accept();
    return;
  }
  ShowPage(pages_->currentIndex() + 1);
  FocusFirstControl();
}

// Only Thumbnails, DestDir and Images are checked; every other page passes. For Thumbnails and
// DestDir a problem shows a warning box and focuses the offending field.
bool WizardDialog::CheckPage() {
  std::optional<WizardProblem> problem;
  switch (CurrentPage()) {
    case WizardPage::Thumbnails:
      problem = CheckThumbnailAnswers(Answers());
      break;
    case WizardPage::DestDir:
      problem = CheckDestDirAnswers(Answers(), true);
      break;
    case WizardPage::Images:
      // A failed picture-list check shows no box here; it only puts the focus on the list.
      if (CheckPictureList(pictures_)) return true;
      picture_list_->setFocus(Qt::OtherFocusReason);
      return false;
    default:
      return true;
  }
  if (!problem) return true;
  AppMessageBox(problem->message, {MessageButtons::Ok, MessageIcon::Warning, 1});
  // ThumbsHorz and ThumbsPerPage focus their edits, and any other field focuses the destination
  // folder.
  QWidget* field = problem->field == WizardField::ThumbsHorz      ? thumbs_horz_edit_
                   : problem->field == WizardField::ThumbsPerPage ? thumbs_per_page_edit_
                                                                  : dest_dir_edit_;
  field->setFocus(Qt::OtherFocusReason);
  return false;
}

// The first control of the page in tab order that takes the focus; "&Weiter >" on a page
// without one.
void WizardDialog::FocusFirstControl() {
  const QWidget* page = pages_->currentWidget();
  // The focus chain is circular and comes back to the dialog, which ends the loop. Controls
  // outside the current page, disabled or hidden, are skipped.
  for (QWidget* widget = nextInFocusChain(); widget != this; widget = widget->nextInFocusChain()) {
    if (page->isAncestorOf(widget) && widget->isEnabled() &&
        (widget->focusPolicy() & Qt::TabFocus) != 0 && !widget->isHidden()) {
      widget->setFocus(Qt::TabFocusReason);
      return;
    }
  }
  next_button_->setFocus(Qt::TabFocusReason);
}

WizardAnswers WizardDialog::Answers() const {
  WizardAnswers answers;
  answers.gallery_name = name_edit_->text().toStdString();
  // Line breaks are stored as CRLF, so "a\nb" becomes "a\r\nb".
  answers.gallery_description = description_edit_->toPlainText()
                                    .replace(QLatin1Char('\n'), QLatin1String("\r\n"))
                                    .toStdString();
  answers.thumbs_horz = thumbs_horz_edit_->AsInteger();
  answers.paged_index = paged_index_radio_->isChecked();
  answers.thumbs_per_page = thumbs_per_page_edit_->AsInteger();
  answers.img_max_width = max_width_edit_->AsInteger();
  answers.img_max_height = max_height_edit_->AsInteger();
  answers.jpeg_onlycopy = only_copy_box_->isChecked();
  answers.image_border = border_spin_->value();
  answers.dest_dir = dest_dir_edit_->text().toStdString();
  return answers;
}

std::unique_ptr<Gallery> WizardDialog::TakeGallery() {
  // Only an accepted dialog gives the gallery. After the move gallery_ is empty, so a second call
  // gets nullptr.
  if (result() != QDialog::Accepted) return nullptr;
  return std::move(gallery_);
}

void WizardDialog::ChooseDestDir() {
  const std::optional<std::string> folder =
      ChooseFolder(ChooserStartFolder(dest_dir_edit_->text().toStdString()));
  // The dialog starts from ChooserStartFolder of the typed text, and the chosen folder is shown
  // with a trailing slash.
  if (folder) dest_dir_edit_->setText(ToQString(WithTrailingSlash(*folder)));
}

void WizardDialog::AddPictures() {
  std::optional<std::vector<std::string>> chosen = ChoosePictureFiles(gallery_->PictureFolder());
  // An empty selection counts as a cancel. Otherwise the gallery's picture folder becomes the
  // first file's folder with a slash, so "/pics/a.jpg" gives "/pics/".
  if (!chosen || chosen->empty()) return;
  gallery_->SetPictureFolder(
      WithTrailingSlash(QFileInfo(ToQString(chosen->front())).absolutePath().toStdString()));
  AppendPictureFiles(pictures_, std::move(*chosen));
  ShowPictureList();
}

void WizardDialog::AddPictureFolder() {
  const std::optional<std::string> chosen = ChoosePictureFolder(gallery_->PictureFolder());
  if (!chosen) return;
  // The picture folder is set from the chosen folder before the scan starts, whether or not the
  // scan finds anything.
  const std::string folder = ChosenPictureFolder(*chosen);
  gallery_->SetPictureFolder(folder);
  // The found list is shared by the work and completion callbacks, each holding its own copy of
  // the pointer.
  auto found = std::make_shared<std::vector<std::string>>();
  job_->Start(
      [folder, found](const ProgressJob::Report& report) {
        *found = ScanPictureFolder(folder, {}, [&](const std::string& entered) {
          // Each folder entered is reported as "Lese <folder>", and the report's answer goes back
          // to the scan.
          return report(tr("Lese ") + ToQString(entered));
        });
      },
      [this, found](bool cancelled, std::exception_ptr error) {
        // A failure in the scan is shown as an error box and adds no pictures; a cancelled or
        // empty scan adds nothing either.
        if (error) {
          try {
            std::rethrow_exception(error);
          } catch (const std::exception& failure) {
            ShowErrorBox(failure.what());
          }
          return;
        }
        if (cancelled || found->empty()) return;
        AppendPictureFiles(pictures_, std::move(*found));
        ShowPictureList();
      });
}

void WizardDialog::RemovePicture() {
  // Nothing changes when no row is selected or the user declines the removal.
  if (pictures_.selected < 0 || !ConfirmRemovePicture()) return;
  RemoveSelectedPicture(pictures_);
  ShowPictureList();
}

void WizardDialog::MovePicture(bool up) {
  // The move happens in pictures_; the widget is then rebuilt from it.
  MoveSelectedPicture(pictures_, up);
  ShowPictureList();
}

void WizardDialog::ShowPictureList() {
  {
    const QSignalBlocker blocker(picture_list_);
    picture_list_->clear();
    for (const std::string& path : pictures_.files) {
      auto* item = new QListWidgetItem(ToQString(path), picture_list_);
      item->setToolTip(item->text());
    }
    // The selection is restored after the rebuild, inside the blocker, so currentRowChanged does
    // not fire for it.
    picture_list_->setCurrentRow(pictures_.selected);
  }
  // UpdateButtons runs after the blocker is released, so the buttons match the rebuilt list.
  UpdateButtons();
}

std::optional<std::string> WizardDialog::ChooseFolder(const std::string& folder) {
  // This is the destination-folder chooser shown over the wizard instead of over the main window.
  return ChooseDestinationFolder(this, folder,
                                 tr("Bitte wählen Sie das Ziel-Verzeichnis aus:").toStdString());
}

std::optional<std::vector<std::string>> WizardDialog::ChoosePictureFiles(
    const std::string& folder) {
  return ExecutePictureFileDialog(this, folder);
}

std::optional<std::string> WizardDialog::ChoosePictureFolder(const std::string& folder) {
  std::string chosen = folder;
  if (!ExecuteFolderDialog(
          this, chosen, false,
          tr("Einzulesendes Verzeichnis: (mit Unterverzeichnissen)").toStdString())) {
    return std::nullopt;
  }
  return chosen;
}

std::optional<WizardResult> ExecuteWizard(QWidget* parent) {
  // The wizard's gallery starts from the defaults stored in the profile.
  WizardDialog dialog(std::make_unique<Gallery>(ReadGalleryDefaults(Profile())), parent);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  WizardResult result;
  // The picture files are read before the gallery is moved out of the dialog.
  result.picture_files = dialog.PictureFiles();
  result.gallery = dialog.TakeGallery();
  return result;
}

}  // namespace lumivo
