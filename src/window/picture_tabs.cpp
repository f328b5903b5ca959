/*
 * Builds the four tabs for one picture: base data, further data, the metadata table and the
 * picture itself. ShowForm fills every control from a PictureForm and ReadForm reads them back;
 * edits are reported as storeRequested when a watched field loses the focus to another control,
 * when Return is pressed in a single-line field, or when a size or JPEG choice is clicked.
 * ApplyStates sets which controls can be edited. ShowSource sets the picture file, and the
 * metadata rows and the scaled picture are loaded on two SupersedingWorkers only while their own
 * tab is current, so a tab's content is loaded when it is shown.
 */
#include "window/picture_tabs.h"

#include <QApplication>
#include <QButtonGroup>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>
#include <exception>

#include "foundation/settings_snapshot.h"
#include "foundation/settings_store.h"
#include "imaging/imaging_options.h"
#include "imaging/source_picture.h"
#include "window/image_view.h"
#include "window/int_edit.h"
#include "window/jpeg_quality_frame.h"
#include "window/metadata_table_model.h"
#include "window/picture_view.h"
#include "window/qt_text.h"
#include "window/superseding_worker.h"

namespace lumivo {

namespace {

// Labels stand 4 pixels from the left edge of their tab; the base tab keeps its fields twice as
// far from the right edge.
constexpr int kLabelMargin = 4;

// The rotation radios in their order from left to right; Rotation and RotationRadio map between
// radio index and RotationButton through this table, so it has to match the captions in
// MakeBasePage.
constexpr RotationButton kRotationButtons[] = {RotationButton::Rotate0, RotationButton::Right90,
                                               RotationButton::Left90, RotationButton::Rotate180};

// The buddy lets the label's &-mnemonic move the focus to its field.
QLabel* FieldLabel(const QString& text, QWidget* buddy, QWidget* parent) {
  auto* label = new QLabel(text, parent);
  label->setBuddy(buddy);
  return label;
}

// Shows its action's icon only.
QToolButton* PictureButton(QWidget* parent) {
  auto* button = new QToolButton(parent);
  button->setToolButtonStyle(Qt::ToolButtonIconOnly);
  return button;
}

// Checks `checked`, or no button of the group at all for null.
void CheckOnly(QButtonGroup& group, QAbstractButton* checked) {
  // An exclusive group does not let its checked button be unchecked, so exclusivity is off while
  // every button is set and on again afterwards; that is how a null argument leaves no button
  // checked.
  group.setExclusive(false);
  for (QAbstractButton* button : group.buttons()) button->setChecked(button == checked);
  group.setExclusive(true);
}

// Writable fields take the standard Base colour and read-only ones the Button colour; only the
// Base role of the field's own palette changes.
void SetFieldColour(QWidget& field, bool window_colour) {
  QPalette palette = field.palette();
  const QPalette standard = QApplication::palette(&field);
  palette.setColor(QPalette::Base, window_colour ? standard.color(QPalette::Base)
                                                 : standard.color(QPalette::Button));
  field.setPalette(palette);
}

// What LoadFitted returns: a scaled image together with the source's full size, or an error text
// and a null image.
struct LoadedPicture {
  QImage image;
  Size original;
  QString error;
};

// The picture as the build sees it (the `rotate` field turns it; colour management as the
// settings say), decoded at the reduced scale that `box` needs.
LoadedPicture LoadFitted(const PictureSource& source, Size box, bool manage_colour) {
  LoadedPicture loaded;
  try {
    SourcePicture picture;
    // A false Open is reported as a file that was not found; failures raised as exceptions bring
    // their own text through the catch below.
    if (!picture.Open(source.file, source.rotate, manage_colour)) {
      loaded.error =
          QObject::tr("Die Bild-Datei \"%1\" wurde nicht gefunden.").arg(ToQString(source.file));
      return loaded;
    }
    loaded.original = picture.original();
    // FitWithoutEnlarging shrinks into the box but never enlarges; the clamp keeps at least one
    // pixel each way, since a very flat picture in a small box could otherwise round to a zero
    // height.
    Size target = FitWithoutEnlarging(loaded.original, box);
    target = {std::max(1, target.width), std::max(1, target.height)};
    picture.Decode({&target, 1});
    const Bitmap bitmap = picture.Scaled(target);
    loaded.image = BitmapImage(bitmap);
  } catch (const std::exception& error) {
    loaded.error = QString::fromUtf8(error.what());
  }
  return loaded;
}

}  // namespace

// Two separate workers, so that a metadata read and a picture load never supersede each other;
// each page is built before any signal is connected.
PictureTabs::PictureTabs(QWidget* parent)
    : QTabWidget(parent),
      metadata_task_(new SupersedingWorker(this)),
      picture_task_(new SupersedingWorker(this)) {
  setObjectName(QStringLiteral("PictureTabs"));
  // Long captions wrap rather than push the tabs out of a narrow area.
  setUsesScrollButtons(true);
  addTab(MakeBasePage(), tr("B&asis-Daten"));
  addTab(MakeMorePage(), tr("&Weitere Daten"));
  addTab(MakeMetadataPage(), tr("&Metadaten (EXIF && Co.)"));
  addTab(MakeViewPage(), tr("Bild"));
  // Each Show method returns early unless its own page is current (with a picture file set), so a
  // tab switch starts at most the work of the tab now shown.
  connect(this, &QTabWidget::currentChanged, this, [this] {
    ShowMetadata();
    ShowPictureView();
  });
}

PictureTabs::~PictureTabs() = default;

// Creates the base page's controls; ShowForm, ReadForm and ApplyStates use the member pointers set
// here, so the constructor has to run this first.
QWidget* PictureTabs::MakeBasePage() {
  base_page_ = new QWidget(this);
  image_file_edit_ = new QLineEdit(base_page_);
  image_file_edit_->setToolTip(tr("Dateiname des aktuellen Bilds"));
  file_select_button_ = PictureButton(base_page_);
  editor_button_ = PictureButton(base_page_);
  viewer_button_ = PictureButton(base_page_);
  caption_edit_ = new QLineEdit(base_page_);
  caption_edit_->setToolTip(tr("Überschrift/Bild-Titel"));
  description_edit_ = new QPlainTextEdit(base_page_);
  description_edit_->setToolTip(tr("Beschreibung/Text zum Bild"));
  description_edit_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  date_edit_ = new QLineEdit(base_page_);
  date_edit_->setToolTip(tr("Datum der Aufnahme/Entstehung"));
  image_id_edit_ = new QLineEdit(base_page_);
  image_id_edit_->setToolTip(tr("Bild-Identnummer"));
  technicals_edit_ = new QPlainTextEdit(base_page_);
  technicals_edit_->setToolTip(tr("Technische Daten zum Bild"));
  technicals_edit_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  // Room for four lines of text plus 12 pixels for frame and margins.
  technicals_edit_->setFixedHeight(technicals_edit_->fontMetrics().lineSpacing() * 4 + 12);

  const QString rotation_captions[] = {tr("0°"), tr("90° rechts"), tr("90° links"), tr("180°")};
  const QString rotation_hints[] = {tr("Bild nicht drehen"), tr("Bild 90° im Uhrzeigersinn drehen"),
                                    tr("Bild 90° im Gegenuhrzeigersinn drehen"),
                                    tr("Bild um 180° drehen")};
  auto* rotation_group = new QButtonGroup(base_page_);
  auto* rotation_row = new QHBoxLayout;
  rotation_row->addWidget(new QLabel(tr("Rotation"), base_page_));
  // A rotation click goes out as rotationClicked, not storeRequested, so the owner handles a turn
  // on its own path.
  for (int i = 0; i < 4; ++i) {
    rotation_radios_[i] = new QRadioButton(rotation_captions[i], base_page_);
    rotation_radios_[i]->setToolTip(rotation_hints[i]);
    rotation_group->addButton(rotation_radios_[i]);
    rotation_row->addWidget(rotation_radios_[i]);
    connect(rotation_radios_[i], &QRadioButton::clicked, this, &PictureTabs::rotationClicked);
  }
  rotation_row->addStretch(1);

  auto* file_row = new QHBoxLayout;
  file_row->setSpacing(2);
  file_row->addWidget(image_file_edit_, 1);
  file_row->addSpacing(4);
  file_row->addWidget(file_select_button_);
  file_row->addWidget(editor_button_);
  file_row->addWidget(viewer_button_);

  auto* layout = new QVBoxLayout(base_page_);
  layout->setContentsMargins(kLabelMargin, kLabelMargin, 2 * kLabelMargin, kLabelMargin);
  layout->setSpacing(2);
  layout->addWidget(FieldLabel(tr("Bild-D&atei"), image_file_edit_, base_page_));
  layout->addLayout(file_row);
  layout->addWidget(FieldLabel(tr("&Caption"), caption_edit_, base_page_));
  layout->addWidget(caption_edit_);
  layout->addWidget(FieldLabel(tr("Beschreibung"), description_edit_, base_page_));
  layout->addWidget(description_edit_, 1);
  layout->addWidget(FieldLabel(tr("Datierung"), date_edit_, base_page_));
  layout->addWidget(date_edit_);
  layout->addWidget(FieldLabel(tr("Bild-Id"), image_id_edit_, base_page_));
  layout->addWidget(image_id_edit_);
  layout->addWidget(FieldLabel(tr("Kamera, Objektiv, Belichtung, Entwicklung, Stativ, usw."),
                               technicals_edit_, base_page_));
  layout->addWidget(technicals_edit_);
  layout->addLayout(rotation_row);

  // The two plain-text fields are not single-line, so Return there makes a new line instead of
  // storing.
  WatchField(image_file_edit_, true);
  WatchField(caption_edit_, true);
  WatchField(description_edit_, false);
  WatchField(date_edit_, true);
  WatchField(image_id_edit_, true);
  WatchField(technicals_edit_, false);
  return base_page_;
}

QWidget* PictureTabs::MakeMorePage() {
  more_page_ = new QWidget(this);
  alt_text_edit_ = new QLineEdit(more_page_);
  alt_text_edit_->setToolTip(tr("Text für das <img alt=...> Attribut"));

  auto* size_box = new QGroupBox(tr("Bild-Größe"), more_page_);
  const QString size_captions[] = {tr("Wie in Kopfdaten vorgegeben"), tr("Unverändert lassen"),
                                   tr("Ggf. verkleinern auf:")};
  const QString size_hints[] = {tr("Bildgröße wie in Kopfdaten vorgegeben übernehmen"),
                                tr("Bild-Größe so lassen wie beim Original"),
                                tr("Bild ggf. verkleinern auf die angegebenen Werte")};
  auto* size_group = new QButtonGroup(size_box);
  for (int i = 0; i < 3; ++i) {
    size_radios_[i] = new QRadioButton(size_captions[i], size_box);
    size_radios_[i]->setToolTip(size_hints[i]);
    size_group->addButton(size_radios_[i]);
    // A size or JPEG choice stores at once on click, without waiting for a focus change.
    connect(size_radios_[i], &QRadioButton::clicked, this, &PictureTabs::storeRequested);
  }
  max_width_edit_ = new IntEdit(size_box);
  max_width_edit_->setToolTip(tr("Max. Breite eines Galerie-Bilds in Pixel"));
  max_height_edit_ = new IntEdit(size_box);
  max_height_edit_->setToolTip(tr("Max. Höhe eines Galerie-Bilds in Pixel"));
  auto* size_grid = new QGridLayout(size_box);
  // The three radios span the label, field and unit columns; column 3 is empty and takes the spare
  // width, so the numeric rows stay narrow.
  size_grid->addWidget(size_radios_[0], 0, 0, 1, 3);
  size_grid->addWidget(size_radios_[1], 1, 0, 1, 3);
  size_grid->addWidget(size_radios_[2], 2, 0, 1, 3);
  size_grid->addWidget(FieldLabel(tr("Max. Breite"), max_width_edit_, size_box), 3, 0);
  size_grid->addWidget(max_width_edit_, 3, 1);
  size_grid->addWidget(new QLabel(tr("Pixel"), size_box), 3, 2);
  size_grid->addWidget(FieldLabel(tr("Max. Höhe"), max_height_edit_, size_box), 4, 0);
  size_grid->addWidget(max_height_edit_, 4, 1);
  size_grid->addWidget(new QLabel(tr("Pixel"), size_box), 4, 2);
  size_grid->setColumnStretch(3, 1);
  for (IntEdit* edit : {max_width_edit_, max_height_edit_}) {
    // Wide enough for nine digits of the font, plus 12 pixels for frame and margins.
    edit->setFixedWidth(edit->fontMetrics().horizontalAdvance(QStringLiteral("0")) * 9 + 12);
    // Every keystroke in a size field is reported as maxSizeEdited, besides the store when the
    // field loses the focus.
    connect(edit, &QLineEdit::textEdited, this, &PictureTabs::maxSizeEdited);
  }

  auto* jpeg_box = new QGroupBox(tr("JPEG-Ausgabe"), more_page_);
  const QString jpeg_captions[] = {tr("Wie in Kopfdaten vorgegeben"),
                                   tr("Nur kopieren, nicht umrechnen"), tr("Mit JPEG-Qualität:")};
  auto* jpeg_group = new QButtonGroup(jpeg_box);
  auto* jpeg_layout = new QVBoxLayout(jpeg_box);
  for (int i = 0; i < 3; ++i) {
    jpeg_radios_[i] = new QRadioButton(jpeg_captions[i], jpeg_box);
    jpeg_group->addButton(jpeg_radios_[i]);
    jpeg_layout->addWidget(jpeg_radios_[i]);
    connect(jpeg_radios_[i], &QRadioButton::clicked, this, &PictureTabs::storeRequested);
  }
  jpeg_radios_[0]->setToolTip(tr("JPEG-Ausgabe wie in den Kopfdaten vorgegeben übernehmen"));
  quality_frame_ = new JpegQualityFrame(jpeg_box);
  jpeg_layout->addWidget(quality_frame_);
  connect(quality_frame_, &JpegQualityFrame::qualityChanged, this, &PictureTabs::storeRequested);

  guid_edit_ = new QLineEdit(more_page_);
  guid_edit_->setToolTip(tr("Galerie-übergreifend eindeutige ID (GUID)"));
  guid_button_ = new QPushButton(tr("Erzeugen"), more_page_);
  // The GUID button only emits guidRequested; producing and entering the GUID is left to whoever
  // connects to it.
  connect(guid_button_, &QPushButton::clicked, this, &PictureTabs::guidRequested);
  auto* guid_row = new QHBoxLayout;
  guid_row->setSpacing(4);
  guid_row->addWidget(guid_edit_, 1);
  guid_row->addWidget(guid_button_);

  auto* names_box = new QGroupBox(tr("Ziel-Dateinamen"), more_page_);
  const QString name_labels[] = {tr("Thumbnail"), tr("Bild"), tr("Bild-Seite")};
  const QString name_hints[] = {tr("Zieldateiname für das Thumbnail"),
                                tr("Zieldateiname für das Bild"),
                                tr("Zieldateiname für die Bild-Seite")};
  auto* names_grid = new QGridLayout(names_box);
  for (int i = 0; i < 3; ++i) {
    dest_name_edits_[i] = new QLineEdit(names_box);
    dest_name_edits_[i]->setToolTip(name_hints[i]);
    names_grid->addWidget(FieldLabel(name_labels[i], dest_name_edits_[i], names_box), i, 0);
    names_grid->addWidget(dest_name_edits_[i], i, 1);
  }
  name_convention_button_ = new QPushButton(tr("Dateinamens-Konventionen..."), names_box);
  path_settings_button_ = new QPushButton(tr("&Pfade ..."), names_box);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(name_convention_button_);
  buttons->addWidget(path_settings_button_);
  buttons->addStretch(1);
  names_grid->addLayout(buttons, 3, 0, 1, 2);
  names_grid->setColumnStretch(1, 1);

  auto* choices = new QHBoxLayout;
  choices->addWidget(size_box, 1);
  choices->addWidget(jpeg_box, 1);
  auto* layout = new QVBoxLayout(more_page_);
  layout->setContentsMargins(kLabelMargin, kLabelMargin, kLabelMargin, kLabelMargin);
  layout->addWidget(FieldLabel(tr("ALT-Text"), alt_text_edit_, more_page_));
  layout->addWidget(alt_text_edit_);
  layout->addLayout(choices);
  layout->addWidget(FieldLabel(tr("GUID"), guid_edit_, more_page_));
  layout->addLayout(guid_row);
  layout->addWidget(names_box);
  layout->addStretch(1);

  WatchField(alt_text_edit_, true);
  WatchField(max_width_edit_, true);
  WatchField(max_height_edit_, true);
  WatchField(guid_edit_, true);
  // The destination names are single-line fields like the others, so Return stores them too.
  for (QLineEdit* edit : dest_name_edits_) WatchField(edit, true);
  return more_page_;
}

QWidget* PictureTabs::MakeMetadataPage() {
  metadata_page_ = new QWidget(this);
  metadata_model_ = new MetadataTableModel(metadata_page_);
  metadata_table_ = new QTableView(metadata_page_);
  metadata_table_->setModel(metadata_model_);
  metadata_table_->setShowGrid(false);
  metadata_table_->setWordWrap(true);
  metadata_table_->setSelectionMode(QAbstractItemView::SingleSelection);
  metadata_table_->setSelectionBehavior(QAbstractItemView::SelectRows);
  metadata_table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  // The context menu lists the actions attached to the table widget itself.
  metadata_table_->setContextMenuPolicy(Qt::ActionsContextMenu);
  // The row header is only the handle by which a row's height is changed.
  metadata_table_->verticalHeader()->setSectionResizeMode(QHeaderView::Interactive);
  // Eight pixels: just wide enough to grab a row border.
  metadata_table_->verticalHeader()->setFixedWidth(8);
  // Rows start at one line plus 6 pixels; FitMetadataTable raises the rows whose content wraps.
  metadata_table_->verticalHeader()->setDefaultSectionSize(
      metadata_table_->fontMetrics().lineSpacing() + 6);
  metadata_table_->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
  auto* layout = new QVBoxLayout(metadata_page_);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(metadata_table_);
  return metadata_page_;
}

QWidget* PictureTabs::MakeViewPage() {
  view_page_ = new QWidget(this);
  view_ = new PictureView(view_page_);
  auto* layout = new QVBoxLayout(view_page_);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(view_);
  // A resize reloads only while a picture is shown and the view reports it needs finer pixels;
  // otherwise the shown image stays and is drawn at the new size by the view.
  connect(view_, &PictureView::resized, this, [this] {
    if (view_->HasPicture() && view_->NeedsFinerPixels()) LoadPicture();
  });
  return view_page_;
}

// The tabs object filters the field's events; the property tells eventFilter whether Return stores
// or belongs to the field.
void PictureTabs::WatchField(QWidget* field, bool single_line) {
  field->installEventFilter(this);
  field->setProperty("lumivoSingleLine", single_line);
}

bool PictureTabs::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::FocusOut) {
    // Only leaving for another control stores; a message box or menu taking the focus for a
    // moment does not.
    const auto reason = static_cast<QFocusEvent*>(event)->reason();
    if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) {
      emit storeRequested();
    }
  } else if (event->type() == QEvent::KeyPress && watched->property("lumivoSingleLine").toBool()) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      emit storeRequested();
      // Returning true swallows the key, so the line edit never sees this Return.
      return true;
    }
  }
  return QTabWidget::eventFilter(watched, event);
}

