/*
 * Tests the picture tabs of the main window. It checks how typed fields are written back to the
 * selected Picture, how selecting several rows empties and locks the fields, and how the metadata
 * and view tabs load off the GUI thread and report through signals. Each test builds a gallery
 * with ShowGallery on the fixture's TabsWindow and selects rows through the picture list. It then
 * checks the Picture fields, the document's modified flag and the messages recorded by the
 * ScriptedUi. Dialogs opened by the code are answered by DialogAnswer callbacks, which must exist
 * before the action that opens the dialog is triggered.
 */
#include "window/picture_tabs.h"

#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/browser.h"
#include "app/name_convention_form.h"
#include "foundation/foundation_init.h"
#include "foundation/settings_store.h"
#include "gallery/gallery.h"
#include "gallery/picture.h"
#include "imaging/bitmap.h"
#include "imaging/jpeg_codec.h"
#include "window/gallery_document.h"
#include "window/head_data_tab.h"
#include "window/int_edit.h"
#include "window/jpeg_quality_frame.h"
#include "window/make_dest_names_dialog.h"
#include "window/metadata_table_model.h"
#include "window/name_convention_dialog.h"
#include "window/picture_grid.h"
#include "window/picture_list_model.h"
#include "window/picture_view.h"
#include "window_fixture.h"

namespace lumivo {
namespace {

using test::DialogAnswer;

// Path to a sample JPEG with EXIF data in the shared test data; the tests that need it skip when
// the file is absent.
std::string SampleJpeg() {
  return std::string(LUMIVO_SOURCE_DIR) + "/../shared/testdata/exif-samples/jpg/Canon_40D.jpg";
}

// The main window with the picture dialog and external programs answered by the test.
class TabsWindow : public test::ScriptedMainWindow {
 public:
  // The answer every picture file dialog gives; while unset, the dialog returns no file.
  std::optional<std::string> picture_answer;
  // Each dialog's folder and file joined by one space, in call order; a test splits at the first
  // space to read the file part.
  std::vector<std::string> picture_dialogs;
  // Every launch the window asks for, recorded here instead of being started.
  std::vector<Launch> started;

 protected:
  std::optional<std::string> ChoosePictureFileIn(const std::string& folder,
                                                 const std::string& file) override {
    picture_dialogs.push_back(folder + " " + file);
    return picture_answer;
  }
  void StartProgram(const Launch& launch) override { started.push_back(launch); }
};

// Fixture with a fresh window per test; the helpers below reach the gallery, the tabs and the list
// through that window.
class PictureTabsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Profile keys use \r as separator; both switches are off so that no welcome window or beep
    // interferes with the test.
    Profile().PutBool("General\rShow Welcome Window\r1", false);
    Profile().PutBool("General\rBeep After Copy\r1", false);
  }

  // A gallery of `files.size()` pictures captioned "p0", "p1", ...
  void ShowGallery(const std::vector<std::string>& files) {
    // A new gallery replaces the window's content as a whole, so each call starts from exactly the
    // given files.
    auto gallery = std::make_unique<Gallery>();
    for (std::size_t i = 0; i < files.size(); ++i) {
      Picture* picture = gallery->AddImage();
      picture->filename = files[i];
      picture->caption = "p" + std::to_string(i);
    }
    gallery->handle_gridthumbs = false;
    window_.galleryDocument().ReplaceContent(std::move(gallery));
    // Starts every test from an unmodified document, so the first change a test makes is what sets
    // the flag.
    window_.SetModified(false);
  }
  void ShowGallery(int count) {
    std::vector<std::string> files;
    // Paths under /nonexistent, so any attempt to load one of these pictures fails.
    for (int i = 0; i < count; ++i) files.push_back("/nonexistent/p" + std::to_string(i) + ".jpg");
    ShowGallery(files);
  }
  // Shown and active, its start-up done.
  void ShowWindow() {
    window_.resize(1000, 700);
    window_.show();
    window_.activateWindow();
    // Focus-dependent tests need a really active window; the event pass afterwards lets pending
    // start-up events finish.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window_));
    QCoreApplication::processEvents();
  }
  Gallery& List() { return window_.galleryDocument().gallery(); }
  PictureTabs& Tabs() { return window_.PictureTabsView(); }
  // Selects one row and makes it the current row, which loads that picture into the tabs.
  void Select(int row) { window_.PictureList().SelectRows({row}, row); }

