#pragma once

#include <cstdint>
#include <string>

#include "gallery/gallery_types.h"

namespace lumivo {

class SettingsStore;

// The head fields a new gallery starts with, and which a gallery file leaves as they are where
// it has no element. The member initialisers are the built-in defaults; a user's own come from
// the settings through ReadGalleryDefaults.
struct GalleryDefaults {
  std::int32_t thumbs_horz = 3;
  std::int32_t thumb_width = 150;
  std::int32_t thumb_height = 150;
  std::int32_t thumbs_per_page = 0;
  bool keepimagesize = false;
  std::int32_t img_max_width = 700;
  std::int32_t img_max_height = 550;
  std::int32_t jpeg_quality = 80;
  std::int32_t thumbs_jpeg_quality = -1;
  std::string dest_index_filename = "index.htm";
  bool xhtml = false;
  std::string thumbtable_starttag = "<table>";
  std::string thumbtable_endtag = "</table>";
  std::string thumbrow_starttag = "<tr>";
  std::string thumbrow_endtag = "</tr>";
  std::string thumb_cell_html = DefaultThumbCellHtml();
  NameConvention nc_indexpages{"index-", NameMiddle::PosNo, ""};
  NameConvention nc_thumbnails{"thumbnail-", NameMiddle::PosNo, ""};
  NameConvention nc_imgpages{"page-", NameMiddle::PosNo, ""};
  NameConvention nc_images{"picture-", NameMiddle::PosNo, ""};
  bool nc_leadingzeros = true;
  bool nc_alllowercase = true;

  // The cell HTML of the thumbnail table, one line per CR LF.
  static std::string DefaultThumbCellHtml();
};

// The user's defaults from the sections "Defaults", "Thumbs" and "Naming Convention Defaults",
// read with one read of the settings file. Defaults missing from the file are written back with
// one write, so the user finds every setting there; that write may throw IniWriteError.
GalleryDefaults ReadGalleryDefaults(SettingsStore& settings);

}  // namespace lumivo
