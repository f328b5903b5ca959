#pragma once

#include <string>

#include "cli/exit_status.h"

namespace lumivo::cli {

// What `lumivo-cli --new` is given.
struct NewGalleryRequest {
  std::string gallery_file;    // must not exist yet
  std::string picture_folder;  // read with its subfolders
  std::string dest_folder;     // the web folder the gallery will be built into
  std::string name;            // empty: the picture folder's name
  int per_row = 0;             // 0: the settings' default
  int per_page = -1;           // -1: all thumbnails on one index page; otherwise per page
};

// Writes a new gallery file with every picture of the folder tree, sorted by path, the example
// templates and the settings' defaults. Nothing is written when a check fails or the user
// cancels. Answers the exit status.
ExitStatus RunNewCommand(const NewGalleryRequest& request);

}  // namespace lumivo::cli