  // Declared before window_, so the temporary profile and scripted UI exist while the window is
  // built and outlive it, as members are destroyed in reverse order.
  TemporaryProfile profile_;
  test::ScriptedUi ui_;
  TabsWindow window_;
};

// Edits are not stored while typing; leaving the picture by selecting another one writes them back
// and only then marks the document modified.
TEST_F(PictureTabsTest, TypedTextIsStoredWhenTheSelectionChanges) {
  ShowGallery(3);
  Select(1);
  EXPECT_EQ(Tabs().CaptionEdit().text(), "p1");
  EXPECT_FALSE(window_.document().IsModified());

  // keyClicks appends at the cursor, so caption "p1" becomes "p1x".
  QTest::keyClicks(&Tabs().CaptionEdit(), "x");
  Tabs().DescriptionEdit().setPlainText("Zeile 1\nZeile 2");
  // Selecting row 2 first stores row 1's fields, then loads row 2, whose description is empty.
  Select(2);
  EXPECT_EQ(List().ImageAt(1)->caption, "p1x");
  EXPECT_EQ(List().ImageAt(1)->description, "Zeile 1\nZeile 2");
  EXPECT_TRUE(window_.document().IsModified());
  EXPECT_EQ(Tabs().CaptionEdit().text(), "p2");
  EXPECT_TRUE(Tabs().DescriptionEdit().toPlainText().isEmpty());
}

// Text typed into a field that was never left must still reach the gallery before the save
// question and before the file is written.
TEST_F(PictureTabsTest, TypedTextIsNotLostBySavingOrClosing) {
  QTemporaryDir dir;
  ShowGallery(1);
  Select(0);
  QTest::keyClicks(&Tabs().CaptionEdit(), "x");
  EXPECT_TRUE(window_.QuerySave()) << "answered \"No\"";
  // Exactly one message shows the save question was asked, because the typing alone already counts
  // as a change.
  ASSERT_EQ(ui_.messages.size(), 1u) << "the save question comes although no field was left";
  EXPECT_EQ(List().ImageAt(0)->caption, "p0x");

  QTest::keyClicks(&Tabs().CaptionEdit(), "y");
  const std::string file = dir.path().toStdString() + "/g.gdf";
  // Saving straight from the open field must include "y"; reloading the file proves the caption
  // "p0xy" was written.
  window_.galleryDocument().SaveContent(file);
  Gallery saved;
  ASSERT_TRUE(saved.LoadFromFile(file));
  EXPECT_EQ(saved.ImageAt(0)->caption, "p0xy");
}

// Return and the keypad Enter store the field and are swallowed, so returnPressed never reaches
// other listeners.
TEST_F(PictureTabsTest, EnterStoresAndIsConsumed) {
  ShowGallery(2);
  Select(0);
  QSignalSpy returns(&Tabs().DateEdit(), &QLineEdit::returnPressed);
  Tabs().DateEdit().setText("Mai 2024");
  QTest::keyClick(&Tabs().DateEdit(), Qt::Key_Return);
  EXPECT_EQ(List().ImageAt(0)->date, "Mai 2024");
  EXPECT_TRUE(window_.document().IsModified());
  EXPECT_EQ(returns.count(), 0) << "the key goes no further";

  QTest::keyClick(&Tabs().ImageIdEdit(), Qt::Key_Enter);
  EXPECT_EQ(returns.count(), 0);
}

// Focus moves only happen in a shown, active window with the pictures page current, which is why
// this test needs both.
TEST_F(PictureTabsTest, LeavingAFieldStoresIt) {
  ShowWindow();
  ShowGallery(2);
  window_.Pages().setCurrentWidget(&window_.PicturesPage());
  Select(0);
  Tabs().ImageIdEdit().setFocus();
  QTest::keyClicks(&Tabs().ImageIdEdit(), "A-7");
  Tabs().CaptionEdit().setFocus();
  EXPECT_EQ(List().ImageAt(0)->image_id, "A-7");
}

