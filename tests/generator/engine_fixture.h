#pragma once

#include <gtest/gtest.h>

#include <QLocale>
#include <string>

#include "foundation/foundation_init.h"
#include "foundation/settings_store.h"
#include "foundation/text_helpers.h"
#include "gallery/gallery.h"
#include "generator/build_run.h"

namespace lumivo {

// Makes `name` the user's locale for the lifetime of the object.
class ScopedDefaultLocale {
 public:
  explicit ScopedDefaultLocale(const char* name) { QLocale::setDefault(QLocale(name)); }
  ~ScopedDefaultLocale() { QLocale::setDefault(previous_); }
  ScopedDefaultLocale(const ScopedDefaultLocale&) = delete;
  ScopedDefaultLocale& operator=(const ScopedDefaultLocale&) = delete;

 private:
  QLocale previous_;
};

// A small gallery in a German locale, with pictures whose build records look like those of a
// finished build: picture n has the page "page-000n.htm", the picture "picture-000n.jpg"
// (700 x 466, 123456 bytes, from a 3000 x 2000 original) and the thumbnail "thumbnail-000n.jpg"
// (150 x 100), caption "Bild n" and alt text "Alt n".
class EngineTest : public ::testing::Test {
 protected:
  // One settings file per test suite, read only: every new gallery would otherwise write its
  // defaults back to it, one synced file replacement per setting.
  static void SetUpTestSuite() {
    profile_ = new TemporaryProfile;
    Profile().WriteDefaults = false;
  }
  static void TearDownTestSuite() {
    delete profile_;
    profile_ = nullptr;
  }

  EngineTest() {
    gallery.gallery_name = "Hafen & Meer";
    gallery.dest_index_filename = "index.htm";
    gallery.thumbs_dest_dir = "/srv/galerie/thumbs";
    gallery.thumbs_url_prefix = "thumbs";
    gallery.img_dest_dir = "/srv/galerie/bilder";
    gallery.img_url_prefix = "./bilder";
    gallery.jpeg_quality = 80;
    gallery.img_border = 0;
    gallery.thumb_border = 1;
    gallery.thumbs_per_page = 0;
    gallery.thumbs_horz = 3;
    gallery.xhtml = false;
  }

  Picture* AddPicture() {
    Picture* picture = gallery.AddImage();
    const std::string n = std::to_string(gallery.Count());
    const std::string nnnn = ZeroPadded(gallery.Count(), 4);
    picture->caption = "Bild " + n;
    picture->alt_text = "Alt " + n;
    picture->dest_page_filename = "page-" + nnnn + ".htm";
    picture->last_image_filename = "picture-" + nnnn + ".jpg";
    picture->last_thumb_filename = "thumbnail-" + nnnn + ".jpg";
    picture->last_image_width = 700;
    picture->last_image_height = 466;
    picture->last_image_filesize = 123456;
    picture->last_thumb_width = 150;
    picture->last_thumb_height = 100;
    picture->original_width = 3000;
    picture->original_height = 2000;
    return picture;
  }

  void AddPictures(int count) {
    for (int i = 0; i < count; ++i) AddPicture();
  }

  std::string Expand(std::string text, Picture* picture = nullptr, int page_no = 0) {
    maker.ExpandTemplate(text, picture, page_no);
    return text;
  }

  static inline TemporaryProfile* profile_ = nullptr;
  ScopedDefaultLocale locale_{"de_DE"};
  Gallery gallery;
  BuildRun maker{gallery};
};

// One template and what it expands to.
struct ExpandCase {
  const char* text;
  const char* expected;
};

}  // namespace lumivo