// setText and setChecked do not emit the textEdited and clicked signals connected above, so
// filling the form raises neither storeRequested nor maxSizeEdited through them.
void PictureTabs::ShowForm(const PictureForm& form) {
  image_file_edit_->setText(ToQString(form.image_file));
  caption_edit_->setText(ToQString(form.caption));
  description_edit_->setPlainText(ToQString(form.description));
  date_edit_->setText(ToQString(form.date));
  image_id_edit_->setText(ToQString(form.image_id));
  technicals_edit_->setPlainText(ToQString(form.technicals));
  // RotationButton::None leaves no rotation radio checked at all.
  CheckOnly(*rotation_radios_[0]->group(),
            form.rotation == RotationButton::None ? nullptr : &RotationRadio(form.rotation));
  alt_text_edit_->setText(ToQString(form.alt_text));
  // SizeRadio and JpegRadio index the radios by enum value, so these choices have to be 0, 1 or 2
  // in radio order.
  SizeRadio(form.size_choice).setChecked(true);
  max_width_edit_->SetAsInteger(form.max_width);
  max_height_edit_->SetAsInteger(form.max_height);
  JpegRadio(form.jpeg_choice).setChecked(true);
  quality_frame_->SetQuality(form.jpeg_quality);
  guid_edit_->setText(ToQString(form.guid));
  dest_name_edits_[0]->setText(ToQString(form.dest_thumb_filename));
  dest_name_edits_[1]->setText(ToQString(form.dest_img_filename));
  dest_name_edits_[2]->setText(ToQString(form.dest_page_filename));
}