// With two rows selected there is no current picture: the fields are blank and read-only, the
// radios fall back to the header's settings, and nothing is marked modified.
TEST_F(PictureTabsTest, WithSeveralRowsEverythingIsEmptyAndReadOnly) {
  ShowGallery(3);
  // A stored rotate of 90 is shown as the Left90 button once the first picture's fields are shown.
  List().ImageAt(0)->rotate = 90;
  List().ImageAt(0)->img_size_type = ImageSizeType::Unchanged;
  window_.ShowPictureFields();
  EXPECT_TRUE(Tabs().RotationRadio(RotationButton::Left90).isChecked());
  EXPECT_TRUE(window_.Action(MainAction::ImgEditor)->isEnabled());

  // Header sizes of 750 by 550 are set so the multi-row view can be seen to show the header width.
  window_.HeadTab().MaxWidthEdit().SetAsInteger(750);
  window_.HeadTab().MaxHeightEdit().SetAsInteger(550);
  window_.SetModified(false);
  window_.PictureList().SelectRows({0, 1}, 1);
  EXPECT_EQ(window_.CurrentPicture(), nullptr);
  EXPECT_TRUE(Tabs().CaptionEdit().text().isEmpty());
  EXPECT_TRUE(Tabs().CaptionEdit().isReadOnly());
  EXPECT_TRUE(Tabs().DescriptionEdit().isReadOnly());
  EXPECT_EQ(Tabs().Rotation(), RotationButton::None);
  EXPECT_TRUE(Tabs().SizeRadio(ImageSizeType::LikeHeader).isChecked());
  EXPECT_TRUE(Tabs().JpegRadio(ImageJpegType::LikeHeader).isChecked());
  EXPECT_FALSE(Tabs().RotationRadio(RotationButton::Rotate0).isEnabled());
  EXPECT_EQ(Tabs().MaxWidthEdit().text(), "750");
  EXPECT_EQ(Tabs().Quality().Quality(), 80);
  EXPECT_FALSE(window_.Action(MainAction::ImgEditor)->isEnabled());
  EXPECT_FALSE(window_.document().IsModified());
}

// Choosing Specify copies the header's 750 by 550 into the picture, so the reduce size starts from
// the header rather than from zero, and unlocks the width field.
TEST_F(PictureTabsTest, SwitchingToReduceTakesTheHeadSize) {
  ShowGallery(1);
  window_.HeadTab().MaxWidthEdit().SetAsInteger(750);
  window_.HeadTab().MaxHeightEdit().SetAsInteger(550);
  window_.SetModified(false);
  Select(0);
  EXPECT_TRUE(Tabs().MaxWidthEdit().isReadOnly());
  Tabs().SizeRadio(ImageSizeType::Specify).click();
  const Picture& picture = *List().ImageAt(0);
  EXPECT_EQ(picture.img_size_type, ImageSizeType::Specify);
  EXPECT_EQ(picture.img_size_maxwidth, 750);
  EXPECT_EQ(picture.img_size_maxheight, 550);
  EXPECT_EQ(Tabs().MaxWidthEdit().text(), "750");
  EXPECT_FALSE(Tabs().MaxWidthEdit().isReadOnly());
  EXPECT_TRUE(window_.document().IsModified());

  // Choosing Specify for JPEG likewise copies the header's quality, after which the slider writes
  // its value straight into the picture.
  Tabs().JpegRadio(ImageJpegType::Specify).click();
  EXPECT_EQ(picture.img_jpeg_quality, window_.HeadTab().ImageQuality().Quality());
  EXPECT_TRUE(Tabs().Quality().isEnabled());
  Tabs().Quality().SetQuality(33);
  EXPECT_EQ(picture.img_jpeg_quality, 33) << "the slider stores at once";
}

// Right90 stores 270, the opposite direction of Left90's 90. It drops the cached thumbnail and
// width so they are made again, and the grid model reports the change for that row.
TEST_F(PictureTabsTest, TurningRightSets270AndTheListRemakesTheThumbnail) {
  ShowGallery(2);
  Select(1);
  Picture& picture = *List().ImageAt(1);
  // A thumbnail and width set beforehand, so the test can see both cleared by the rotation.
  picture.MiniThumbnail = std::make_unique<Bitmap>(4, 4);
  picture.last_image_width = 9;
  QSignalSpy row_changes(&window_.GridModel(), &QAbstractItemModel::dataChanged);
  Tabs().RotationRadio(RotationButton::Right90).click();
  EXPECT_EQ(picture.rotate, 270);
  EXPECT_FALSE(picture.MiniThumbnail);
  EXPECT_EQ(picture.last_image_width, 0);
  EXPECT_TRUE(window_.document().IsModified());
  ASSERT_GE(row_changes.count(), 1);
  // The first argument of dataChanged is the top-left index of the changed range, here the
  // picture's row 1.
  EXPECT_EQ(row_changes.front().front().value<QModelIndex>().row(), 1);
}

