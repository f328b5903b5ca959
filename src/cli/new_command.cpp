/*
 * Creates a new gallery file for the command line from a folder of pictures. It checks the request
 * first, then fills the wizard answers from the settings' defaults and the request, then scans,
 * sorts and adds the picture paths, and saves the file. The interrupt handler is installed first
 * so that Interrupted() can end both the scan and the adding phase, each with Cancelled. Failed
 * checks give Usage or Refused before any file is written, and any std::exception gives
 * BuildErrors.
 */
#include "cli/new_command.h"

#include <QDir>
#include <QFileInfo>
#include <exception>
#include <iostream>

#include "app/new_gallery.h"
#include "cli/console.h"
#include "cli/exit_status.h"
#include "foundation/settings_store.h"
#include "foundation/translation.h"
#include "gallery/gallery.h"

namespace lumivo::cli {

namespace {

// The folder is made absolute against the current folder, and cleanPath drops "." and ".." and any
// trailing "/" before exactly one "/" is appended: "bilder/./2004/" run from /home/u gives
// "/home/u/bilder/2004/".
std::string AbsoluteFolder(const std::string& folder) {
  return QDir::cleanPath(QFileInfo(QString::fromStdString(folder)).absoluteFilePath())
             .toStdString() +
         "/";
}

}  // namespace

ExitStatus RunNewCommand(const NewGalleryRequest& request) {
  // This is installed before any slow step, so a Ctrl-C during the scan or the adding is seen by
  // Interrupted() in the callbacks below.
  InstallInterruptHandler();
  ConsoleProgress progress;
  try {
    const QFileInfo target(QString::fromStdString(request.gallery_file));
    // An existing gallery file is refused before any work is done, so it is never overwritten.
    if (target.exists()) {
      std::cerr << WithArgs(Tr("Cli",
                               "Die Datei \"%1\" existiert bereits; sie wird nicht "
                               "überschrieben."),
                            {request.gallery_file})
                << '\n';
      return ExitStatus::Usage;
    }
    if (!QFileInfo(QString::fromStdString(request.picture_folder)).isDir()) {
      std::cerr << WithArgs(Tr("Cli", "Das Verzeichnis \"%1\" existiert nicht."),
                            {request.picture_folder})
                << '\n';
      return ExitStatus::Usage;
    }
    const std::string picture_folder = AbsoluteFolder(request.picture_folder);

    // The gallery starts from the profile's gallery defaults, and WizardDefaults reads its
    // starting answers from that gallery.
    Gallery gallery(ReadGalleryDefaults(Profile()));
    WizardAnswers answers = WizardDefaults(gallery);
    answers.gallery_name =
        request.name.empty()
            ? QFileInfo(QString::fromStdString(picture_folder).chopped(1)).fileName().toStdString()
            : request.name;
    if (request.per_row > 0) answers.thumbs_horz = request.per_row;
    // The default -1 leaves the settings' paging alone, 0 turns paging off, and a positive count
    // turns it on: per_page 20 gives paged_index true and thumbs_per_page 20.
    if (request.per_page >= 0) {
      answers.paged_index = request.per_page > 0;
      answers.thumbs_per_page = request.per_page;
    }
    answers.dest_dir = request.dest_folder.empty() ? "" : AbsoluteFolder(request.dest_folder);
    // The first failing check is reported, and Refused is returned before ApplyWizardAnswers
    // changes the gallery.
    for (const auto& problem : {CheckThumbnailAnswers(answers), CheckDestDirAnswers(answers)}) {
      if (problem) {
        std::cerr << problem->message << '\n';
        return ExitStatus::Refused;
      }
    }
    ApplyWizardAnswers(gallery, answers);

    // While scanning, the total is unknown, so progress starts at 0 and each folder step passes -1
    // as its index.
    progress.Start(0);
    const std::string reading = Tr("Cli", "Lese");
    std::vector<std::string> paths =
        ScanPictureFolder(picture_folder, answers.dest_dir, [&](const std::string& folder) {
          progress.Step(reading, folder, -1);
          return !Interrupted();
        });
    // The scan may return a partial list when the callback answered false, so Interrupted is
    // checked again here rather than trusting the result.
    if (Interrupted()) {
      progress.Note(Tr("Cli", "Abgebrochen."));
      return ExitStatus::Cancelled;
    }
    if (paths.empty()) {
      progress.Note(WithArgs(Tr("Cli", "Im Verzeichnis \"%1\" wurden keine Bilder gefunden."),
                             {picture_folder}));
      return ExitStatus::Refused;
    }
    SortPicturePaths(paths);

    // The second phase knows its total, and the callback counts index up from 0 once per added
    // file.
    progress.Start(static_cast<int>(paths.size()));
    int index = 0;
    AddPictureFiles(gallery, gallery.Count(), paths, ReadAddPicturesOptions(Profile()),
                    [&](const std::string& path) {
                      progress.Step(reading, path, index++);
                      return !Interrupted();
                    });
    if (Interrupted()) {
      progress.Note(Tr("Cli", "Abgebrochen."));
      return ExitStatus::Cancelled;
    }
    // The folder is set and the file saved only after every picture was added; any earlier return
    // leaves no gallery file behind.
    gallery.SetPictureFolder(picture_folder);
    gallery.SaveToFile(request.gallery_file);
    const int count = static_cast<int>(paths.size());
    progress.Note(
        WithArgs(Tr("Cli", "Galerie-Datei \"%1\" mit %n Bildern angelegt.", nullptr, count),
                 {request.gallery_file}));
    return ExitStatus::Success;
  } catch (const std::exception& error) {
    progress.Note(TerminalText(error.what()));
    return ExitStatus::BuildErrors;
  }
}

}  // namespace lumivo::cli
