// Expands arbitrary templates on a small gallery whose texts also come from the input, and checks
// that expansion ends, stays within its replacement budget and never touches text that holds no
// "##". Input: template, caption, description and thumbnail cell, separated by NUL bytes.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/foundation_init.h"
#include "foundation/settings_store.h"
#include "gallery/gallery.h"
#include "generator/build_run.h"

namespace {

void Check(bool condition) {
  if (!condition) __builtin_trap();
}

std::vector<std::string> Fields(std::string_view input, std::size_t count) {
  std::vector<std::string> fields;
  while (fields.size() + 1 < count) {
    const std::size_t nul = input.find('\0');
    if (nul == std::string_view::npos) break;
    fields.emplace_back(input.substr(0, nul));
    input.remove_prefix(nul + 1);
  }
  fields.emplace_back(input);
  fields.resize(count);
  return fields;
}

lumivo::Gallery& FuzzGallery() {
  static lumivo::TemporaryProfile profile;
  static lumivo::Gallery* gallery = [] {
    lumivo::Profile().WriteDefaults = false;
    auto* g = new lumivo::Gallery;
    g->thumbs_per_page = 2;
    g->thumbs_horz = 2;
    g->thumbs_dest_dir = "thumbs";
    g->thumbs_url_prefix = "th";
    for (int i = 1; i <= 5; ++i) {
      lumivo::Picture* picture = g->AddImage();
      picture->dest_page_filename = "page-" + std::to_string(i) + ".htm";
      picture->last_thumb_filename = "t" + std::to_string(i) + ".jpg";
      picture->last_image_width = 100 * i;
      picture->guid = "{G}";
    }
    return g;
  }();
  return *gallery;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::vector<std::string> fields =
      Fields(std::string_view(reinterpret_cast<const char*>(data), size), 4);
  lumivo::Gallery& gallery = FuzzGallery();
  lumivo::Picture* picture = gallery.ImageAt(1);
  picture->caption = fields[1];
  picture->description = fields[2];
  gallery.thumb_cell_html = fields[3];
  gallery.thumbtable_starttag = fields[1];

  lumivo::BuildRun maker(gallery);
  maker.PageCount = 3;
  // Small enough that runaway inputs end quickly, large enough for many nested tables.
  maker.MaxReplacementBytes = std::size_t(1) << 20;
  for (const int page : {0, 1, 3}) {
    std::string text = fields[0];
    maker.ExpandTemplate(text, page == 0 ? picture : nullptr, page);
    Check(text.size() <= fields[0].size() + maker.MaxReplacementBytes);
    if (fields[0].find("##") == std::string::npos) Check(text == fields[0]);
  }
  return 0;
}
