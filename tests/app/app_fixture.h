/*
 * Shared helpers for the app tests: a file writer, a filler that sets every head field of a
 * gallery away from the built-in defaults, a joiner for picture captions, and ScriptedUi, which
 * takes the place of the UI services. ScriptedUi installs itself on construction and clears the
 * installation on destruction. It must therefore outlive the code it watches, and two must not
 * overlap, since the inner one's destructor leaves no UI services at all.
 */
#pragma once

#include <deque>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/ui_services.h"
#include "gallery/gallery.h"

namespace lumivo::test {

// Binary mode with truncation writes exactly the given bytes over any earlier content, with no
// newline translation; a path that cannot be opened silently writes nothing.
inline void WriteText(const std::string& path, std::string_view text) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << text;
}

// A gallery whose every head field differs from the built-in defaults.
inline void MakeUnusualGallery(Gallery& gallery) {
  gallery.gallery_name = "Urlaub 2024";
  gallery.gallery_description = "Zwei Wochen\nam Meer";
  gallery.dest_dir = "/srv/web/urlaub/";
  gallery.dest_index_filename = "start.html";
  gallery.calling_page = "../index.html";
  gallery.afterlast = AfterLast::FirstImage;
  gallery.keepimagesize = true;
  gallery.img_max_width = 1024;
  gallery.img_max_height = 768;
  gallery.img_border = 3;
  gallery.jpeg_quality = 77;
  gallery.jpeg_onlycopy = true;
  gallery.sharpen_images = true;
  gallery.thumb_width = 111;
  gallery.thumb_height = 99;
  gallery.thumb_border = 2;
  gallery.thumbs_horz = 5;
  gallery.thumbs_per_page = 25;
  gallery.sharpen_thumbnails = true;
  gallery.thumbs_jpeg_quality = 55;
  gallery.html_template_index = "/t/index.htm";
  gallery.html_template_page = "/t/page.htm";
  gallery.xhtml = true;
  gallery.thumbtable_starttag = "<table class=\"t\">";
  gallery.thumbtable_endtag = "</table><!-- t -->";
  gallery.thumbrow_starttag = "<tr class=\"r\">";
  gallery.thumbrow_endtag = "</tr><!-- r -->";
  gallery.thumb_cell_html = "<td>##THUMBNAIL##</td>";
  gallery.handle_gridthumbs = false;
  gallery.web_formats = "webp";
  gallery.hidpi = true;
}

// The captions of the gallery's pictures in list order, separated by blanks; "-" for none.
inline std::string Captions(const Gallery& gallery) {
  // Example: captions "A", empty and "B" give "A - B"; a gallery without pictures gives an empty
  // string.
  std::string out;
  for (const Picture* picture : gallery.Images()) {
    if (!out.empty()) out += ' ';
    out += picture->caption.empty() ? std::string("-") : picture->caption;
  }
  return out;
}

// Records every message box and answers questions from a queue (then "No").
class ScriptedUi : public UiServices {
 public:
  ScriptedUi() { SetUiServices(this); }
  ~ScriptedUi() override { SetUiServices(nullptr); }
  ScriptedUi(const ScriptedUi&) = delete;
  ScriptedUi& operator=(const ScriptedUi&) = delete;

  // The four record vectors grow together, so one index gives a message's text, caption, icon and
  // details.
  ButtonCode ShowMessage(std::string_view message, std::string_view caption,
                         MessageFlags flags) override {
    messages.emplace_back(message);
    captions.emplace_back(caption);
    icons.push_back(flags.icon);
    details.emplace_back(flags.details);
    // An Ok-only box never consumes a queued answer; every other box takes the next one, or No
    // when the queue is empty.
    if (flags.buttons == MessageButtons::Ok) return ButtonCode::Ok;
    if (answers.empty()) return ButtonCode::No;
    const ButtonCode answer = answers.front();
    answers.pop_front();
    return answer;
  }
  void ShowCursor(CursorShape) override {}

  // Answers are taken front first, in the order the questions are asked.
  std::deque<ButtonCode> answers;
  std::vector<std::string> messages;
  std::vector<std::string> captions;
  std::vector<MessageIcon> icons;
  std::vector<std::string> details;
};

}  // namespace lumivo::test