// The GUID button creates a GUID only for a picture that has none; a second click keeps the value
// and changes nothing.
TEST_F(PictureTabsTest, ErzeugenMakesTheGuidOnce) {
  ShowGallery(1);
  Select(0);
  Tabs().GuidButton().click();
  const QString guid = Tabs().GuidEdit().text();
  EXPECT_EQ(guid.size(), 38);
  EXPECT_EQ(List().ImageAt(0)->guid, guid.toStdString());
  EXPECT_TRUE(window_.document().IsModified());
  window_.SetModified(false);
  Tabs().GuidButton().click();
  EXPECT_EQ(Tabs().GuidEdit().text(), guid);
  EXPECT_FALSE(window_.document().IsModified());
}

// The file chooser starts from the picture's current file. The chosen file replaces the filename
// and sets last_img_dir to its folder, and the viewer and editor then open that new file.
TEST_F(PictureTabsTest, PictureFileEditorAndViewerUseTheFileField) {
  ShowGallery(1);
  Select(0);
  window_.picture_answer = "/fotos/neu/anderes.jpg";
  window_.Action(MainAction::ImgFileSelect)->trigger();
  ASSERT_EQ(window_.picture_dialogs.size(), 1u);
  // Takes the text after the first space, which is the file part of the recorded folder and file.
  EXPECT_EQ(window_.picture_dialogs.front().substr(window_.picture_dialogs.front().find(' ') + 1),
            "/nonexistent/p0.jpg");
  EXPECT_EQ(List().ImageAt(0)->filename, "/fotos/neu/anderes.jpg");
  EXPECT_EQ(List().last_img_dir, "/fotos/neu");
  EXPECT_TRUE(window_.document().IsModified());

  // The viewer program is read from this profile key and gets the file as its only argument.
  Profile().PutText("Viewers\rImages", "/usr/bin/betrachter");
  window_.Action(MainAction::ImgViewer)->trigger();
  window_.Action(MainAction::ImgEditor)->trigger();
  // One launch for the viewer and one for the editor, in trigger order; for the editor only the
  // last argument is checked.
  ASSERT_EQ(window_.started.size(), 2u);
  EXPECT_EQ(window_.started[0].program, "/usr/bin/betrachter");
  EXPECT_EQ(window_.started[0].arguments, std::vector<std::string>{"/fotos/neu/anderes.jpg"});
  EXPECT_EQ(window_.started[1].arguments.back(), "/fotos/neu/anderes.jpg");
}

// A character typed in the grid switches to the base page and replaces the whole caption, with the
// cursor left after it.
TEST_F(PictureTabsTest, TypingInTheGridReplacesTheCaption) {
  ShowGallery(2);
  Select(1);
  Tabs().setCurrentWidget(&Tabs().MorePage());
  emit window_.Grid().characterTyped(QStringLiteral("Ü"));
  EXPECT_EQ(Tabs().currentWidget(), &Tabs().BasePage());
  EXPECT_EQ(Tabs().CaptionEdit().text(), "Ü");
  EXPECT_EQ(Tabs().CaptionEdit().cursorPosition(), 1);
}