PictureForm PictureTabs::ReadForm() const {
  PictureForm form;
  form.image_file = ToStdString(image_file_edit_->text());
  form.caption = ToStdString(caption_edit_->text());
  form.description = ToStdString(description_edit_->toPlainText());
  form.date = ToStdString(date_edit_->text());
  form.image_id = ToStdString(image_id_edit_->text());
  form.technicals = ToStdString(technicals_edit_->toPlainText());
  // With no radio checked this reads None, so a form shown with None comes back with None.
  form.rotation = Rotation();
  form.alt_text = ToStdString(alt_text_edit_->text());
  form.size_choice = SizeChoice();
  form.max_width = max_width_edit_->AsInteger();
  form.max_height = max_height_edit_->AsInteger();
  form.jpeg_choice = JpegChoice();
  form.jpeg_quality = quality_frame_->Quality();
  form.guid = ToStdString(guid_edit_->text());
  form.dest_thumb_filename = ToStdString(dest_name_edits_[0]->text());
  form.dest_img_filename = ToStdString(dest_name_edits_[1]->text());
  form.dest_page_filename = ToStdString(dest_name_edits_[2]->text());
  return form;
}

// Text fields become read-only rather than disabled, so their text can still be selected and
// copied while they cannot be changed.
void PictureTabs::ApplyStates(const PictureControlStates& states) {
  for (QLineEdit* edit :
       {image_file_edit_, caption_edit_, date_edit_, image_id_edit_, alt_text_edit_, guid_edit_,
        dest_name_edits_[0], dest_name_edits_[1], dest_name_edits_[2]}) {
    edit->setReadOnly(!states.texts_writable);
    SetFieldColour(*edit, states.texts_writable);
  }
  for (QPlainTextEdit* edit : {description_edit_, technicals_edit_}) {
    edit->setReadOnly(!states.texts_writable);
    SetFieldColour(*edit, states.texts_writable);
  }
  for (QRadioButton* radio : rotation_radios_) radio->setEnabled(states.commands_enabled);
  for (QRadioButton* radio : size_radios_) radio->setEnabled(states.commands_enabled);
  for (QRadioButton* radio : jpeg_radios_) radio->setEnabled(states.commands_enabled);
  guid_button_->setEnabled(states.commands_enabled);
  // The size fields follow their own writable flag, and their colour follows a separate flag, so
  // the two need not agree.
  for (IntEdit* edit : {max_width_edit_, max_height_edit_}) {
    edit->setReadOnly(!states.max_size_writable);
    SetFieldColour(*edit, states.max_size_window_colour);
  }
  quality_frame_->SetFrameEnabled(states.quality_enabled);
}

