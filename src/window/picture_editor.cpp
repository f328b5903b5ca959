/*
 * Binds the picture tabs to one gallery picture at a time and moves values between the two. Show
 * fills the tabs from the picture with their signals blocked. Store reads the form back into the
 * picture inside a document edit. Bind stores before it switches, so edits for the old picture are
 * kept. Release and the forget calls let go of the pointer when the list is about to change. A
 * change that is stored tells the gallery which row changed. UpdateControls enables the file,
 * editor and viewer actions only while a picture is bound.
 */
#include "window/picture_editor.h"

#include <QAction>
#include <QLineEdit>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/picture_form.h"
#include "gallery/gallery.h"
#include "gallery/picture.h"
#include "window/gallery_document.h"
#include "window/int_edit.h"
#include "window/jpeg_quality_frame.h"
#include "window/picture_tabs.h"
#include "window/qt_text.h"

namespace lumivo {

PictureEditor::PictureEditor(GalleryDocument& document, const ActionOf& action, HeadValues head,
                             QWidget* parent)
    : QWidget(parent), document_(document), action_(action), head_(std::move(head)) {
  setObjectName(QStringLiteral("PictureArea"));
  tabs_ = new PictureTabs(this);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(tabs_);
  // The buttons reuse the window's actions, so enabling an action in UpdateControls also enables
  // its button.
  tabs_->FileSelectButton().setDefaultAction(action(MainAction::ImgFileSelect));
  tabs_->EditorButton().setDefaultAction(action(MainAction::ImgEditor));
  tabs_->ViewerButton().setDefaultAction(action(MainAction::ImgViewer));
  // The picture list's tool bar may have given the editor and viewer their icons already.
  const std::pair<MainAction, QStyle::StandardPixmap> icons[] = {
      {MainAction::ImgFileSelect, QStyle::SP_DirOpenIcon},
      {MainAction::ImgEditor, QStyle::SP_FileDialogDetailedView},
      {MainAction::ImgViewer, QStyle::SP_FileDialogInfoView}};
  // A standard icon is set only where the action has none yet.
  for (const auto& [id, icon] : icons) {
    if (action(id)->icon().isNull()) action(id)->setIcon(tabs_->style()->standardIcon(icon));
  }
  // The tabs' signals come from the user only: showing a picture blocks them.
  connect(tabs_, &PictureTabs::storeRequested, this, &PictureEditor::Store);
  connect(tabs_, &PictureTabs::rotationClicked, this, &PictureEditor::Rotate);
  connect(tabs_, &PictureTabs::guidRequested, this, &PictureEditor::CreateGuid);
  connect(tabs_, &PictureTabs::maxSizeEdited, this, &PictureEditor::Store);
}

void PictureEditor::Bind(Picture* picture) {
  // Store comes before Show, because Show overwrites the fields and anything typed for the old
  // picture would be lost.
  Store();
  Show(picture);
}

void PictureEditor::Show(Picture* picture) {
  picture_ = picture;
  {
    // Blocked so that filling the form emits no storeRequested or maxSizeEdited, which would run
    // Store while the form is only half filled.
    const QSignalBlocker blocker(tabs_);
    tabs_->ShowForm(PictureToForm(picture_, head_()));
  }
  ShowSource();
  UpdateControls();
}

void PictureEditor::Release() {
  Store();
  picture_ = nullptr;
}

void PictureEditor::Store() {
  Picture* picture = picture_;
  // Without a bound picture there is nothing to store.
  if (picture == nullptr) return;
  PictureForm form = tabs_->ReadForm();
  PictureStoreResult result;
  // StorePictureForm runs inside Edit, so result.changed decides whether the document is marked
  // modified; the result is kept for the steps below.
  document_.Edit([&](Gallery&) {
    result = StorePictureForm(form, *picture, head_());
    return result.changed;
  });
  // The stored form may carry other size or quality values than the tabs; they are written back
  // with signals blocked, since maxSizeEdited would call Store again.
  if (result.form_changed) {
    const QSignalBlocker blocker(tabs_);
    tabs_->MaxWidthEdit().SetAsInteger(form.max_width);
    tabs_->MaxHeightEdit().SetAsInteger(form.max_height);
    tabs_->Quality().SetQuality(form.jpeg_quality);
  }
  // Controls are updated even without a change, because the size and JPEG choices may have been
  // switched.
  UpdateControls();
  if (!result.changed) return;
  // The row shows the caption, and without its mini-thumbnail it is made anew.
  document_.gallery().NotifyChanged(document_.gallery().IndexOf(picture));
  if (result.thumbnail_forgotten) ShowSource();
}

void PictureEditor::ForgetRows(int first, int last) {
  const int row = document_.gallery().IndexOf(picture_);
  // E.g. rows 3..5 go and the picture is at row 4: the pointer is cleared without storing, so no
  // edit lands in a picture being removed.
  if (row >= first && row <= last) picture_ = nullptr;
}

void PictureEditor::ShowSource() {
  if (picture_ == nullptr) {
    tabs_->ShowSource(std::nullopt);
    return;
  }
  // The source view gets the file name and rotation, which decide the picture it shows.
  tabs_->ShowSource(PictureSource{picture_->filename, picture_->rotate});
}

void PictureEditor::UpdateControls() {
  const bool has_picture = picture_ != nullptr;
  // Which tab controls are enabled follows from whether a picture is bound and from the size and
  // JPEG choices.
  tabs_->ApplyStates(
      ComputePictureControlStates(has_picture, tabs_->SizeChoice(), tabs_->JpegChoice()));
  for (MainAction id : {MainAction::ImgFileSelect, MainAction::ImgEditor, MainAction::ImgViewer}) {
    action_(id)->setEnabled(has_picture);
  }
}

void PictureEditor::Rotate() {
  // Edit returns false when TurnPicture reports no change, and then neither the row nor the source
  // view is refreshed.
  if (picture_ == nullptr ||
      !document_.Edit([this](Gallery&) { return TurnPicture(*picture_, tabs_->Rotation()); })) {
    return;
  }
  document_.gallery().NotifyChanged(document_.gallery().IndexOf(picture_));
  ShowSource();
}

void PictureEditor::CreateGuid() {
  if (picture_ == nullptr) return;
  document_.Edit([this](Gallery&) {
    bool created = false;
    // GetGuid sets created only when it makes a new GUID, so only then does Edit see a change; the
    // field shows the GUID either way.
    tabs_->GuidEdit().setText(ToQString(picture_->GetGuid(created)));
    return created;
  });
}

std::string PictureEditor::ImageFile() const { return ToStdString(tabs_->ImageFileEdit().text()); }

void PictureEditor::TakeImageFile(const std::string& path) {
  tabs_->ImageFileEdit().setText(ToQString(path));
  Store();
}

void PictureEditor::TypeIntoCaption(const QString& text) {
  if (picture_ == nullptr) return;
  // The caption's page is brought to the front, the field gets the focus and the cursor goes after
  // the text, so typing continues in the field.
  tabs_->setCurrentWidget(&tabs_->BasePage());
  QLineEdit& caption = tabs_->CaptionEdit();
  caption.setFocus(Qt::OtherFocusReason);
  caption.setText(text);
  caption.setCursorPosition(static_cast<int>(text.size()));
}

}  // namespace lumivo