// Metadata are read only while their tab is open and are read by a worker thread; metadataShown
// reports the answer.
TEST_F(PictureTabsTest, MetadataAreReadOnlyWhileTheirTabIsOpenAndOffTheGuiThread) {
  if (!std::filesystem::exists(SampleJpeg())) GTEST_SKIP() << "no EXIF samples";
  ShowGallery({SampleJpeg(), SampleJpeg()});
  QSignalSpy shown(&Tabs(), &PictureTabs::metadataShown);
  Select(0);
  EXPECT_EQ(Tabs().MetadataModel().rowCount(), 0) << "not read while another tab is open";
  EXPECT_EQ(shown.count(), 0);

  Tabs().setCurrentWidget(&Tabs().MetadataPage());
  EXPECT_EQ(Tabs().MetadataModel().rowCount(), 0) << "the worker has not answered yet";
  // Waits in the event loop until the worker's rows are shown.
  ASSERT_TRUE(shown.wait());
  const std::vector<MetadataRow>& rows = Tabs().MetadataModel().Rows();
  ASSERT_FALSE(rows.empty());
  // From here on the tester checks every change of the model, including the emptying further down,
  // and aborts on any inconsistency.
  QAbstractItemModelTester tester(&Tabs().MetadataModel(),
                                  QAbstractItemModelTester::FailureReportingMode::Fatal);

  // Copy commands over the row of EXIF-MAKE.
  int make = 0;
  while (rows[static_cast<std::size_t>(make)].placeholder != "EXIF-MAKE") ++make;
  // The current index picks the row that the copy commands work on; the loop above assumes the
  // sample has an EXIF-MAKE row.
  Tabs().MetadataTable().setCurrentIndex(Tabs().MetadataModel().index(make, 0));
  // Copying the placeholder wraps the name in ##; copying the line gives placeholder, tab, value
  // and CRLF.
  window_.Action(MainAction::ImdCopyPlaceholder)->trigger();
  EXPECT_EQ(QApplication::clipboard()->text(), "##EXIF-MAKE##");
  window_.Action(MainAction::ImdCopyLine)->trigger();
  EXPECT_EQ(QApplication::clipboard()->text(), "EXIF-MAKE\tCanon\r\n");
  window_.Action(MainAction::ImdCopyAll)->trigger();
  // Copying all ends each row with one CRLF, starting from the first row's placeholder, so the
  // CRLF count equals the row count.
  EXPECT_EQ(QApplication::clipboard()->text().count("\r\n"), static_cast<int>(rows.size()));
  EXPECT_TRUE(QApplication::clipboard()->text().startsWith(
      QString::fromStdString(rows.front().placeholder) + "\t"));

  // Several rows: the table empties at once.
  window_.PictureList().SelectRows({0, 1}, 1);
  // With several rows the table empties at once without waiting for a worker, and copying all then
  // yields an empty clipboard.
  EXPECT_EQ(Tabs().MetadataModel().rowCount(), 0);
  window_.Action(MainAction::ImdCopyAll)->trigger();
  EXPECT_EQ(QApplication::clipboard()->text(), "");
}

// A long value makes its row taller than one line, the content column stays within the viewport
// less a margin, and the placeholder column fits the long placeholder name.
TEST_F(PictureTabsTest, LongValuesWrapIntoTallerRowsAndColumnsFitTheTable) {
  const std::string file =
      std::string(LUMIVO_SOURCE_DIR) + "/../shared/testdata/exif-samples/jpg/long_description.jpg";
  if (!std::filesystem::exists(file)) GTEST_SKIP() << "no EXIF samples";
  ShowWindow();
  ShowGallery({file});
  Select(0);
  window_.Pages().setCurrentWidget(&window_.PicturesPage());
  QSignalSpy shown(&Tabs(), &PictureTabs::metadataShown);
  Tabs().setCurrentWidget(&Tabs().MetadataPage());
  ASSERT_TRUE(shown.wait());
  const std::vector<MetadataRow>& rows = Tabs().MetadataModel().Rows();
  const auto long_row = std::find_if(rows.begin(), rows.end(), [](const MetadataRow& row) {
    return row.placeholder == "EXIF-IMAGEDESCRIPTION";
  });
  ASSERT_NE(long_row, rows.end());
  QTableView& table = Tabs().MetadataTable();
  const int row = static_cast<int>(long_row - rows.begin());
  // The height of a neighbouring row serves as one line: row 1 if the long row is the first,
  // otherwise row 0.
  const int one_line = table.rowHeight(row == 0 ? 1 : 0);
  EXPECT_GT(table.rowHeight(row), 2 * one_line) << "wrapped over several lines";
  EXPECT_LE(table.columnWidth(MetadataTableModel::Content), table.viewport()->width() - 40);
  EXPECT_GE(table.columnWidth(MetadataTableModel::Placeholder),
            table.fontMetrics().horizontalAdvance(QStringLiteral("EXIF-IMAGEDESCRIPTION")));
}

