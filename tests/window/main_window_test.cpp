/*
 * Drives the gallery editor's main window through Qt widget tests: keyboard and drop handling on
 * the picture list, action captions and shortcuts, help pages, the language menu, the binding
 * between the head-data and template controls and the Gallery, file round trips, folder choosers
 * and the width of the picture list panel. Each test builds a ScriptedMainWindow whose dialogs
 * take their answers from queued lists such as picture_answers or folder_answers and record what
 * they were asked in dialog_log. ui_ collects shown messages and hands out queued button answers.
 * Tests that need a visible window switch the welcome window off, show the window and wait for
 * startupHandled before touching the document.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QSlider>
#include <QSpinBox>
#include <QSplitter>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>
#include <QUrl>
#include <filesystem>
#include <memory>

#include "app/control_states.h"
#include "app/form_text.h"
#include "foundation/file_helpers.h"
#include "foundation/foundation_init.h"
#include "foundation/settings_store.h"
#include "foundation/ui_language.h"
#include "gallery/gallery.h"
#include "imaging/jpeg_codec.h"
#include "support/scoped_environment.h"
#include "window/gallery_document.h"
#include "window/head_data_tab.h"
#include "window/int_edit.h"
#include "window/jpeg_quality_frame.h"
#include "window/picture_grid.h"
#include "window/picture_list_model.h"
#include "window/picture_tabs.h"
#include "window/template_text_edit.h"
#include "window_fixture.h"

namespace lumivo {
namespace {

using test::ScriptedMainWindow;

// Gives every test its own profile, scripted message handler and temporary folder, so settings
// written by one test do not reach another.
class MainWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Every file a test writes lives under this folder, so nothing else can run without it.
    ASSERT_TRUE(dir_.isValid());
    // root_ ends in a slash, so tests build paths as root_ + "name" without a separator of their
    // own.
    root_ = dir_.path().toStdString() + "/";
  }

  // Opens an unsaved gallery with every head field set to an unusual value.
  void OpenUnusualGallery(ScriptedMainWindow& window) {
    // The gallery is saved and then opened, not handed over directly, so the window fills its
    // controls through its normal open path; SavingWritesWhatTheControlsHold reloads this same
    // unusual.gdf.
    Gallery gallery;
    test::MakeUnusualGallery(gallery);
    const std::string path = root_ + "unusual.gdf";
    gallery.SaveToFile(path);
    window.OpenDocumentFile(path);
  }

  // Shows the window (start-up done, no welcome dialog) over an unsaved gallery of `count`
  // pictures in root_, the first one selected, the window active.
  void ShowWithPictures(ScriptedMainWindow& window, int count) {
    // Written before show(), since start-up runs when the window is shown.
    Profile().PutBool("General\rShow Welcome Window\r1", false);
    window.SetStartupArguments({});
    // The spy is made before show() so that a startupHandled emitted while showing is still
    // counted.
    QSignalSpy handled(&window, &DocumentWindow::startupHandled);
    window.show();
    // wait() gives false if the signal does not arrive within its default timeout, and the ASSERT
    // then ends the test.
    ASSERT_TRUE(handled.wait());
    auto gallery = std::make_unique<Gallery>();
    for (int i = 0; i < count; ++i) {
      const std::string path = root_ + "bild" + std::to_string(i) + ".jpg";
      // Passing i as the last argument gives each of the count pictures different content; 90 is
      // the JPEG quality they are written with.
      WriteJpegFile(test::SamplePicture(40, 30, i), path, 90);
      gallery->AddImage()->filename = path;
    }
    // The whole gallery is swapped in, after which the modified mark is cleared, so later
    // IsModified checks start from false.
    window.galleryDocument().ReplaceContent(std::move(gallery));
    window.SetModified(false);
    // Selects row 0 and makes it the current row, so picture actions have a picture to act on.
    window.PictureList().SelectRows({0}, 0);
    window.activateWindow();
    // Key clicks and focus only behave as for a user once the window is active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  }

  // Holds the settings that Profile() reads and writes for the length of the test.
  TemporaryProfile profile_;
  // Records each message the window shows and answers questions from its answers queue.
  test::ScriptedUi ui_;
  QTemporaryDir dir_;
  std::string root_;
};

// A Return on a question the user did not expect must not remove a picture they cannot see.
TEST_F(MainWindowTest, InsertAndDeleteActOnlyWhereThePictureListHasTheKeyboard) {
  ScriptedMainWindow window;
  ShowWithPictures(window, 3);
  const struct {
    const char* name;
    int page;
    QWidget* focus;
    bool acts;
  } cases[] = {
      {"check box on the head-data tab", 0, &window.HeadTab().OnlyCopyBox(), false},
      {"tab bar over the template tab", 2, window.Pages().tabBar(), false},
      {"the picture list", 1, &window.Grid(), true},
  };
  // The page is switched before focus is set, because a widget on a hidden page cannot take focus.
  for (const auto& c : cases) {
    window.Pages().setCurrentIndex(c.page);
    c.focus->setFocus(Qt::OtherFocusReason);
    const int count = window.galleryDocument().gallery().Count();
    ui_.messages.clear();
    // One Yes is queued, so if a delete question is asked the picture really goes; the counts then
    // show whether Delete acted at all.
    ui_.answers = {ButtonCode::Yes};
    QTest::keyClick(c.focus, Qt::Key_Delete);
    // The one message on the picture list is the question before deleting; with three pictures the
    // count drops from 3 to 2.
    EXPECT_EQ(ui_.messages.size(), c.acts ? 1u : 0u) << c.name;
    EXPECT_EQ(window.galleryDocument().gallery().Count(), c.acts ? count - 1 : count) << c.name;

    window.dialog_log.clear();
    // One cancelled answer: if the insert dialog opens it adds nothing, and dialog_log shows
    // whether it opened.
    window.picture_answers = {std::nullopt};
    QTest::keyClick(c.focus, Qt::Key_Insert);
    EXPECT_EQ(window.dialog_log.size(), c.acts ? 1u : 0u) << c.name;
  }
}

// File managers offer a file's address as text too; a text field would type it in.
TEST_F(MainWindowTest, AFileDroppedOnATextFieldIsAddedAsAPicture) {
  ScriptedMainWindow window;
  ShowWithPictures(window, 1);
  const std::string dropped = root_ + "neu.jpg";
  WriteJpegFile(test::SamplePicture(40, 30, 7), dropped, 90);
  const struct {
    const char* name;
    int page;
    QWidget* target;
    std::function<QString()> text;
  } cases[] = {
      {"Galerie-Name", 0, &window.HeadTab().NameEdit(),
       [&] { return window.HeadTab().NameEdit().text(); }},
      {"the picture's Beschreibung", 1, window.PictureTabsView().DescriptionEdit().viewport(),
       [&] { return window.PictureTabsView().DescriptionEdit().toPlainText(); }},
  };
  for (const auto& c : cases) {
    window.Pages().setCurrentIndex(c.page);
    const int count = window.galleryDocument().gallery().Count();
    const QString before = c.text();
    QMimeData mime;
    mime.setUrls({QUrl::fromLocalFile(QString::fromStdString(dropped))});
    // The URL is offered as text as well, as file managers do, which is what would let a text
    // field type it in.
    mime.setText(QUrl::fromLocalFile(QString::fromStdString(dropped)).toString());
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(c.target, &enter);
    // An ignored drag-enter means a real drag would never be followed by a drop.
    EXPECT_TRUE(enter.isAccepted()) << c.name;
    QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    // Spy made before the drop so the insertion is not missed.
    QSignalSpy inserted(&window.GridModel(), &QAbstractItemModel::rowsInserted);
    QApplication::sendEvent(c.target, &drop);
    EXPECT_EQ(c.text(), before) << c.name;
    // wait() counts only emissions after it is called, so this passes only when the row is
    // inserted later from the event loop rather than inside sendEvent.
    ASSERT_TRUE(inserted.wait()) << c.name;
    EXPECT_EQ(window.galleryDocument().gallery().Count(), count + 1) << c.name;
    // After the drop the window shows the pictures page, whichever page the drop came in on.
    EXPECT_EQ(window.Pages().currentWidget(), &window.PicturesPage()) << c.name;
  }
}

TEST_F(MainWindowTest, TheTemplateDialogStartsWhereTheTemplateLies) {
  // Both folders must exist: the first case names a template inside vorlagen, the second relies on
  // the remembered zuletzt folder.
  std::filesystem::create_directories(root_ + "vorlagen");
  std::filesystem::create_directories(root_ + "zuletzt");
  Profile().PutText("Folders\rLast Template", root_ + "zuletzt");
  const struct {
    std::string text;
    std::string dialog;
  } cases[] = {
      {root_ + "vorlagen/index.htm", "template " + root_ + "vorlagen index.htm"},
      {"index.htm", "template " + root_ + "zuletzt index.htm"},
  };
  ScriptedMainWindow window;
  for (const auto& c : cases) {
    window.TemplatesPage()
        .TemplateEdit(TemplateKind::Index)
        .setText(QString::fromStdString(c.text));
    // The dialog is cancelled, so the edit keeps the text of the case and only dialog_log changes.
    window.template_answers = {std::nullopt};
    window.TemplatesPage().ChooseButton(TemplateKind::Index).click();
    // dialog_log entries read as the dialog kind, the start folder and the proposed file name,
    // separated by blanks.
    EXPECT_EQ(window.dialog_log.back(), c.dialog) << c.text;
  }
}

TEST_F(MainWindowTest, ActionsCarryTheirCaptionHintAndShortcut) {
  ScriptedMainWindow window;
  struct Case {
    MainAction id;
    QString caption, hint, shortcut;
    bool enabled;
  };
  // Three picture actions, ImgEditor, ImgViewer and ImgReload, are disabled in a freshly built
  // window; all others listed start enabled.
  const Case cases[] = {
      {MainAction::Build, "Galerie erzeugen", "Galerie komplett neu aufbauen", "Alt+F9", true},
      {MainAction::Start, "Galerie vervollständigen", "Nur die neuen Teile der Galerie erstellen",
       "F9", true},
      {MainAction::StartHtmlOnly, "HTML neu erzeugen",
       "Nur die HTML-Seiten der Galerie neu erzeugen", "Ctrl+F9", true},
      {MainAction::Update, "Galerie aktualisieren",
       "Nur die neuen und geänderten Teile der Galerie erstellen", "Shift+F9", true},
      {MainAction::BrowseGallery, "Browsen", "Aktuell gespeicherte Galerie in den Browser laden",
       "F4", true},
      {MainAction::ImgEditor, "Bild-Bearbeitung", "Bearbeiten des Bildes", "F6", false},
      {MainAction::ImgViewer, "Bild-Ansicht", "Bild-Betrachter", "F7", false},
      {MainAction::RefreshGrid, "Aktualisieren", "Bilderliste neu aufbauen", "F5", true},
      {MainAction::ImgSelectAll, "Alle selektieren", "Alle Bilder selektieren", "Ctrl+A", true},
      {MainAction::ImgReload, "Aktualisieren", "Selektiertes Bild aktualisieren", "Ctrl+F5", false},
      {MainAction::DestFilenames, "Ziel-Dateinamen vergeben ...", "Neue Ziel-Dateinamen vergeben",
       "Ctrl+F7", true},
      {MainAction::GalleryWizard, "Neu mit Assistent...",
       "Neue Galerie mit Hilfe des Assistenten anlegen", "", true},
      {MainAction::PathSettings, "&Pfade ...", "Pfade für die Galerie festlegen", "", true},
      {MainAction::ImdCopyPlaceholder, "&Platzhalter kopieren",
       "Kopiert den Platzhalter in die Zwischenablage", "", true},
      {MainAction::About, "Info...", "", "", true},
  };
  for (const Case& c : cases) {
    QAction* action = window.Action(c.id);
    SCOPED_TRACE(c.caption.toStdString());
    EXPECT_EQ(action->text(), c.caption);
    EXPECT_EQ(action->statusTip(), c.hint);
    // toString() with no argument gives the portable form such as "Ctrl+F9", independent of the
    // language.
    EXPECT_EQ(action->shortcut().toString(), c.shortcut);
    EXPECT_EQ(action->isEnabled(), c.enabled);
  }
  QStringList menus;
  for (QAction* menu : window.menuBar()->actions()) menus << menu->text();
  EXPECT_EQ(menus, QStringList({"&Datei", "B&ild", "Bilder&liste", "&Galerie", "&?"}));
  // An entry with a caption of its own names the key of its action, as the others do.
  const QList<QAction*> picture_menu = window.menuBar()->actions().at(1)->menu()->actions();
  // Qt shows the text after a tab in a menu entry as its key, so the caption carries "Einfg"
  // itself.
  EXPECT_EQ(picture_menu.at(0)->text(), "&Hinzufügen...\tEinfg");
  // NativeText gives the platform's localized key name, here the German one for Delete.
  EXPECT_EQ(picture_menu.at(1)->shortcut().toString(QKeySequence::NativeText), "Entf");
  EXPECT_EQ(window.FileMenu()->actions().at(1), window.Action(MainAction::GalleryWizard));
  const QList<QAction*> tools = window.FileToolBar()->actions();
  EXPECT_EQ(tools.at(3), window.Action(MainAction::GalleryWizard));
  EXPECT_TRUE(tools.at(4)->isSeparator());
  // The toolbar lists Update before StartHtmlOnly, an order that differs from the table above.
  EXPECT_EQ(
      tools.mid(5),
      QList<QAction*>({window.Action(MainAction::Build), window.Action(MainAction::Start),
                       window.Action(MainAction::Update), window.Action(MainAction::StartHtmlOnly),
                       window.Action(MainAction::BrowseGallery)}));
  QStringList tabs;
  for (int i = 0; i < window.Pages().count(); ++i) tabs << window.Pages().tabText(i);
  // The tabs are read by index, which the other tests rely on: 0 head data, 1 pictures, 2
  // templates.
  EXPECT_EQ(tabs, QStringList({"&Kopfdaten", "&Bilder", "H&TML-Templates"}));
}

TEST_F(MainWindowTest, TheHelpEntriesOpenTheShippedDocumentationPages) {
  ScriptedMainWindow window;
  struct Case {
    MainAction id;
    QString caption;
    std::string page;
    std::string heading;
  };
  const Case cases[] = {
      {MainAction::Homepage, "Lumivo Homepage", "overview.html", "<h1 id=\"lumivo\">"},
      {MainAction::HomepageDoku, "Dokumentation", "overview.html", "<h1 id=\"lumivo\">"},
      {MainAction::HomepagePlatzhalter, "Platzhalter", "placeholders.html",
       "<h2 id=\"the-thumbnail-table\">"},
      {MainAction::MakerHomepage, "Kommandozeile", "command-line.html",
       "<h1 id=\"the-command-line\">"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.page);
    QAction* action = window.Action(c.id);
    EXPECT_EQ(action->text(), c.caption);
    ASSERT_TRUE(action->isEnabled());
    // Cleared per case so each trigger is checked to open exactly one page.
    window.opened_with_desktop.clear();
    action->trigger();
    ASSERT_EQ(window.opened_with_desktop.size(), 1u);
    const std::string& path = window.opened_with_desktop[0];
    EXPECT_EQ(QFileInfo(QString::fromStdString(path)).fileName().toStdString(), c.page);
    QFile file(QString::fromStdString(path));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const std::string html = file.readAll().toStdString();
    // rfind with start 0 only matches at position 0, so this checks that the file begins with the
    // doctype.
    EXPECT_EQ(html.rfind("<!DOCTYPE html>", 0), 0u);
    EXPECT_NE(html.find(c.heading), std::string::npos);
    // Links between the pages lead to the other HTML pages, not to their Markdown sources.
    EXPECT_EQ(html.find(".md\""), std::string::npos);
    EXPECT_EQ(html.find(".md#"), std::string::npos);
  }
  // None of the four pages produced an error message.
  EXPECT_TRUE(ui_.messages.empty());
  EXPECT_FALSE(window.Action(MainAction::HomepageDownload)->isEnabled());
}

TEST_F(MainWindowTest, AMissingHelpPageIsReported) {
  ScriptedMainWindow window;
  // The page name is passed straight in, so no action or menu is involved.
  window.OpenHelpPage("no-such-page.html");
  EXPECT_TRUE(window.opened_with_desktop.empty());
  // Exactly one message, naming the missing page, and nothing handed to the desktop.
  ASSERT_EQ(ui_.messages.size(), 1u);
  EXPECT_EQ(ui_.messages[0],
            "Die Seite \"no-such-page.html\" der Dokumentation wurde nicht gefunden.");
}

TEST_F(MainWindowTest, ALowScreenScrollsTheHeadDataInsteadOfCuttingOffTheWindow) {
  ScriptedMainWindow window;
  OpenUnusualGallery(window);
  window.resize(700, 600);  // the fields want about 680 at this width
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  // The window keeps the height it was given rather than growing to fit every field.
  EXPECT_EQ(window.height(), 600);
  auto* scroll = window.HeadTab().findChild<QScrollArea*>();
  ASSERT_NE(scroll, nullptr);
  // A maximum above zero means the head data is taller than the visible area and can be scrolled.
  EXPECT_GT(scroll->verticalScrollBar()->maximum(), 0);
  // Every field can be scrolled to: the last one of the lower boxes.
  scroll->ensureWidgetVisible(&window.HeadTab().ImageQuality());
  EXPECT_FALSE(window.HeadTab().ImageQuality().visibleRegion().isEmpty());
}

TEST_F(MainWindowTest, TheLanguageMenuWritesTheChoiceForTheNextStart) {
  ScriptedMainWindow window;
  QMenu* languages = nullptr;
  // Every top-level menu is searched for the entry by its caption; entries without a submenu are
  // skipped.
  for (QAction* entry : window.menuBar()->actions()) {
    if (entry->menu() == nullptr) continue;
    for (QAction* item : entry->menu()->actions()) {
      if (item->text() == "Sprache / Language") languages = item->menu();
    }
  }
  ASSERT_NE(languages, nullptr);
  const QList<QAction*> choices = languages->actions();
  // The three choices are system language, German and English, at indexes 0, 1 and 2.
  ASSERT_EQ(choices.size(), 3);
  EXPECT_EQ(choices[0]->text(), "Sprache des Systems");
  EXPECT_TRUE(choices[0]->isChecked());  // nothing chosen yet
  const struct {
    int choice;
    const char* setting;
  } steps[] = {{2, "en"}, {1, "de"}, {0, ""}};
  for (const auto& step : steps) {
    ui_.messages.clear();
    choices[step.choice]->trigger();
    EXPECT_TRUE(choices[step.choice]->isChecked());
    EXPECT_EQ(LanguageSetting(Profile()), step.setting);
    ASSERT_EQ(ui_.messages.size(), 1u);
    // Every change of choice shows the same note that it takes effect at the next start.
    EXPECT_EQ(ui_.messages[0], "Die gewählte Sprache gilt ab dem nächsten Start von Lumivo.");
  }
  ui_.messages.clear();
  choices[0]->trigger();  // the same choice again says nothing
  EXPECT_TRUE(ui_.messages.empty());
}

TEST_F(MainWindowTest, TheControlsShowEveryFieldAndGiveItBackUnchanged) {
  ScriptedMainWindow window;
  OpenUnusualGallery(window);
  EXPECT_FALSE(window.document().IsModified());  // filling the controls marks nothing
  const HeadDataTab& head = window.HeadTab();
  // Each expected value is the one test::MakeUnusualGallery put into the gallery.
  EXPECT_EQ(head.NameEdit().text(), "Urlaub 2024");
  EXPECT_EQ(head.DescriptionEdit().toPlainText(), "Zwei Wochen\nam Meer");
  EXPECT_EQ(head.DestDirEdit().text(), "/srv/web/urlaub/");
  EXPECT_EQ(head.IndexEdit().text(), "start.html");
  EXPECT_EQ(head.CallingPageEdit().text(), "../index.html");
  EXPECT_EQ(head.AfterLastCombo().currentText(), "Zum ersten Bild");
  EXPECT_FALSE(head.AvifBox().isChecked());
  EXPECT_TRUE(head.WebpBox().isChecked());
  EXPECT_TRUE(head.HidpiBox().isChecked());
  EXPECT_TRUE(head.FixedSizeRadio().isChecked());
  EXPECT_EQ(head.MaxWidthEdit().text(), "1024");
  EXPECT_EQ(head.MaxHeightEdit().text(), "768");
  EXPECT_EQ(head.ImageBorderSpin().value(), 3);
  EXPECT_EQ(head.ImageQuality().Quality(), 77);
  // The label shows the quality followed by a blank and a percent sign.
  EXPECT_EQ(head.ImageQuality().ValueLabel().text(), "77 %");
  EXPECT_TRUE(head.OnlyCopyBox().isChecked());
  EXPECT_TRUE(head.SharpenImagesBox().isChecked());
  EXPECT_EQ(head.ThumbWidthEdit().text(), "111");
  EXPECT_EQ(head.ThumbHeightEdit().text(), "99");
  EXPECT_EQ(head.ThumbBorderSpin().value(), 2);
  EXPECT_EQ(head.ThumbsHorzEdit().text(), "5");
  EXPECT_EQ(head.ThumbsPerPageEdit().text(), "25");
  EXPECT_TRUE(head.SharpenThumbsBox().isChecked());
  EXPECT_TRUE(head.ThumbQualitySpecialRadio().isChecked());
  EXPECT_EQ(head.ThumbQuality().Quality(), 55);
  const TemplatesTab& templates = window.TemplatesPage();
  EXPECT_EQ(templates.TemplateEdit(TemplateKind::Index).text(), "/t/index.htm");
  EXPECT_EQ(templates.TemplateEdit(TemplateKind::Image).text(), "/t/page.htm");
  EXPECT_TRUE(templates.XhtmlBox().isChecked());
  EXPECT_EQ(templates.TableStartEdit().text(), "<table class=\"t\">");
  EXPECT_EQ(templates.TableEndEdit().text(), "</table><!-- t -->");
  EXPECT_EQ(templates.RowStartEdit().text(), "<tr class=\"r\">");
  EXPECT_EQ(templates.RowEndEdit().text(), "</tr><!-- r -->");
  EXPECT_EQ(templates.CellEdit().toPlainText(), "<td>##THUMBNAIL##</td>");

  // The whole gallery is serialized before and after, so any field the controls lose or alter
  // shows up as a difference.
  const std::string before = window.galleryDocument().gallery().SaveToText();
  window.ControlsToGallery();
  EXPECT_EQ(window.galleryDocument().gallery().SaveToText(), before);
}

TEST_F(MainWindowTest, EveryControlMarksTheDocumentAndReachesItsField) {
  ScriptedMainWindow window;
  OpenUnusualGallery(window);
  HeadDataTab& head = window.HeadTab();
  TemplatesTab& templates = window.TemplatesPage();
  const Gallery& gallery = window.galleryDocument().gallery();
  // Every edit moves its control away from the unusual value the gallery was opened with.
  const std::vector<std::pair<const char*, std::function<void()>>> edits = {
      {"name", [&] { head.NameEdit().setText("  Neu  "); }},
      {"description", [&] { head.DescriptionEdit().setPlainText("Text\n"); }},
      {"dest dir", [&] { head.DestDirEdit().setText("/x/"); }},
      {"index", [&] { head.IndexEdit().setText("i.htm"); }},
      {"calling page", [&] { head.CallingPageEdit().setText("home.htm"); }},
      {"after last", [&] { head.AfterLastCombo().setCurrentIndex(0); }},
      {"avif", [&] { head.AvifBox().click(); }},
      {"webp", [&] { head.WebpBox().click(); }},
      {"hidpi", [&] { head.HidpiBox().click(); }},
      {"reduce", [&] { head.ReduceSizeRadio().click(); }},
      {"max width", [&] { head.MaxWidthEdit().clear(); }},
      {"max height", [&] { head.MaxHeightEdit().setText("600"); }},
      {"image border", [&] { head.ImageBorderSpin().setValue(9); }},
      {"quality", [&] { head.ImageQuality().Slider().setValue(60); }},
      {"only copy", [&] { head.OnlyCopyBox().click(); }},
      {"sharpen images", [&] { head.SharpenImagesBox().click(); }},
      {"thumb width", [&] { head.ThumbWidthEdit().setText("120"); }},
      {"thumb height", [&] { head.ThumbHeightEdit().setText("90"); }},
      {"thumb border", [&] { head.ThumbBorderSpin().setValue(1); }},
      {"thumbs horz", [&] { head.ThumbsHorzEdit().clear(); }},
      {"per page", [&] { head.ThumbsPerPageEdit().setText("12"); }},
      {"sharpen thumbs", [&] { head.SharpenThumbsBox().click(); }},
      {"thumb quality like", [&] { head.ThumbQualityLikeRadio().click(); }},
      {"index template", [&] { templates.TemplateEdit(TemplateKind::Index).setText(" a.htm "); }},
      {"page template", [&] { templates.TemplateEdit(TemplateKind::Image).setText("b.htm"); }},
      {"xhtml", [&] { templates.XhtmlBox().click(); }},
      {"table start", [&] { templates.TableStartEdit().setText("<table>"); }},
      {"table end", [&] { templates.TableEndEdit().setText("</table>"); }},
      {"row start", [&] { templates.RowStartEdit().setText("<tr>"); }},
      {"row end", [&] { templates.RowEndEdit().setText("</tr>"); }},
      {"cell", [&] { templates.CellEdit().setPlainText("<td>##IMAGE##</td>"); }},
  };
  for (const auto& [name, edit] : edits) {
    SCOPED_TRACE(name);
    // The mark is cleared before each edit, so every control must mark the document by itself.
    window.SetModified(false);
    edit();
    EXPECT_TRUE(window.document().IsModified());
  }
  window.ControlsToGallery();
  // "  Neu  " is stored trimmed, and "Text\n" loses its trailing line end.
  EXPECT_EQ(gallery.gallery_name, "Neu");
  EXPECT_EQ(gallery.gallery_description, "Text");
  EXPECT_EQ(gallery.dest_dir, "/x/");
  EXPECT_EQ(gallery.dest_index_filename, "i.htm");
  EXPECT_EQ(gallery.calling_page, "home.htm");
  // Combo index 0 stands for AfterLast::Overview.
  EXPECT_EQ(gallery.afterlast, AfterLast::Overview);
  // avif was off and webp on; clicking both leaves only avif.
  EXPECT_EQ(gallery.web_formats, "avif");
  EXPECT_FALSE(gallery.hidpi);
  EXPECT_FALSE(gallery.keepimagesize);
  // Cleared edits give 0, as here and for thumbs_horz.
  EXPECT_EQ(gallery.img_max_width, 0);  // an empty integer edit
  EXPECT_EQ(gallery.img_max_height, 600);
  EXPECT_EQ(gallery.img_border, 9);
  EXPECT_EQ(gallery.jpeg_quality, 60);
  EXPECT_FALSE(gallery.jpeg_onlycopy);
  EXPECT_FALSE(gallery.sharpen_images);
  EXPECT_EQ(gallery.thumb_width, 120);
  EXPECT_EQ(gallery.thumb_height, 90);
  EXPECT_EQ(gallery.thumb_border, 1);
  EXPECT_EQ(gallery.thumbs_horz, 0);
  EXPECT_EQ(gallery.thumbs_per_page, 12);
  EXPECT_FALSE(gallery.sharpen_thumbnails);
  // The "like the pictures" radio stores -1 instead of a quality.
  EXPECT_EQ(gallery.thumbs_jpeg_quality, -1);
  EXPECT_EQ(gallery.html_template_index, "a.htm");
  EXPECT_EQ(gallery.html_template_page, "b.htm");
  EXPECT_FALSE(gallery.xhtml);
  EXPECT_EQ(gallery.thumbtable_starttag, "<table>");
  EXPECT_EQ(gallery.thumbtable_endtag, "</table>");
  EXPECT_EQ(gallery.thumbrow_starttag, "<tr>");
  EXPECT_EQ(gallery.thumbrow_endtag, "</tr>");
  EXPECT_EQ(gallery.thumb_cell_html, "<td>##IMAGE##</td>");
  EXPECT_FALSE(gallery.handle_gridthumbs);  // no control of this window changes it
}

TEST_F(MainWindowTest, EditsFollowTheFieldRules) {
  ScriptedMainWindow window;
  HeadDataTab& head = window.HeadTab();
  TemplatesTab& templates = window.TemplatesPage();
  Gallery crlf;
  // The gallery is written with "\r\n" line ends to check how the controls convert them.
  crlf.gallery_description = "eins\r\nzwei";
  crlf.thumb_cell_html = "<td>\r\n##THUMBNAIL##\r\n</td>";
  crlf.jpeg_quality = 80;
  crlf.thumbs_jpeg_quality = -1;
  crlf.SaveToFile(root_ + "crlf.gdf");
  window.OpenDocumentFile(root_ + "crlf.gdf");
  const Gallery& gallery = window.galleryDocument().gallery();

  // Text is trimmed of blanks at both ends as it goes into the gallery; the control keeps it.
  std::vector<QLineEdit*> lines = {&head.NameEdit(),
                                   &head.DestDirEdit(),
                                   &head.IndexEdit(),
                                   &head.CallingPageEdit(),
                                   &templates.TemplateEdit(TemplateKind::Index),
                                   &templates.TemplateEdit(TemplateKind::Image)};
  // Each field gets blanks, a tab and a line end around text with a double blank inside.
  for (QLineEdit* edit : lines) edit->setText(" \t a  b \n");
  for (TemplateTextEdit* edit : {&templates.TableStartEdit(), &templates.TableEndEdit(),
                                 &templates.RowStartEdit(), &templates.RowEndEdit()}) {
    edit->setText("  <x> ");
  }
  // The gallery is read without calling ControlsToGallery, so each edit writes its field as it
  // changes; " \t a  b \n" becomes "a  b", the inner double blank kept.
  EXPECT_EQ(gallery.gallery_name, "a  b");
  EXPECT_EQ(gallery.dest_dir, "a  b");
  EXPECT_EQ(gallery.dest_index_filename, "a  b");
  EXPECT_EQ(gallery.calling_page, "a  b");
  EXPECT_EQ(gallery.html_template_index, "a  b");
  EXPECT_EQ(gallery.html_template_page, "a  b");
  EXPECT_EQ(gallery.thumbtable_starttag, "<x>");
  EXPECT_EQ(gallery.thumbrow_endtag, "<x>");
  EXPECT_EQ(head.NameEdit().text(), " \t a  b \n");

  // Multi-line text keeps the gallery's "\r\n" line ends; the controls hold "\n".
  EXPECT_EQ(head.DescriptionEdit().toPlainText(), "eins\nzwei");
  head.DescriptionEdit().setPlainText("eins\nzwei\ndrei\n");
  templates.CellEdit().setPlainText("<td>\n##IMAGE##\n</td>");
  // The trailing "\n" is dropped and the remaining line ends become "\r\n".
  EXPECT_EQ(gallery.gallery_description, "eins\r\nzwei\r\ndrei");
  EXPECT_EQ(gallery.thumb_cell_html, "<td>\r\n##IMAGE##\r\n</td>");

  // "Gleich wie bei den Bildern" is -1 whatever the frame shows; the frame shows the pictures'.
  EXPECT_TRUE(head.ThumbQualityLikeRadio().isChecked());
  // With "like the pictures" checked, the frame shows the pictures' quality of 80 while the
  // gallery holds -1.
  EXPECT_EQ(head.ThumbQuality().Quality(), 80);
  head.ThumbQualitySpecialRadio().click();
  // Switching to the special quality takes over the 80 the frame was showing.
  EXPECT_EQ(gallery.thumbs_jpeg_quality, 80);
  head.ThumbQuality().SetQuality(40);
  EXPECT_EQ(gallery.thumbs_jpeg_quality, 40);
  head.ThumbQualityLikeRadio().click();
  EXPECT_EQ(gallery.thumbs_jpeg_quality, -1);

  // A change that the rules take back changes nothing, and nothing is marked.
  window.SetModified(false);
  // "a  b " trims to the stored "a  b", and the extra trailing line ends trim to the stored
  // description, so neither counts as a change.
  head.NameEdit().setText("a  b ");
  head.DescriptionEdit().setPlainText("eins\nzwei\ndrei\n\n");
  EXPECT_FALSE(window.document().IsModified());
  // "a  c" really differs from what is stored and marks the document.
  head.NameEdit().setText("a  c");
  EXPECT_TRUE(window.document().IsModified());
}

TEST_F(MainWindowTest, ExtraFormatsRoundTripThroughTheWindowAndTheFile) {
  ScriptedMainWindow window;
  // One path is queued for the save dialog, although SaveFile runs once per case.
  window.save_answers = {root_ + "formats.gdf"};
  HeadDataTab& head = window.HeadTab();
  const struct {
    bool avif, webp, hidpi;
    const char* stored;
  } cases[] = {{true, true, true, "avif webp"},
               {false, true, false, "webp"},
               {true, false, true, "avif"},
               {false, false, false, ""}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stored);
    head.AvifBox().setChecked(c.avif);
    head.WebpBox().setChecked(c.webp);
    head.HidpiBox().setChecked(c.hidpi);
    window.SaveFile();
    Gallery saved;
    ASSERT_TRUE(saved.LoadFromFile(root_ + "formats.gdf"));
    EXPECT_EQ(saved.web_formats, c.stored);
    EXPECT_EQ(saved.hidpi, c.hidpi);
    // Opened again, the boxes show what the file holds.
    head.AvifBox().setChecked(!c.avif);
    head.HidpiBox().setChecked(!c.hidpi);
    // The window holds no unsaved changes when the same file is opened again.
    window.SetModified(false);
    window.OpenDocumentFile(root_ + "formats.gdf");
    EXPECT_EQ(head.AvifBox().isChecked(), c.avif);
    EXPECT_EQ(head.WebpBox().isChecked(), c.webp);
    EXPECT_EQ(head.HidpiBox().isChecked(), c.hidpi);
  }
}

TEST_F(MainWindowTest, SavingWritesWhatTheControlsHold) {
  ScriptedMainWindow window;
  OpenUnusualGallery(window);
  window.HeadTab().NameEdit().setText("Gespeichert");
  // The name is only in the control; SaveFile writes it to the file the gallery was opened from.
  window.SaveFile();
  Gallery saved;
  ASSERT_TRUE(saved.LoadFromFile(root_ + "unusual.gdf"));
  EXPECT_EQ(saved.gallery_name, "Gespeichert");
  // Saving clears the modified mark.
  EXPECT_FALSE(window.document().IsModified());
}

TEST_F(MainWindowTest, EnablingRulesFollowTheRadioButtonsAndTheDestination) {
  ScriptedMainWindow window;
  HeadDataTab& head = window.HeadTab();
  head.FixedSizeRadio().click();
  // A fixed size uses no maximum, so both maximum edits are disabled.
  EXPECT_FALSE(head.MaxWidthEdit().isEnabled());
  EXPECT_FALSE(head.MaxHeightEdit().isEnabled());
  head.ReduceSizeRadio().click();
  EXPECT_TRUE(head.MaxWidthEdit().isEnabled());
  EXPECT_TRUE(head.MaxHeightEdit().isEnabled());
  head.DestDirEdit().clear();
  // With no destination there is nothing to explore, so the button is disabled.
  EXPECT_FALSE(head.ExploreButton().isEnabled());
  head.DestDirEdit().setText("/srv");
  EXPECT_TRUE(head.ExploreButton().isEnabled());
  head.ThumbQualityLikeRadio().click();
  // The thumbnail slider only applies with the special quality radio.
  EXPECT_FALSE(head.ThumbQuality().Slider().isEnabled());
  head.ThumbQualitySpecialRadio().click();
  EXPECT_TRUE(head.ThumbQuality().Slider().isEnabled());
}

TEST_F(MainWindowTest, TheJpegQualityFrame) {
  JpegQualityFrame frame;
  EXPECT_EQ(frame.Slider().minimum(), 0);
  EXPECT_EQ(frame.Slider().maximum(), 100);
  EXPECT_EQ(frame.Slider().pageStep(), 5);
  EXPECT_EQ(frame.Slider().toolTip(), "Qualität der JPEG-Kompression");
  // Before any quality is set the label shows a placeholder rather than a number.
  EXPECT_EQ(frame.ValueLabel().text(), "xxx %");
  frame.SetQuality(140);
  // 140 lies above the slider's maximum and ends up as 100.
  EXPECT_EQ(frame.Quality(), 100);
  EXPECT_EQ(frame.ValueLabel().text(), "100 %");
  frame.Slider().triggerAction(QSlider::SliderPageStepSub);
  // One page step of 5 down from 100 gives 95, and the label follows the slider.
  EXPECT_EQ(frame.ValueLabel().text(), "95 %");
  frame.SetFrameEnabled(false);
  EXPECT_FALSE(frame.Slider().isEnabled());
  // Disabling the frame disables both the slider and its label.
  EXPECT_FALSE(frame.ValueLabel().isEnabled());
}

TEST_F(MainWindowTest, ChoosingATemplateRemembersItsFolder) {
  ScriptedMainWindow window;
  window.TemplatesPage().TemplateEdit(TemplateKind::Image).setText("/alt/bild.htm");
  window.SetModified(false);
  // The first click is cancelled, the second one picks a file in a folder under root_.
  window.template_answers = {std::nullopt, root_ + "neu/seite.htm"};
  window.TemplatesPage().ChooseButton(TemplateKind::Image).click();
  // Unlike the earlier test, whose template folder was created, /alt is not created here, and the
  // dialog opens in HomeFolder() with the template's file name.
  EXPECT_EQ(window.dialog_log.back(), "template " + HomeFolder() + " bild.htm");
  // A cancelled dialog changes nothing and marks nothing.
  EXPECT_FALSE(window.document().IsModified());
  window.TemplatesPage().ChooseButton(TemplateKind::Image).click();
  EXPECT_EQ(window.TemplatesPage().TemplateEdit(TemplateKind::Image).text(),
            QString::fromStdString(root_ + "neu/seite.htm"));
  EXPECT_TRUE(window.document().IsModified());
  // The remembered folder is stored without a trailing slash.
  EXPECT_EQ(Profile().GetText("Folders\rLast Template"), root_ + "neu");
}

TEST_F(MainWindowTest, TableHtmlFromAFileThatIsNoGalleryGivesTheNewGallerysDefaults) {
  ScriptedMainWindow window;
  OpenUnusualGallery(window);
  test::WriteText(root_ + "notes.txt", "no gallery at all");
  window.copy_from_answers = {root_ + "notes.txt"};
  window.TemplatesPage().CopyFromButton().click();
  // The copy-from dialog opens at root_ without its trailing slash, which is also the folder of
  // the open unusual.gdf.
  EXPECT_EQ(window.dialog_log.back(), "copy from " + root_.substr(0, root_.size() - 1));
  // The expected values are the defaults a new gallery gets from the profile.
  const Gallery defaults(ReadGalleryDefaults(Profile()));
  const TemplatesTab& templates = window.TemplatesPage();
  EXPECT_EQ(templates.TableStartEdit().text().toStdString(), defaults.thumbtable_starttag);
  EXPECT_EQ(templates.TableEndEdit().text().toStdString(), defaults.thumbtable_endtag);
  EXPECT_EQ(templates.RowStartEdit().text().toStdString(), defaults.thumbrow_starttag);
  EXPECT_EQ(templates.RowEndEdit().text().toStdString(), defaults.thumbrow_endtag);
  std::string shown_cell;
  // The default cell HTML is shown with "\n" line ends, so it is converted before comparing.
  TakeCrLf(defaults.thumb_cell_html, shown_cell);
  EXPECT_EQ(templates.CellEdit().toPlainText().toStdString(), shown_cell);
  // Templates and the XHTML choice are not taken over.
  EXPECT_EQ(templates.TemplateEdit(TemplateKind::Index).text(), "/t/index.htm");
  EXPECT_TRUE(templates.XhtmlBox().isChecked());
  // Taking over table HTML counts as a change of the document.
  EXPECT_TRUE(window.document().IsModified());
}

TEST_F(MainWindowTest, TableHtmlFromAnotherGallery) {
  Gallery other;
  other.thumbtable_starttag = "<table id=\"andere\">";
  other.thumb_cell_html = "<td>andere</td>";
  other.html_template_index = "/andere/index.htm";
  other.SaveToFile(root_ + "andere.gdf");
  ScriptedMainWindow window;
  window.copy_from_answers = {root_ + "andere.gdf"};
  // Called directly instead of through the button, with the same queued dialog answer.
  window.TemplatesPage().CopyTableHtmlFrom();
  EXPECT_EQ(window.TemplatesPage().TableStartEdit().text(), "<table id=\"andere\">");
  EXPECT_EQ(window.TemplatesPage().CellEdit().toPlainText(), "<td>andere</td>");
  // The fresh window had an empty index template, and the other gallery's one is not copied.
  EXPECT_EQ(window.TemplatesPage().TemplateEdit(TemplateKind::Index).text(), "");
}

TEST_F(MainWindowTest, DestinationFolderChooserAndExplore) {
  ScriptedMainWindow window;
  HeadDataTab& head = window.HeadTab();
  // The destination does not exist, so the dialog opens in HomeFolder().
  head.DestDirEdit().setText(QString::fromStdString(root_ + "fehlt"));
  window.SetModified(false);
  window.folder_answers = {root_ + "ziel"};
  head.DestDirButton().click();
  EXPECT_EQ(window.dialog_log.back(), "folder " + HomeFolder());
  // A chosen folder is stored with a trailing slash added.
  EXPECT_EQ(head.DestDirText().toStdString(), root_ + "ziel/");
  EXPECT_TRUE(window.document().IsModified());

  head.ExploreButton().click();  // no such folder: nothing happens
  EXPECT_TRUE(window.opened_with_desktop.empty());
  // For an existing folder Explore hands the path, unchanged, to the desktop.
  head.DestDirEdit().setText(dir_.path());
  head.ExploreButton().click();
  EXPECT_EQ(window.opened_with_desktop, std::vector<std::string>{dir_.path().toStdString()});
  window.folder_answers = {std::nullopt};
  head.DestDirButton().click();
  // A cancelled folder dialog starts in the current destination and leaves the text as it was.
  EXPECT_EQ(window.dialog_log.back(), "folder " + dir_.path().toStdString());
  EXPECT_EQ(head.DestDirText(), dir_.path());
}

TEST_F(MainWindowTest, OnAFirstRunDialogsStartInTheUsersFoldersThenInTheRememberedOnes) {
  // The user's home, with the pictures folder the desktop names in the XDG folders.
  const std::string home = root_ + "home";
  std::filesystem::create_directories(home + "/.config");
  std::filesystem::create_directories(home + "/Bilder/Urlaub");
  // Names the pictures folder for the desktop as Bilder in the fake home.
  test::WriteText(home + "/.config/user-dirs.dirs", "XDG_PICTURES_DIR=\"$HOME/Bilder\"\n");
  test::ScopedEnvironment environment;
  // HOME and XDG_CONFIG_HOME point at the fake home so the window finds user-dirs.dirs there.
  environment.Set("HOME", home.c_str());
  environment.Set("XDG_CONFIG_HOME", (home + "/.config").c_str());

  ScriptedMainWindow window;
  window.OpenWithDialog();
  window.Action(MainAction::ImgNew)->trigger();
  window.Action(MainAction::ReadDir)->trigger();
  window.HeadTab().DestDirButton().click();
  // Opening a gallery and choosing the destination start in the home folder; adding pictures and
  // reading a folder start in the pictures folder.
  EXPECT_EQ(window.dialog_log, (std::vector<std::string>{
                                   "open " + home + "/", "pictures " + home + "/Bilder/",
                                   "picture folder " + home + "/Bilder/", "folder " + home + "/"}));

  // Once a folder was used, it is remembered.
  const std::string picture = home + "/Bilder/Urlaub/bild.jpg";
  WriteJpegFile(test::SamplePicture(40, 30, 1), picture, 90);
  // One picture from the subfolder Urlaub is chosen, and the add runs as a job that the test waits
  // for.
  window.picture_answers = {std::vector<std::string>{picture}};
  test::RunAndWaitForJob(window, [&] { window.Action(MainAction::ImgNew)->trigger(); });
  window.Action(MainAction::ReadDir)->trigger();
  // The next folder dialog starts where the last picture came from.
  EXPECT_EQ(window.dialog_log.back(), "picture folder " + home + "/Bilder/Urlaub/");
}

TEST_F(MainWindowTest, ThePictureListPanelKeepsItsWidth) {
  Profile().PutBool("General\rShow Welcome Window\r1", false);
  // The stored width of the picture list panel is what the splitter should start with.
  Profile().PutInt("Sizes\rPnlImageList", 300);
  {
    ScriptedMainWindow window;
    window.SetStartupArguments({});
    QSignalSpy handled(&window, &DocumentWindow::startupHandled);
    window.show();
    ASSERT_TRUE(handled.wait());
    // The pictures page is made current so its splitter is laid out.
    window.Pages().setCurrentIndex(1);
    EXPECT_EQ(window.PicturesSplitter().sizes().front(), 300);
    // The user's new width, 250, replaces the stored 300 when the window closes.
    window.PicturesSplitter().setSizes({250, 500});
    window.close();
  }
  EXPECT_EQ(Profile().GetInt("Sizes\rPnlImageList\r360"), 250);
}

// A narrower window takes the room from the picture editor, which scrolls, while the list keeps
// the width it was given (and has it back when the window is wide again).
TEST_F(MainWindowTest, ANarrowerWindowTakesTheRoomFromTheEditorNotTheList) {
  Profile().PutBool("General\rShow Welcome Window\r1", false);
  Profile().PutInt("Sizes\rPnlImageList", 360);
  ScriptedMainWindow window;
  window.SetStartupArguments({});
  QSignalSpy handled(&window, &DocumentWindow::startupHandled);
  window.show();
  ASSERT_TRUE(handled.wait());
  window.Pages().setCurrentIndex(1);
  QSplitter& splitter = window.PicturesSplitter();
  // The window narrows to 700 and widens again to 1280.
  for (const int width : {1280, 800, 700, 1280}) {
    window.resize(width, 700);
    // Lets the resize and the layout run before the sizes are read.
    QCoreApplication::processEvents();
    // Checked first, so a window that refused the width cannot make the splitter checks
    // meaningless.
    ASSERT_EQ(window.width(), width);
    // The list keeps 360 at every width while the editor keeps at least 300.
    EXPECT_EQ(splitter.sizes().front(), 360) << width;
    EXPECT_GE(splitter.sizes().back(), 300) << width;
  }
  window.close();
}

// A run that builds and quits never lays the list out; its width then is no choice of the user.
TEST_F(MainWindowTest, AListThatWasNeverLaidOutKeepsTheStoredWidth) {
  Profile().PutBool("General\rShow Welcome Window\r1", false);
  Profile().PutInt("Sizes\rPnlImageList", 300);
  {
    ScriptedMainWindow window;
    window.SetStartupArguments({});
    QSignalSpy handled(&window, &DocumentWindow::startupHandled);
    window.show();
    // The pictures page is never made current, so the list is never laid out before the window
    // closes.
    ASSERT_TRUE(handled.wait());
    window.close();
  }
  // The stored 300 survives because the never-laid-out width is not written back.
  EXPECT_EQ(Profile().GetInt("Sizes\rPnlImageList\r360"), 300);
}

}  // namespace
}  // namespace lumivo
