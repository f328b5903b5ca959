/*
 * Reports the build state of every picture in a gallery without writing anything. It opens the
 * gallery with the profile's defaults and reads the imaging options from a settings snapshot. Each
 * picture is then checked in update mode, giving one TAB-separated line on standard output and a
 * tally by overall state. The totals go to standard error, and the exit status depends on whether
 * every picture is current.
 */
#include "cli/status_command.h"

#include <iostream>

#include "app/gallery_file.h"
#include "app/picture_state_text.h"
#include "cli/app_texts.h"
#include "cli/console.h"
#include "foundation/settings_snapshot.h"
#include "foundation/settings_store.h"
#include "foundation/translation.h"
#include "gallery/gallery.h"
#include "generator/picture_state.h"

namespace lumivo::cli {

ExitStatus RunStatusCommand(const std::string& gallery_file) {
  // A look only: not even the defaults missing from the settings file are written back.
  Profile().WriteDefaults = false;
  GalleryFile file;
  const OpenedGallery opened = file.Open(gallery_file, ReadGalleryDefaults(Profile()));
  // A gallery that cannot be opened is reported as a usage error, before any settings are read.
  if (opened.failure) {
    std::cerr << TerminalText(OpenFailureText(*opened.failure)) << '\n';
    return ExitStatus::Usage;
  }
  SettingsSnapshot settings(Profile());
  const ImagingOptions options = ReadImagingOptions(settings);
  const Gallery& gallery = *opened.gallery;
  // There is one counter per BuildState, indexed by the state's integer value.
  int counts[3] = {0, 0, 0};
  int number = 0;
  for (const Picture* picture : gallery.Images()) {
    const PictureState state = CheckPicture(gallery, *picture, options, BuildMode::Update);
    ++counts[static_cast<int>(state.Overall())];
    std::cout << ++number << '\t' << PictureStateText(state) << '\t' << picture->filename << '\n';
  }
  // Standard output is flushed before the summary goes to standard error, so that on a shared
  // terminal the totals follow the listing.
  std::cout.flush();
  const int current = counts[static_cast<int>(BuildState::Current)];
  std::cerr << WithArgs(Tr("Cli", "%1 Bilder: %2 aktuell, %3 veraltet, %4 noch nicht erzeugt"),
                        {std::to_string(number), std::to_string(current),
                         std::to_string(counts[static_cast<int>(BuildState::Outdated)]),
                         std::to_string(counts[static_cast<int>(BuildState::NotBuilt)])})
            << '\n';
  // A gallery without pictures has 0 == 0 and counts as Success.
  return current == number ? ExitStatus::Success : ExitStatus::NotCurrent;
}

}  // namespace lumivo::cli