// The view tab decodes off the GUI thread, turns the picture by its rotation, fits it to the view
// and never enlarges it; pictureShown reports each result.
TEST_F(PictureTabsTest, PictureViewShowsThePictureFittedWithoutEnlargement) {
  QTemporaryDir dir;
  const std::string large = dir.path().toStdString() + "/gross.jpg";
  const std::string small = dir.path().toStdString() + "/klein.jpg";
  WriteJpegFile(Bitmap(2400, 1200, {200, 100, 50}), large, 90);
  WriteJpegFile(Bitmap(120, 60, {200, 100, 50}), small, 90);
  ShowWindow();
  ShowGallery({large, small, "/nonexistent/p2.jpg"});
  // A rotation of 90 turns the 2400 by 1200 picture into a 1200 by 2400 portrait.
  List().ImageAt(0)->rotate = 90;
  window_.ShowPictureFields();
  window_.Pages().setCurrentWidget(&window_.PicturesPage());
  QSignalSpy shown(&Tabs(), &PictureTabs::pictureShown);
  Tabs().setCurrentWidget(&Tabs().ViewPage());
  ASSERT_TRUE(shown.wait());
  PictureView& view = Tabs().View();
  ASSERT_TRUE(view.HasPicture()) << (ui_.messages.empty() ? "" : ui_.messages.front());
  const Size size = view.ShownSize();
  // The portrait is taller than wide, so after fitting its height fills the view, as the next
  // check requires.
  EXPECT_EQ(size, FitWithoutEnlarging({1200, 2400}, {view.width(), view.height()}))
      << "turned as the build turns it, fitted";
  EXPECT_EQ(size.height, view.height());
  // The decoded image is exactly as wide as it is shown, so the picture is decoded at the shown
  // size and not at full size.
  EXPECT_EQ(view.Image().width(), size.width) << "decoded as fine as shown, no finer";

  Select(1);
  ASSERT_TRUE(shown.wait());
  // The 120 by 60 picture is smaller than the view and keeps its own size.
  EXPECT_EQ(view.ShownSize(), (Size{120, 60})) << "never enlarged";

  // A file that cannot be loaded: the error box, an empty view.
  Select(2);
  ASSERT_TRUE(shown.wait());
  EXPECT_FALSE(view.HasPicture());
  ASSERT_EQ(ui_.messages.size(), 1u);
  EXPECT_NE(ui_.messages.front().find("/nonexistent/p2.jpg"), std::string::npos);
}

// A decode that fails while a modal dialog is open holds back its error box until the dialog has
// closed.
TEST_F(PictureTabsTest, AMissingPictureWaitsForAnOpenModalWindowBeforeItsBox) {
  ShowWindow();
  ShowGallery(2);
  window_.Pages().setCurrentWidget(&window_.PicturesPage());
  Tabs().setCurrentWidget(&Tabs().ViewPage());
  Select(0);
  QSignalSpy failed(&Tabs(), &PictureTabs::pictureFailed);
  // The first failure is waited for and its box cleared, so only the second picture's box is
  // counted.
  ASSERT_TRUE(failed.wait());
  ui_.messages.clear();
  // A build's question is open when the next picture's decode ends.
  std::size_t boxes_while_open = 99;
  // The callback runs inside the dialog's exec loop, so the failure arrives while the dialog is
  // still open.
  DialogAnswer<QDialog> question([&](QDialog& dialog) {
    Select(1);
    ASSERT_TRUE(failed.wait());
    QCoreApplication::processEvents();
    boxes_while_open = ui_.messages.size();
    dialog.reject();
  });
  QDialog build_question(&window_);
  build_question.exec();
  ASSERT_TRUE(question.answered());
  EXPECT_EQ(boxes_while_open, 0u);
  // Once exec has returned, the held-back box must appear.
  EXPECT_TRUE(QTest::qWaitFor([&] { return !ui_.messages.empty(); }));
  ASSERT_EQ(ui_.messages.size(), 1u);
  EXPECT_NE(ui_.messages.front().find("/nonexistent/p1.jpg"), std::string::npos);
}

