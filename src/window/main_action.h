#pragma once

#include <array>

class QAction;
class QObject;

namespace lumivo {

// The main window's commands beyond those of the document window, in the order of their table.
enum class MainAction {
  GalleryWizard,
  ImgNew,
  ImgDelete,
  ImgMoveUp,
  ImgMoveDown,
  ImgMoveTop,
  ImgMoveBottom,
  ImgFileSelect,
  ImgReload,
  ImgPreview,
  ImgEditor,
  ImgViewer,
  SortImages,
  RefreshGrid,
  ImgSelectAll,
  ReadDir,
  DestFilenames,
  Build,
  Start,
  StartHtmlOnly,
  Update,
  BrowseGallery,
  NameConventions,
  PathSettings,
  ImdCopyAll,
  ImdCopyLine,
  ImdCopyPlaceholder,
  About,
  Homepage,
  HomepageDoku,
  HomepagePlatzhalter,
  HomepageDownload,
  MakerHomepage,
  Count
};

using MainActions = std::array<QAction*, static_cast<int>(MainAction::Count)>;

// The main window's actions, owned by `owner`, with their object names, captions, hints and
// shortcuts (the build actions' captions come from their build modes). Insert and Delete act
// only where the picture list has the keyboard: the grid handles those keys itself.
MainActions MakeMainActions(QObject* owner);

}  // namespace lumivo