RotationButton PictureTabs::Rotation() const {
  for (int i = 0; i < 4; ++i) {
    if (rotation_radios_[i]->isChecked()) return kRotationButtons[i];
  }
  return RotationButton::None;
}

ImageSizeType PictureTabs::SizeChoice() const {
  // Only the second and third radios are read; when neither is checked PictureSizeChoice decides
  // the result.
  return PictureSizeChoice(size_radios_[1]->isChecked(), size_radios_[2]->isChecked());
}

ImageJpegType PictureTabs::JpegChoice() const {
  return PictureJpegChoice(jpeg_radios_[1]->isChecked(), jpeg_radios_[2]->isChecked());
}

// A button not in kRotationButtons, such as None, falls back to the first radio; ShowForm passes
// null for None instead.
QRadioButton& PictureTabs::RotationRadio(RotationButton button) const {
  for (int i = 0; i < 4; ++i) {
    if (kRotationButtons[i] == button) return *rotation_radios_[i];
  }
  return *rotation_radios_[0];
}

// The enum value is the array index, so it has to be 0, 1 or 2.
QRadioButton& PictureTabs::SizeRadio(ImageSizeType type) const {
  return *size_radios_[static_cast<int>(type)];
}

QRadioButton& PictureTabs::JpegRadio(ImageJpegType type) const {
  return *jpeg_radios_[static_cast<int>(type)];
}