// The conventions dialog refuses an unallowed character with a warning and stays open. After a
// valid postfix is accepted, it asks how to rename and renames every picture.
TEST_F(PictureTabsTest, NameConventionsRefuseUnallowedCharactersThenAskForNewNames) {
  ShowGallery(2);
  // Destination names are given first, so the changed convention has names to renew.
  List().MakeDestNames(false);
  window_.ShowPictureFields();
  window_.SetModified(false);
  int warnings_while_open = -1;
  DialogAnswer<NameConventionDialog> conventions([&](NameConventionDialog& dialog) {
    dialog.Edit(ConventionEdit::ThumbnailPostfix).setText("-a?");
    // setText does not emit textEdited in Qt, so the signal is sent by hand for the dialog to
    // notice the edit.
    emit dialog.Edit(ConventionEdit::ThumbnailPostfix).textEdited("-a?");
    dialog.OkButton().click();
    warnings_while_open = static_cast<int>(ui_.messages.size());
    EXPECT_TRUE(dialog.isVisible());
    // After the warning, focus is either nowhere or back on the refused field.
    EXPECT_EQ(QApplication::focusWidget() == nullptr ||
                  QApplication::focusWidget() == &dialog.Edit(ConventionEdit::ThumbnailPostfix),
              true);
    dialog.Edit(ConventionEdit::ThumbnailPostfix).setText("-t");
    dialog.OkButton().click();
  });
  std::string asked;
  DialogAnswer<MakeDestNamesDialog> which([&](MakeDestNamesDialog& dialog) {
    asked = dialog.MessageLabel().text().toStdString();
    dialog.AllRadio().setChecked(true);
    dialog.OkButton().click();
  });
  window_.Action(MainAction::NameConventions)->trigger();
  EXPECT_EQ(warnings_while_open, 1);
  ASSERT_EQ(ui_.messages.size(), 1u);
  EXPECT_EQ(ui_.messages.front(), UnallowedCharsMessage(UnallowedFileChars()));
  EXPECT_EQ(List().nc_thumbnails.Postfix, "-t");
  EXPECT_EQ(asked, ConventionsChangedText());
  // For the second picture, index 2 gives "thumbnail-0002" followed by the new postfix "-t".
  EXPECT_EQ(List().ImageAt(1)->dest_thumb_filename, "thumbnail-0002-t.jpg");
  EXPECT_TRUE(window_.document().IsModified());
}

// Confirming the conventions without a change neither asks for new names nor marks the document
// modified.
TEST_F(PictureTabsTest, ConventionsConfirmedUnchangedAskNothing) {
  ShowGallery(2);
  List().MakeDestNames(false);
  window_.ShowPictureFields();
  window_.SetModified(false);
  bool asked = false;
  DialogAnswer<NameConventionDialog> conventions(
      [](NameConventionDialog& dialog) { dialog.OkButton().click(); });
  DialogAnswer<MakeDestNamesDialog> which([&](MakeDestNamesDialog& dialog) {
    asked = true;
    dialog.reject();
  });
  window_.Action(MainAction::NameConventions)->trigger();
  EXPECT_TRUE(conventions.answered());
  EXPECT_FALSE(asked);
  EXPECT_FALSE(window_.document().IsModified());
}

// The widget that Tab moves to from `widget`.
QWidget* NextTabStop(QWidget* widget) {
  QWidget* next = widget->nextInFocusChain();
  while (next != widget && !(next->focusPolicy() & Qt::TabFocus)) next = next->nextInFocusChain();
  return next;
}

// Checks the titles, the first radio chosen and the Tab order of both destination name dialogs; in
// the first one, NoneRadio comes after the buttons.
TEST(DestNameDialogsTest, TabOrderAndFirstChoice) {
  MakeDestNamesDialog names(NewDestNamesText());
  EXPECT_EQ(names.windowTitle(), "Neue Ziel-Dateinamen vergeben");
  EXPECT_TRUE(names.OnlyNewRadio().isChecked());
  const std::vector<QWidget*> order = {&names.OnlyNewRadio(), &names.AllRadio(), &names.OkButton(),
                                       &names.CancelButton(), &names.NoneRadio()};
  for (std::size_t i = 0; i + 1 < order.size(); ++i) {
    EXPECT_EQ(NextTabStop(order[i]), order[i + 1]) << i;
  }

  NameConventionDialog conventions(NameConventionsToForm(Gallery()));
  EXPECT_EQ(conventions.windowTitle(), "Konventionen für Ziel-Dateinamen");
  const std::vector<QWidget*> chain = {&conventions.Edit(ConventionEdit::IndexPrefix),
                                       &conventions.Edit(ConventionEdit::IndexPostfix),
                                       &conventions.Edit(ConventionEdit::ThumbnailPrefix),
                                       &conventions.MiddleCombo(NameKind::Thumbnail),
                                       &conventions.Edit(ConventionEdit::ThumbnailPostfix),
                                       &conventions.Edit(ConventionEdit::ImagePrefix),
                                       &conventions.MiddleCombo(NameKind::Image),
                                       &conventions.Edit(ConventionEdit::ImagePostfix),
                                       &conventions.Edit(ConventionEdit::PagePrefix),
                                       &conventions.MiddleCombo(NameKind::ImagePage),
                                       &conventions.Edit(ConventionEdit::PagePostfix),
                                       &conventions.LeadingZerosBox(),
                                       &conventions.LowercaseBox(),
                                       &conventions.OkButton(),
                                       &conventions.CancelButton()};
  for (std::size_t i = 0; i + 1 < chain.size(); ++i) {
    EXPECT_EQ(NextTabStop(chain[i]), chain[i + 1]) << i;
  }
  // Changed stays false until a control really changes, here the lowercase box.
  EXPECT_FALSE(conventions.Changed());
  conventions.LowercaseBox().click();
  EXPECT_TRUE(conventions.Changed());
}

