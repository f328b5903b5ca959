// What page expansion costs: an index page whose thumbnail table holds every picture (the largest
// page a gallery makes), a typical picture page, and a caption that refers to itself.
#include <benchmark/benchmark.h>

#include <string>

#include "foundation/foundation_init.h"
#include "foundation/text_helpers.h"
#include "gallery/gallery.h"
#include "generator/build_run.h"

namespace {

// The thumbnail table is expanded in place of ##THUMBS##. The other tokens are fields that belong
// to the whole gallery.
constexpr const char* kIndexTemplate =
    "<!DOCTYPE html>\r\n<html lang=\"de\"><head><title>##GALLERYNAME##</title></head>\r\n"
    "<body><h1>##GALLERYNAME##</h1>\r\n<p>##GALLERYDESCRIPTION##</p>\r\n##THUMBS##\r\n"
    "<p>##IMGCOUNT## Bilder, erstellt am ##CREATIONDATE##</p></body></html>";

// Covers link tokens with text, none and class attributes, CALC tokens with defaults, and the
// neighbouring thumbnails, all of which depend on the current picture's position.
constexpr const char* kPageTemplate =
    "<!DOCTYPE html>\r\n<html lang=\"de\"><head><title>##CAPTION## - ##GALLERYNAME##</title>"
    "</head>\r\n<body><nav>##BACKLINK text=\"zur&uuml;ck\" none=\"&nbsp;\"## "
    "<a href=\"##OVERVIEW##\">&Uuml;bersicht</a> ##NEXTLINK text=\"weiter\" "
    "class=\"nav\"##</nav>\r\n"
    "##IMAGE##\r\n<h1>##CAPTION##</h1>\r\n<p>##DESCRIPTION##</p>\r\n<dl><dt>Belichtung</dt>"
    "<dd>##CALC-EXPOSURETIME default=\"-\"##</dd><dt>Blende</dt><dd>##CALC-FNUMBER default=\"-\"##"
    "</dd></dl>\r\n<p>Bild ##IMGINDEX## von ##IMGCOUNT##, ##IMGWIDTH## &times; ##IMGHEIGHT##, "
    "##IMGSIZE##</p>##NEXTTHUMB## ##PREVTHUMB##</body></html>";

// Installed as the gallery's thumb_cell_html and expanded once for every picture in the index
// table.
constexpr const char* kCell =
    "<td><a href=\"##IMGURL##\"><img src=\"##THUMBURL##\" alt=\"##IMGALTTEXT##\" "
    "width=\"##THUMBWIDTH##\" height=\"##THUMBHEIGHT##\" loading=\"lazy\"></a><br>##CAPTION##"
    "</td>\r\n";

class Fixture {
 public:
  // Fills in captions and descriptions with UTF-8 text and CRLF line breaks, plus ready-made file
  // names and sizes for each picture. Pages then expand as they would after a build, with no image
  // files on disk.
  explicit Fixture(int pictures) {
    gallery.gallery_name = "Sommer am Hafen & Meer";
    gallery.gallery_description = "Fotos vom Hafen\r\nund vom Meer";
    // A value of 0 here, together with PageCount 1 in the benchmark, is how the whole gallery
    // lands on one index page.
    gallery.thumbs_per_page = 0;
    gallery.thumbs_horz = 4;
    gallery.thumb_cell_html = kCell;
    gallery.thumbs_dest_dir = "thumbs";
    gallery.thumbs_url_prefix = "thumbs";
    for (int i = 1; i <= pictures; ++i) {
      lumivo::Picture* picture = gallery.AddImage();
      const std::string n = lumivo::ZeroPadded(i, 4);
      picture->caption = "Am Hafen von Gr\xC3\xB6mitz, Bild " + std::to_string(i);
      picture->description =
          "Abendlicht\r\n\xE2\x80\x9C"
          "Boote\xE2\x80\x9D am Kai";
      picture->dest_page_filename = "page-" + n + ".htm";
      picture->last_image_filename = "picture-" + n + ".jpg";
      picture->last_thumb_filename = "thumbnail-" + n + ".jpg";
      picture->last_thumb_width = 150;
      picture->last_thumb_height = 100;
      picture->last_image_width = 700;
      picture->last_image_height = 466;
    }
  }

  // Declared before the gallery, so the profile is constructed first and destroyed last.
  lumivo::TemporaryProfile profile;
  lumivo::Gallery gallery;
};

void BM_IndexPageWithAllThumbnails(benchmark::State& state) {
  Fixture fixture(int(state.range(0)));
  lumivo::BuildRun maker(fixture.gallery);
  maker.PageCount = 1;
  std::size_t bytes = 0;
  for (auto _ : state) {
    // The template is copied fresh on each iteration because ExpandTemplate rewrites the text in
    // place.
    std::string text = kIndexTemplate;
    maker.ExpandTemplate(text, nullptr, 1);
    // Keeps the size of the last expansion for page_bytes, so the growth from 100 to 2000 pictures
    // shows in the report.
    bytes = text.size();
    benchmark::DoNotOptimize(text.data());
  }
  state.counters["page_bytes"] = double(bytes);
  // Items are pictures, so the rate reads as thumbnail cells per second.
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_IndexPageWithAllThumbnails)->Arg(100)->Arg(2000);

void BM_PicturePage(benchmark::State& state) {
  Fixture fixture(100);
  lumivo::BuildRun maker(fixture.gallery);
  maker.PageCount = 1;
  // Picture 50 of 100 lies in the middle, so the back and next links and both neighbouring
  // thumbnails have a picture to refer to.
  lumivo::Picture* picture = fixture.gallery.ImageAt(50);
  for (auto _ : state) {
    std::string text = kPageTemplate;
    maker.ExpandTemplate(text, picture, 0);
    benchmark::DoNotOptimize(text.data());
  }
}
BENCHMARK(BM_PicturePage);

// A caption that names itself twice doubles on every level until the depth bound ends it.
void BM_SelfReferringCaption(benchmark::State& state) {
  Fixture fixture(1);
  lumivo::BuildRun maker(fixture.gallery);
  lumivo::Picture* picture = fixture.gallery.ImageAt(0);
  // Set once, outside the loop. Each iteration starts again from the short text, so every run
  // expands to the same depth.
  picture->caption = "##CAPTION####CAPTION##";
  for (auto _ : state) {
    std::string text = "<p>##CAPTION##</p>";
    maker.ExpandTemplate(text, picture, 0);
    benchmark::DoNotOptimize(text.data());
  }
}
BENCHMARK(BM_SelfReferringCaption)->Unit(benchmark::kMillisecond);

}  // namespace