// The enum value indexes dest_name_edits_, in the order thumbnail, picture, picture page.
QLineEdit& PictureTabs::DestNameEdit(NameKind kind) const {
  return *dest_name_edits_[static_cast<int>(kind)];
}

// An empty source clears both the table and the view at once whatever tab is current; a set one
// loads only the current tab's content.
void PictureTabs::ShowSource(const std::optional<PictureSource>& source) {
  source_ = source;
  ShowMetadata();
  ShowPictureView();
}

void PictureTabs::ShowMetadata() {
  if (!source_) {
    // With no picture file the table is emptied and greyed even when another tab is current.
    metadata_task_->Drop();
    SetFieldColour(*metadata_table_, false);
    ShowMetadataRows({});
    return;
  }
  // On any other tab the rows stay as they are; the tab-change handler asks again when the
  // metadata tab is shown.
  if (currentWidget() != metadata_page_) return;
  SetFieldColour(*metadata_table_, true);
  const std::string file = source_->file;
  // The outer function reads the rows and returns the inner one, which puts them into the table;
  // the file name is captured by value, so the reading needs no member of this object.
  metadata_task_->Request([this, file]() -> SupersedingWorker::Delivery {
    return [this, rows = ReadMetadataRows(file)]() mutable { ShowMetadataRows(std::move(rows)); };
  });
}