// Giving new names to all pictures warns when a picture has its own name; Cancel keeps that name
// and Ok overwrites it and shows the new one at once.
TEST_F(PictureTabsTest, NewNamesForAllOnlyAfterTheWarning) {
  ShowGallery(2);
  List().ImageAt(0)->dest_img_filename = "eigener-name.jpg";
  Select(0);
  const auto choose_all = [](MakeDestNamesDialog& dialog) {
    dialog.AllRadio().setChecked(true);
    dialog.OkButton().click();
  };
  {
    DialogAnswer<MakeDestNamesDialog> answer(choose_all);
    // The scripted UI answers the warning boxes from this list in order.
    ui_.answers = {ButtonCode::Cancel};
    window_.Action(MainAction::DestFilenames)->trigger();
  }
  ASSERT_EQ(ui_.messages.size(), 1u);
  EXPECT_EQ(ui_.messages.front(), ReassignAllWarning());
  EXPECT_EQ(List().ImageAt(0)->dest_img_filename, "eigener-name.jpg");
  EXPECT_FALSE(window_.document().IsModified());
  {
    DialogAnswer<MakeDestNamesDialog> answer(choose_all);
    ui_.answers = {ButtonCode::Ok};
    window_.Action(MainAction::DestFilenames)->trigger();
  }
  EXPECT_EQ(List().ImageAt(0)->dest_img_filename, "picture-0001.jpg");
  EXPECT_EQ(Tabs().DestNameEdit(NameKind::Image).text(), "picture-0001.jpg") << "shown at once";
  EXPECT_TRUE(window_.document().IsModified());
}

// Fixture that supplies a gallery that can be built, with its own profile and scripted UI.
class PictureTabsBuildTest : public test::BuildableGalleryTest {
 protected:
  TemporaryProfile profile_;
  test::ScriptedUi ui_;
};

// A build gives destination names to the pictures that lack them and shows them in the tabs. A
// later Store must keep them instead of writing back the empty controls, and typed text is stored
// before the build starts.
TEST_F(PictureTabsBuildTest, NamesGivenByABuildAreShownAndKept) {
  Profile().PutBool("General\rShow Welcome Window\r1", false);
  TabsWindow window;
  window.OpenDocumentFile(gallery_file_);
  Gallery& gallery = window.galleryDocument().gallery();
  for (Picture* picture : gallery.Images()) {
    for (NameKind kind : {NameKind::Thumbnail, NameKind::Image, NameKind::ImagePage}) {
      // All destination names are cleared, so the build has to give each one.
      picture->DestName(kind).clear();
    }
  }
  // Selects the second picture, whose names and caption are checked after the build.
  window.PictureList().SelectRows({1}, 1);
  window.ShowPictureFields();
  QTest::keyClicks(&window.PictureTabsView().CaptionEdit(), "!");
  QSignalSpy finished(&window, &MainWindow::buildFinished);
  window.RunBuild(BuildMode::Full, false);
  // Waits in the event loop until the build reports it has finished.
  ASSERT_TRUE(finished.wait());
  ASSERT_TRUE(Built());
  const Picture& picture = *gallery.ImageAt(1);
  EXPECT_EQ(picture.caption.back(), '!') << "stored before the build";
  ASSERT_FALSE(picture.dest_img_filename.empty());
  EXPECT_EQ(window.PictureTabsView().DestNameEdit(NameKind::Image).text().toStdString(),
            picture.dest_img_filename);
  const std::string name = picture.dest_img_filename;
  // Store writes the controls back into the picture; the name must survive it.
  window.PictureArea().Store();
  EXPECT_EQ(picture.dest_img_filename, name) << "not overwritten from stale controls";
}

// A list command announced through aboutToReorganise first stores what was typed, so reordering
// cannot lose it.
TEST_F(PictureTabsTest, ACommandOnTheListKeepsWhatWasTyped) {
  ShowGallery(3);
  Select(1);
  QTest::keyClicks(&Tabs().CaptionEdit(), "?");
  emit window_.PictureList().aboutToReorganise();
  EXPECT_EQ(List().ImageAt(1)->caption, "p1?");
}

}  // namespace
}  // namespace lumivo
