/*
 * Builds the main window's actions from one table with a row for each MainAction, and the row
 * count is checked at compile time. Captions and hints are marked for translation in the main
 * window's context and translated when each action is made. The four build actions then replace
 * their empty texts with the caption and hint of their build mode. Afterwards two shortcuts are
 * narrowed to the widget that holds the action.
 */
#include "window/main_action.h"

#include <QAction>
#include <QCoreApplication>
#include <iterator>
#include <utility>

#include "generator/build_run.h"
#include "window/qt_text.h"

namespace lumivo {

namespace {

// One row of the table gives the action it fills, its object name, and its untranslated caption,
// hint and shortcut text. The build rows carry no caption or hint, since MakeMainActions sets
// those from the build mode.
struct ActionText {
  MainAction id;
  const char* name;
  const char* caption;
  const char* hint;
  const char* shortcut;
};

// Captions and hints are translated where the actions are made, in the main window's context.
constexpr ActionText kActionTexts[] = {
    {MainAction::GalleryWizard, "galleryWizard",
     QT_TRANSLATE_NOOP("lumivo::MainWindow", "Neu mit Assistent..."),
     QT_TRANSLATE_NOOP("lumivo::MainWindow", "Neue Galerie mit Hilfe des Assistenten anlegen"), ""},
    {MainAction::ImgNew, "imgNew", QT_TRANSLATE_NOOP("lumivo::MainWindow", "&Neu"),
     QT_TRANSLATE_NOOP("lumivo::MainWindow", "Neues Bild aufnehmen"), "Ins"},
    {MainAction::ImgDelete, "imgDelete", QT_TRANSLATE_NOOP("lumivo::MainWindow", "&Entfernen"),
     QT_TRANSLATE_NOOP("lumivo::MainWindow", "Bild entfernen"), "Del"},
    {MainAction::ImgMoveUp, "imgMoveUp",
     QT_TRANSLATE_NOOP("lumivo::MainWindow", "Nach &oben schieben"),
     QT_TRANSLATE_NOOP("lumivo::MainWindow", "Bild um eine Position nach oben verschieben"), ""},
    {MainAction::ImgMoveDown, "imgMoveDown",
     QT_TRANSLATE_NOOP("lumivo::MainWindow", "Nach &unten schieben"),
     QT_TRANSLATE_NOOP("lumivo::MainWindow", "Bild um eine Position nach unten verschieben"), ""},
    {MainAction::ImgMoveTop, "imgMoveTop",
     QT_TRANSLATE_NOOP("lumivo::MainWindow", "Nach ganz oben schieben"),
     QT_TRANSLATE_NOOP("lumivo::MainWindow", "Bilder als erste Bilder in der Reihenfolge"), ""},
    {MainAction::ImgMoveBottom, "imgMoveBottom",
     QT_TRANSLATE_NOOP("lumivo::MainWindow", "Ganz nach unten schieben"),
     QT_TRANSLATE_NOOP("lumivo::MainWindow", "Bilder als letzte Bilder in der Reihenfolge"), ""},
    {MainAction::ImgFileSelect, "imgFileSelect",
     QT_TRANSLATE_NOOP("lumivo::MainWindow", "Bild-Datei wählen..."),
     QT_TRANSLATE_NOOP("lumivo::MainWindow", "Auswählen der Bild-Datei für das aktuelle Bild"), ""},
    {MainAction::ImgReload, "imgReload", QT_TRANSLATE_NOOP("lumivo::MainWindow", "Aktualisieren"),
     QT_TRANSLATE_NOOP("lumivo::MainWindow", "Selektiertes Bild aktualisieren"), "Ctrl+F5"},
    {MainAction::ImgPreview, "imgPreview", QT_TRANSLATE_NOOP("lumivo::MainWindow", "&Vorschau"), "",
     ""},
    {MainAction::ImgEditor, "imgEditor",
     QT_TRANSLATE_NOOP("lumivo::MainWindow", "Bild-Bearbeitung"),
     QT_TRANSLATE_NOOP("lumivo::MainWindow", "Bearbeiten des Bildes"), "F6"},
    {MainAction::ImgViewer, "imgViewer", QT_TRANSLATE_NOOP("lumivo::MainWindow", "Bild-Ansicht"),
     QT_TRANSLATE_NOOP("lumivo::MainWindow", "Bild-Betrachter"), "F7"},
    {MainAction::SortImages, "sortImages", QT_TRANSLATE_NOOP("lumivo::MainWindow", "Sortieren..."),
     QT_TRANSLATE_NOOP("lumivo::MainWindow", "Bilderliste sortieren"), ""},
    {MainAction::RefreshGrid, "refreshGrid",
     QT_TRANSLATE_NOOP("lumivo::MainWindow", "Aktualisieren"),
     QT_TRANSLATE_NOOP("lumivo::MainWindow", "Bilderliste neu aufbauen"), "F5"},
    {MainAction::ImgSelectAll, "imgSelectAll",
     QT_TRANSLATE_NOOP("lumivo::MainWindow", "Alle selektieren"),
     QT_TRANSLATE_NOOP("lumivo::MainWindow", "Alle Bilder selektieren"), "Ctrl+A"},
    {MainAction::ReadDir, "readDir",
     QT_TRANSLATE_NOOP("lumivo::MainWindow", "&Verzeichnis einlesen..."),
     QT_TRANSLATE_NOOP("lumivo::MainWindow",
                       "Liest alle Bilder eines Verzeichnisses und seiner Unterverzeichnisse ein"),
     ""},
    {MainAction::DestFilenames, "destFilenames",
     QT_TRANSLATE_NOOP("lumivo::MainWindow", "Ziel-Dateinamen vergeben ..."),
     QT_TRANSLATE_NOOP("lumivo::MainWindow", "Neue Ziel-Dateinamen vergeben"), "Ctrl+F7"},
    {MainAction::Build, "build", "", "", "Alt+F9"},
    {MainAction::Start, "start", "", "", "F9"},
    {MainAction::StartHtmlOnly, "startHtmlOnly", "", "", "Ctrl+F9"},
    {MainAction::Update, "update", "", "", "Shift+F9"},
    {MainAction::BrowseGallery, "browseGallery", QT_TRANSLATE_NOOP("lumivo::MainWindow", "Browsen"),
     QT_TRANSLATE_NOOP("lumivo::MainWindow", "Aktuell gespeicherte Galerie in den Browser laden"),
     "F4"},
    {MainAction::NameConventions, "nameConventions",
     QT_TRANSLATE_NOOP("lumivo::MainWindow", "Dateinamens-Konventionen..."),
     QT_TRANSLATE_NOOP("lumivo::MainWindow", "Festlegen der Konventionen für Ziel-Dateinamen"), ""},
    {MainAction::PathSettings, "pathSettings",
     QT_TRANSLATE_NOOP("lumivo::MainWindow", "&Pfade ..."),
     QT_TRANSLATE_NOOP("lumivo::MainWindow", "Pfade für die Galerie festlegen"), ""},
    {MainAction::ImdCopyAll, "imdCopyAll",
     QT_TRANSLATE_NOOP("lumivo::MainWindow", "&Alle kopieren"),
     QT_TRANSLATE_NOOP("lumivo::MainWindow", "Kopiert alle Zeilen in die Zwischenablage"), ""},
    {MainAction::ImdCopyLine, "imdCopyLine",
     QT_TRANSLATE_NOOP("lumivo::MainWindow", "&Zeile kopieren"),
     QT_TRANSLATE_NOOP("lumivo::MainWindow", "Kopiert die aktuelle Zeile in die Zwischenablage"),
     ""},
    {MainAction::ImdCopyPlaceholder, "imdCopyPlaceholder",
     QT_TRANSLATE_NOOP("lumivo::MainWindow", "&Platzhalter kopieren"),
     QT_TRANSLATE_NOOP("lumivo::MainWindow", "Kopiert den Platzhalter in die Zwischenablage"), ""},
    {MainAction::About, "about", QT_TRANSLATE_NOOP("lumivo::MainWindow", "Info..."), "", ""},
    {MainAction::Homepage, "homepage", QT_TRANSLATE_NOOP("lumivo::MainWindow", "Lumivo Homepage"),
     "", ""},
    {MainAction::HomepageDoku, "homepageDoku",
     QT_TRANSLATE_NOOP("lumivo::MainWindow", "Dokumentation"), "", ""},
    {MainAction::HomepagePlatzhalter, "homepagePlatzhalter",
     QT_TRANSLATE_NOOP("lumivo::MainWindow", "Platzhalter"), "", ""},
    {MainAction::HomepageDownload, "homepageDownload",
     QT_TRANSLATE_NOOP("lumivo::MainWindow", "Lumivo Downloads"), "", ""},
    {MainAction::MakerHomepage, "makerHomepage",
     QT_TRANSLATE_NOOP("lumivo::MainWindow", "Kommandozeile"), "", ""},
};
// Only the count is checked: each id must still appear exactly once, or one slot of the array is
// left null.
static_assert(std::size(kActionTexts) == static_cast<std::size_t>(MainAction::Count));

// Looks the text up in the same context that its QT_TRANSLATE_NOOP mark names, so the extracted
// translations match.
QString Translated(const char* text) {
  return QCoreApplication::translate("lumivo::MainWindow", text);
}

}  // namespace

MainActions MakeMainActions(QObject* owner) {
  // Value-initialised, so every slot is null until its row fills it.
  MainActions actions{};
  for (const ActionText& text : kActionTexts) {
    // owner becomes each action's QObject parent and deletes the action along with itself.
    auto* action = new QAction(Translated(text.caption), owner);
    // Object names are plain identifiers such as "imgNew" and are never translated.
    action->setObjectName(QString::fromLatin1(text.name));
    // The tool tip and the status tip get the same hint.
    action->setToolTip(Translated(text.hint));
    action->setStatusTip(Translated(text.hint));
    // Shortcut texts such as "Ctrl+F5" are parsed in portable form into a key sequence.
    action->setShortcut(QKeySequence(QString::fromLatin1(text.shortcut)));
    // The slot is chosen by the row's id, not by its position in the table.
    actions[static_cast<int>(text.id)] = action;
  }
  // On another tab they would act on a list the user cannot see.
  for (MainAction id : {MainAction::ImgNew, MainAction::ImgDelete}) {
    // With Qt::WidgetShortcut, Insert and Delete fire only while a widget to which the action was
    // added has the focus. A window-wide shortcut would fire from any tab.
    actions[static_cast<int>(id)]->setShortcutContext(Qt::WidgetShortcut);
  }
  // Pairs each build action with its BuildMode. Those actions were already made by the loop above,
  // so only their texts change here.
  const std::pair<MainAction, BuildMode> builds[] = {
      {MainAction::Build, BuildMode::Full},
      {MainAction::Start, BuildMode::Complete},
      {MainAction::StartHtmlOnly, BuildMode::HtmlOnly},
      {MainAction::Update, BuildMode::Update}};
  for (const auto& [id, mode] : builds) {
    QAction* action = actions[static_cast<int>(id)];
    // The caption, tool tip and status tip all come from the mode, so a mode's wording is kept in
    // one place.
    action->setText(ToQString(BuildModeCaption(mode)));
    action->setToolTip(ToQString(BuildModeHint(mode)));
    action->setStatusTip(ToQString(BuildModeHint(mode)));
  }
  // "Lumivo Downloads" stays disabled for good: nothing of the program is downloaded from a page
  // of its own.
  actions[static_cast<int>(MainAction::HomepageDownload)]->setEnabled(false);
  // The array is returned by value and holds only pointers; the actions themselves stay with
  // owner.
  return actions;
}

}  // namespace lumivo