// metadataShown comes only after the rows are in the model and the table is fitted to them.
void PictureTabs::ShowMetadataRows(std::vector<MetadataRow> rows) {
  metadata_model_->SetRows(std::move(rows));
  FitMetadataTable();
  emit metadataShown();
}

// Each column gets the width FitColumnWidth chooses from its heading's width, every cell's text
// width, a 2-pixel margin and the viewport's width; then each row whose Content text wraps at that
// column's width is made tall enough for it.
void PictureTabs::FitMetadataTable() {
  QTableView& table = *metadata_table_;
  constexpr int kMargin = 2;
  const QFontMetrics cells = table.fontMetrics();
  const QFontMetrics headings = table.horizontalHeader()->fontMetrics();
  const int table_width = table.viewport()->width();
  const std::vector<MetadataRow>& rows = metadata_model_->Rows();
  // Updates are off during the many width and height changes, so the table repaints once at the
  // end.
  table.setUpdatesEnabled(false);
  for (int column = 0; column < MetadataTableModel::ColumnCount; ++column) {
    std::vector<int> widths;
    widths.reserve(rows.size());
    for (int row = 0; row < static_cast<int>(rows.size()); ++row) {
      widths.push_back(
          cells.horizontalAdvance(metadata_model_->index(row, column).data().toString()));
    }
    const QString heading = metadata_model_->headerData(column, Qt::Horizontal).toString();
    table.setColumnWidth(
        column, FitColumnWidth(headings.horizontalAdvance(heading), widths, kMargin, table_width));
  }
  // Four pixels less than the column for the cell's padding, and at least 1, so a column narrower
  // than 5 pixels still gives a valid width to wrap at.
  const int wrap_width = std::max(1, table.columnWidth(MetadataTableModel::Content) - 4);
  for (int row = 0; row < static_cast<int>(rows.size()); ++row) {
    // 1 << 20 pixels serves as a height the text does not fill, so the bounding rectangle gives
    // the full height of the wrapped text.
    const QRect needed = cells.boundingRect(QRect(0, 0, wrap_width, 1 << 20), Qt::TextWordWrap,
                                            ToQString(rows[static_cast<std::size_t>(row)].content));
    // Rows only grow: a row already taller, for instance one the user dragged, keeps its height;
    // four pixels are added for the cell padding.
    if (needed.height() + 4 > table.rowHeight(row)) table.setRowHeight(row, needed.height() + 4);
  }
  table.setUpdatesEnabled(true);
}

