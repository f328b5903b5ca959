/*
 * Builds the head-data page: four group boxes of controls inside a scroll area, then a
 * GalleryFields table that binds each control to a gallery field. The Make*Box methods create the
 * control pointers, which MakeFieldTable and the connections after it dereference, so the
 * construction order must hold. Beyond the field table, the tab re-emits as statesChanged the
 * changes the enabling rules read, and reports focus leaving the description through an event
 * filter. Its two buttons hand their work to run_command. ApplyStates and the query methods let
 * the window apply those enabling rules.
 */
#include "window/head_data_tab.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QVBoxLayout>

#include "app/control_states.h"
#include "app/path_settings.h"
#include "foundation/text_helpers.h"
#include "gallery/gallery.h"
#include "window/gallery_fields.h"
#include "window/int_edit.h"
#include "window/jpeg_quality_frame.h"
#include "window/long_text_edit.h"
#include "window/qt_text.h"
#include "window/window_dialogs.h"

namespace lumivo {

namespace {

// A new label on each call, because one widget can occupy only one cell; each size row gets its
// own.
QLabel* PixelLabel(QWidget* parent) { return new QLabel(QObject::tr("Pixel"), parent); }

QLabel* NoteLabel(const QString& text, QWidget* parent) {
  auto* label = new QLabel(text, parent);
  // The placeholder-text colour dims the note beside its field, and word wrap lets long notes
  // break instead of widening the column.
  label->setForegroundRole(QPalette::PlaceholderText);
  label->setWordWrap(true);
  return label;
}

}  // namespace

HeadDataTab::HeadDataTab(GalleryDocument& document, WindowDialogs& dialogs,
                         const CommandRunner& run_command, QWidget* parent)
    : QWidget(parent), dialogs_(dialogs) {
  // A screen too low for every field scrolls them instead of cutting off the window's bottom.
  auto* fields = new QWidget;
  auto* layout = new QVBoxLayout(fields);
  layout->setContentsMargins(8, 8, 8, 8);
  // Stretch 1 gives the spare height to the gallery box, so the description grows; the other boxes
  // keep their natural height.
  layout->addWidget(MakeGalleryBox(), 1);
  layout->addWidget(MakeDestinationBox());
  auto* lower = new QHBoxLayout;
  // Equal stretch factors split the width evenly between images and thumbnails.
  lower->addWidget(MakeImagesBox(), 1);
  lower->addWidget(MakeThumbnailsBox(), 1);
  layout->addLayout(lower);
  auto* scroll = new QScrollArea(this);
  scroll->setWidget(fields);
  // Lets the inner widget follow the scroll area's size, so the stretch factors above take effect;
  // scroll bars come only when the area is smaller than what the fields need.
  scroll->setWidgetResizable(true);
  scroll->setFrameShape(QFrame::NoFrame);
  auto* page = new QVBoxLayout(this);
  page->setContentsMargins(0, 0, 0, 0);
  page->addWidget(scroll);
  // Must come after the Make*Box calls, because the table dereferences the controls they create.
  MakeFieldTable(document);

  // eventFilter turns the description's FocusOut into descriptionLeft.
  description_edit_->installEventFilter(this);
  // Each radio is in a two-button group, where every switch toggles both buttons, so watching one
  // of them catches every switch.
  for (QRadioButton* radio : {reduce_size_radio_, thumb_quality_special_radio_}) {
    connect(radio, &QRadioButton::toggled, this, &HeadDataTab::statesChanged);
  }
  // DestDirText is read by the enabling rules, so every edit of the folder text re-evaluates them.
  connect(dest_dir_edit_, &QLineEdit::textChanged, this, &HeadDataTab::statesChanged);
  connect(dest_dir_button_, &QPushButton::clicked, this,
          [this, run_command] { run_command([this] { ChooseDestDir(); }); });
  connect(explore_button_, &QPushButton::clicked, this,
          [this, run_command] { run_command([this] { ExploreDestDir(); }); });
}

void HeadDataTab::ChooseDestDir() {
  const std::optional<std::string> folder =
      dialogs_.ChooseFolder(ChooserStartFolder(ToStdString(dest_dir_edit_->text())));
  // A cancelled dialog (no value) leaves the text as it was. The programmatic setText emits
  // textChanged like typing does, so the chosen folder, with its trailing slash, reaches the
  // gallery and the enabling rules.
  if (folder) dest_dir_edit_->setText(ToQString(WithTrailingSlash(*folder)));
}

void HeadDataTab::ExploreDestDir() {
  const QString text = dest_dir_edit_->text();
  // Nothing happens for an empty text or a path that is not an existing directory.
  if (!text.isEmpty() && QFileInfo(text).isDir()) dialogs_.OpenWithDesktop(ToStdString(text));
}

void HeadDataTab::MakeFieldTable(GalleryDocument& document) {
  // Parented to the tab, so Qt deletes it with the tab.
  fields_ = new GalleryFields(document, this);
  GalleryFields& fields = *fields_;
  // Rows are added in this order, and Show fills the controls in the same order.
  fields.AddText(*name_edit_, &Gallery::gallery_name);
  fields.AddLines(*description_edit_, &Gallery::gallery_description);
  fields.AddText(*dest_dir_edit_, &Gallery::dest_dir);
  fields.AddText(*index_edit_, &Gallery::dest_index_filename);
  fields.AddText(*calling_page_edit_, &Gallery::calling_page);
  // The combo items carry AfterLast values as int data (see MakeDestinationBox), so the enum is
  // cast to int for findData and cast back when storing.
  fields.AddChoice(
      *after_last_combo_,
      [](const Gallery& gallery) { return static_cast<int>(gallery.afterlast); },
      [](Gallery& gallery, int value) { gallery.afterlast = static_cast<AfterLast>(value); });
  // Each box keeps its own format in the list and leaves the other's as the other box shows it.
  for (QCheckBox* box : {avif_box_, webp_box_}) {
    // Chosen by which box this is, so each row's show rule looks for its own format name.
    const std::string format = box == avif_box_ ? "avif" : "webp";
    fields.AddRow(
        *box, &QCheckBox::toggled,
        [box, format](const Gallery& gallery) {
          // The box is checked when its name occurs anywhere in the normalized list.
          box->setChecked(NormalizedWebFormats(gallery.web_formats).find(format) !=
                          std::string::npos);
        },
        [this](Gallery& gallery) {
          const std::string formats =
              NormalizedWebFormats(std::string(avif_box_->isChecked() ? "avif " : "") +
                                   (webp_box_->isChecked() ? "webp" : ""));
          // The normalized list is compared with the stored string as it stands.
          if (gallery.web_formats == formats) return false;
          gallery.web_formats = formats;
          return true;
        });
  }
  fields.AddFlag(*hidpi_box_, &Gallery::hidpi);
  // `fixed_size_radio_` is the `yes` button, so keepimagesize is true when the size stays
  // unchanged and false when it is reduced.
  fields.AddChoice(*fixed_size_radio_, *reduce_size_radio_, &Gallery::keepimagesize);
  // An empty or unreadable size edit stores 0.
  fields.AddNumber(*max_width_edit_, &Gallery::img_max_width);
  fields.AddNumber(*max_height_edit_, &Gallery::img_max_height);
  fields.AddNumber(*image_border_spin_, &Gallery::img_border);
  fields.AddQuality(*image_quality_, &Gallery::jpeg_quality);
  fields.AddFlag(*only_copy_box_, &Gallery::jpeg_onlycopy);
  fields.AddFlag(*sharpen_images_box_, &Gallery::sharpen_images);
  fields.AddNumber(*thumb_width_edit_, &Gallery::thumb_width);
  fields.AddNumber(*thumb_height_edit_, &Gallery::thumb_height);
  fields.AddNumber(*thumb_border_spin_, &Gallery::thumb_border);
  fields.AddNumber(*thumbs_horz_edit_, &Gallery::thumbs_horz);
  fields.AddNumber(*thumbs_per_page_edit_, &Gallery::thumbs_per_page);
  fields.AddFlag(*sharpen_thumbs_box_, &Gallery::sharpen_thumbnails);
  // "Gleich wie bei den Bildern" is a quality of -1; the frame then shows the pictures' quality.
  const auto show_thumb_quality = [this](const Gallery& gallery) {
    const bool like = gallery.thumbs_jpeg_quality < 0;
    (like ? thumb_quality_like_radio_ : thumb_quality_special_radio_)->setChecked(true);
    thumb_quality_->SetQuality(like ? gallery.jpeg_quality : gallery.thumbs_jpeg_quality);
  };
  const auto store_thumb_quality = [this](Gallery& gallery) {
    // The like radio stores -1 regardless of the frame; only the special choice stores the frame's
    // quality.
    const int quality = thumb_quality_like_radio_->isChecked() ? -1 : thumb_quality_->Quality();
    if (gallery.thumbs_jpeg_quality == quality) return false;
    gallery.thumbs_jpeg_quality = quality;
    return true;
  };
  // Two rows share these rules, so either a radio switch or a new quality in the frame stores.
  // Only the like radio is watched, for the same reason as in the constructor. Show runs
  // show_thumb_quality once per row, each time blocking only that row's sender.
  fields.AddRow(*thumb_quality_like_radio_, &QRadioButton::toggled, show_thumb_quality,
                store_thumb_quality);
  fields.AddRow(*thumb_quality_, &JpegQualityFrame::qualityChanged, show_thumb_quality,
                store_thumb_quality);
}

// Delegates to the field table; every bound control is refilled from the current gallery.
void HeadDataTab::Show() { fields_->Show(); }

QWidget* HeadDataTab::MakeGalleryBox() {
  auto* box = new QGroupBox(tr("Galerie"), this);
  name_edit_ = new QLineEdit(box);
  name_edit_->setToolTip(tr("Name/Überschrift der Galerie"));
  description_edit_ = new LongTextEdit(box);
  description_edit_->setToolTip(tr("Beschreibungstext zur Galerie"));
  // The scroll bar stays visible even for short text.
  description_edit_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  description_edit_->setMinimumHeight(40);
  auto* grid = new QGridLayout(box);
  grid->addWidget(new QLabel(tr("Galerie-Name"), box), 0, 0);
  grid->addWidget(name_edit_, 0, 1);
  grid->addWidget(new QLabel(tr("Beschreibung"), box), 1, 0, Qt::AlignTop);
  grid->addWidget(description_edit_, 1, 1);
  grid->setColumnStretch(1, 1);
  // The description row takes the box's spare height, which the stretch in the constructor passes
  // to this box.
  grid->setRowStretch(1, 1);
  return box;
}

QWidget* HeadDataTab::MakeDestinationBox() {
  auto* box = new QGroupBox(tr("Ziel"), this);
  dest_dir_edit_ = new QLineEdit(box);
  dest_dir_edit_->setToolTip(tr("Ziel-Verzeichnis der Galerie"));
  dest_dir_button_ = new QPushButton(QStringLiteral("..."), box);
  // Sized to the "..." text plus 24 pixels of padding, so the button does not take a full button
  // width.
  dest_dir_button_->setFixedWidth(dest_dir_button_->fontMetrics().horizontalAdvance("...") + 24);
  explore_button_ = new QPushButton(tr("Explore"), box);
  index_edit_ = new QLineEdit(box);
  index_edit_->setToolTip(tr("Name der ersten Index-Seite"));
  calling_page_edit_ = new QLineEdit(box);
  calling_page_edit_->setToolTip(tr("URL zur aufrufenden bzw. Home-Seite"));
  after_last_combo_ = new QComboBox(box);
  NamedValueList names;
  FillAfterLastNames(names);
  // Each item's data is the field's value, which AddChoice's findData and currentData rely on.
  for (const NamedValue& name : names) after_last_combo_->addItem(ToQString(name.name), name.value);

  auto* grid = new QGridLayout(box);
  grid->addWidget(new QLabel(tr("Ziel-Verzeichnis"), box), 0, 0);
  auto* dir_row = new QHBoxLayout;
  dir_row->setSpacing(2);
  dir_row->addWidget(dest_dir_edit_, 1);
  dir_row->addWidget(dest_dir_button_);
  dir_row->addWidget(explore_button_);
  // The folder row spans columns 1 and 2, so it is as wide as a field plus its note.
  grid->addLayout(dir_row, 0, 1, 1, 2);
  grid->addWidget(new QLabel(tr("Index-Seite"), box), 1, 0);
  grid->addWidget(index_edit_, 1, 1);
  grid->addWidget(NoteLabel(tr("Dateiname der Index-Seite im Ziel-Verzeichnis"), box), 1, 2);
  grid->addWidget(new QLabel(tr("Aufrufende Seite"), box), 2, 0);
  grid->addWidget(calling_page_edit_, 2, 1);
  grid->addWidget(NoteLabel(tr("URL zur aufrufenden bzw. Home-Seite"), box), 2, 2);
  grid->addWidget(new QLabel(tr("Nach letztem Bild"), box), 3, 0);
  grid->addWidget(after_last_combo_, 3, 1, Qt::AlignLeft);
  grid->addWidget(new QLabel(tr("Zusätzlich"), box), 4, 0);
  grid->addLayout(MakeFormatsRow(box), 4, 1, 1, 2);
  grid->setColumnStretch(1, 1);
  // Columns 1 and 2 stretch equally, so fields and notes share the width.
  grid->setColumnStretch(2, 1);
  return box;
}

QLayout* HeadDataTab::MakeFormatsRow(QWidget* box) {
  avif_box_ = new QCheckBox(tr("AVIF"), box);
  avif_box_->setToolTip(
      tr("Jedes Bild und Thumbnail zusätzlich als AVIF schreiben (etwa halb so groß wie JPEG)"));
  webp_box_ = new QCheckBox(tr("WebP"), box);
  webp_box_->setToolTip(tr("Jedes Bild und Thumbnail zusätzlich als WebP schreiben"));
  hidpi_box_ = new QCheckBox(tr("Doppelte Größe für hochauflösende Bildschirme"), box);
  hidpi_box_->setToolTip(
      tr("Bilder und Thumbnails zusätzlich in doppelter Größe schreiben (nie vergrößert)"));
  auto* row = new QHBoxLayout;
  row->addWidget(avif_box_);
  row->addWidget(webp_box_);
  row->addWidget(hidpi_box_);
  row->addStretch(1);
  return row;
}

IntEdit* HeadDataTab::MakeSizeEdit(const QString& hint) {
  auto* edit = new IntEdit(this);
  edit->setToolTip(hint);
  // Wide enough for eight digits plus 12 pixels of margin.
  edit->setFixedWidth(edit->fontMetrics().horizontalAdvance(QStringLiteral("00000000")) + 12);
  return edit;
}

QSpinBox* HeadDataTab::MakeBorderSpin() {
  auto* spin = new QSpinBox(this);
  // QSpinBox clamps values outside 0 to 100. A gallery border of 150 shows as 100 during Show,
  // with signals blocked, so the gallery keeps 150 until the user changes the spin.
  spin->setRange(0, 100);
  spin->setToolTip(tr("BORDER-Attribut für IMG-Tag"));
  return spin;
}

QWidget* HeadDataTab::MakeImagesBox() {
  auto* box = new QGroupBox(tr("Galerie-Bilder"), this);
  fixed_size_radio_ = new QRadioButton(tr("Größe unverändert lassen"), box);
  fixed_size_radio_->setToolTip(tr("Bild-Größe so lassen wie beim Original"));
  reduce_size_radio_ = new QRadioButton(tr("Ggf. verkleinern auf:"), box);
  reduce_size_radio_->setToolTip(tr("Bild ggf. verkleinern auf die angegebenen Werte"));
  // A QButtonGroup is exclusive by default, which makes the pair exclusive as AddChoice and the
  // statesChanged connection expect.
  auto* size_group = new QButtonGroup(box);
  size_group->addButton(fixed_size_radio_);
  size_group->addButton(reduce_size_radio_);
  max_width_edit_ = MakeSizeEdit(tr("Max. Breite eines Galerie-Bilds in Pixel"));
  max_height_edit_ = MakeSizeEdit(tr("Max. Höhe eines Galerie-Bilds in Pixel"));
  image_border_spin_ = MakeBorderSpin();
  image_quality_ = new JpegQualityFrame(box);
  only_copy_box_ = new QCheckBox(tr("JPEG-Originale nur kopieren, nie umrechnen"), box);
  only_copy_box_->setToolTip(tr("Bei JPEG-Originalbildern keine Manipulationen mehr vornehmen"));
  sharpen_images_box_ = new QCheckBox(tr("Schärfen (nur bei Verkleinerung)"), box);
  sharpen_images_box_->setToolTip(tr("Schärfen, wenn das Bild verkleinert wird"));

  auto* grid = new QGridLayout(box);
  grid->addWidget(fixed_size_radio_, 0, 0, 1, 3);
  grid->addWidget(reduce_size_radio_, 1, 0, 1, 3);
  grid->addWidget(new QLabel(tr("Max. Breite"), box), 2, 0);
  grid->addWidget(max_width_edit_, 2, 1);
  grid->addWidget(PixelLabel(box), 2, 2);
  grid->addWidget(new QLabel(tr("Max. Höhe"), box), 3, 0);
  grid->addWidget(max_height_edit_, 3, 1);
  grid->addWidget(PixelLabel(box), 3, 2);
  grid->addWidget(new QLabel(tr("Rahmen-Dicke"), box), 4, 0);
  grid->addWidget(image_border_spin_, 4, 1);
  grid->addWidget(PixelLabel(box), 4, 2);
  grid->addWidget(new QLabel(tr("JPEG-Qualität"), box), 5, 0, Qt::AlignTop);
  grid->addWidget(image_quality_, 5, 1, 1, 2);
  grid->addWidget(only_copy_box_, 6, 0, 1, 3);
  grid->addWidget(sharpen_images_box_, 7, 0, 1, 3);
  grid->setColumnStretch(2, 1);
  // The empty row 8 takes the spare height, so the controls stay at the top of the box.
  grid->setRowStretch(8, 1);
  return box;
}

QWidget* HeadDataTab::MakeThumbnailsBox() {
  auto* box = new QGroupBox(tr("Thumbnails"), this);
  thumb_width_edit_ = MakeSizeEdit(tr("Max. Breite eines Thumbnails in Pixel"));
  thumb_height_edit_ = MakeSizeEdit(tr("Max. Höhe eines Thumbnails in Pixel"));
  thumb_border_spin_ = MakeBorderSpin();
  thumbs_horz_edit_ = MakeSizeEdit(tr("Anzahl Thumbnails nebeneinander"));
  thumbs_per_page_edit_ = MakeSizeEdit(tr("Anzahl Thumbnails pro Index-Seite"));
  sharpen_thumbs_box_ = new QCheckBox(tr("Schärfen"), box);
  sharpen_thumbs_box_->setToolTip(tr("Thumbnails schärfen"));
  thumb_quality_like_radio_ = new QRadioButton(tr("Gleich wie bei den Bildern"), box);
  thumb_quality_like_radio_->setToolTip(tr("JPEG-Qualität gleich einstellen wie bei den Bildern"));
  thumb_quality_special_radio_ = new QRadioButton(box);
  thumb_quality_special_radio_->setToolTip(tr("JPEG-Qualität individuell"));
  auto* quality_group = new QButtonGroup(box);
  quality_group->addButton(thumb_quality_like_radio_);
  quality_group->addButton(thumb_quality_special_radio_);
  thumb_quality_ = new JpegQualityFrame(box);

  auto* grid = new QGridLayout(box);
  grid->addWidget(new QLabel(tr("Max. Breite"), box), 0, 0);
  grid->addWidget(thumb_width_edit_, 0, 1);
  grid->addWidget(PixelLabel(box), 0, 2);
  grid->addWidget(new QLabel(tr("Max. Höhe"), box), 1, 0);
  grid->addWidget(thumb_height_edit_, 1, 1);
  grid->addWidget(PixelLabel(box), 1, 2);
  grid->addWidget(new QLabel(tr("Rahmen-Dicke"), box), 2, 0);
  grid->addWidget(thumb_border_spin_, 2, 1);
  grid->addWidget(PixelLabel(box), 2, 2);
  grid->addWidget(new QLabel(tr("Anzahl horizontal"), box), 3, 0);
  grid->addWidget(thumbs_horz_edit_, 3, 1);
  grid->addWidget(new QLabel(tr("Anzahl pro Seite"), box), 4, 0);
  grid->addWidget(thumbs_per_page_edit_, 4, 1);
  grid->addWidget(sharpen_thumbs_box_, 5, 0, 1, 3);
  grid->addWidget(new QLabel(tr("JPEG-Qualität"), box), 6, 0);
  grid->addWidget(thumb_quality_like_radio_, 6, 1, 1, 2);
  auto* special_row = new QHBoxLayout;
  special_row->addWidget(thumb_quality_special_radio_, 0, Qt::AlignTop);
  special_row->addWidget(thumb_quality_, 1);
  grid->addLayout(special_row, 7, 1, 1, 2);
  grid->setColumnStretch(2, 1);
  // As in the images box, the empty last row takes the spare height.
  grid->setRowStretch(8, 1);
  return box;
}

void HeadDataTab::ApplyStates(const ControlStates& states) {
  for (IntEdit* edit : {max_width_edit_, max_height_edit_}) {
    // Both size limits follow the same rule.
    edit->setEnabled(states.max_size_enabled);
  }
  explore_button_->setEnabled(states.explore_enabled);
  // Only the frame's enabled state is set; the radios that choose it stay enabled.
  thumb_quality_->SetFrameEnabled(states.thumb_quality_enabled);
}

bool HeadDataTab::ReduceSize() const { return reduce_size_radio_->isChecked(); }

bool HeadDataTab::ThumbQualitySpecial() const { return thumb_quality_special_radio_->isChecked(); }

QString HeadDataTab::DestDirText() const { return dest_dir_edit_->text(); }

QWidget* HeadDataTab::FieldControl(BuildField field) const {
  // Maps the fields a build check can name to their controls on this tab, so the caller can point
  // at the offending control.
  switch (field) {
    case BuildField::DestDir:
      return dest_dir_edit_;
    case BuildField::DestIndex:
      return index_edit_;
    case BuildField::ThumbsHorz:
      return thumbs_horz_edit_;
    case BuildField::TemplateIndex:
    case BuildField::TemplateImage:
      // The template fields are not on this tab, so the caller gets null.
      return nullptr;
  }
  // Reached only by a value outside the enumerators, for which the result is also null.
  return nullptr;
}

bool HeadDataTab::eventFilter(QObject* watched, QEvent* event) {
  // The base handler's result is passed through, so the focus-out is not swallowed and still
  // reaches the editor.
  if (watched == description_edit_ && event->type() == QEvent::FocusOut) emit descriptionLeft();
  return QWidget::eventFilter(watched, event);
}

}  // namespace lumivo