void PictureTabs::ShowPictureView() {
  if (!source_) {
    picture_task_->Drop();
    view_->Clear();
    // pictureShown is emitted on every settled outcome of the view: cleared here, loaded or failed
    // in LoadPicture.
    emit pictureShown();
    return;
  }
  if (currentWidget() != view_page_) return;
  // Cleared before the load, so the previous picture does not stay while the new one decodes.
  view_->Clear();
  LoadPicture();
}

void PictureTabs::LoadPicture() {
  if (!source_) return;
  // Colour management is read from the current settings on each load, so a changed setting applies
  // from the next load on.
  SettingsSnapshot settings(Profile());
  const bool manage_colour = ReadImagingOptions(settings).colour_management;
  const PictureSource source = *source_;
  // The view's size when the request is made is the box; a view not yet laid out still asks for at
  // least 1×1.
  const Size box{std::max(1, view_->width()), std::max(1, view_->height())};
  picture_task_->Request([this, source, box, manage_colour]() -> SupersedingWorker::Delivery {
    // LoadFitted runs in the outer function and turns every failure into text, so no exception
    // crosses into the delivery.
    return [this, loaded = LoadFitted(source, box, manage_colour)]() mutable {
      if (!loaded.error.isEmpty()) {
        view_->Clear();
        emit pictureShown();
        // On failure the view is emptied, pictureShown comes first and pictureFailed then carries
        // the reason.
        emit pictureFailed(loaded.error);
        return;
      }
      view_->SetPicture(std::move(loaded.image), loaded.original);
      emit pictureShown();
    };
  });
}

// Copies every row of the model, whatever is selected.
std::string PictureTabs::CopyAllText() const { return MetadataCopyText(metadata_model_->Rows()); }

// No current row (-1) or a row beyond the list copies nothing and returns an empty text.
std::string PictureTabs::CopyLineText() const {
  const int row = metadata_table_->currentIndex().row();
  const std::vector<MetadataRow>& rows = metadata_model_->Rows();
  if (row < 0 || row >= static_cast<int>(rows.size())) return {};
  return MetadataCopyText({rows[static_cast<std::size_t>(row)]});
}

std::string PictureTabs::CopyPlaceholderText() const {
  // The current row can be -1 here; PlaceholderCopyText receives it as it is.
  return PlaceholderCopyText(metadata_model_->Rows(), metadata_table_->currentIndex().row());
}

}  // namespace lumivo
