/*
 * Tests how a Gallery's five path fields map to the path-settings form and back. Reading derives a
 * place for the thumbnails and the images from whether the folder fields are empty or hold the
 * ":=thumbs" marker in any letter case. Writing trims the fields, empties the folders of places
 * that follow another place, writes the marker in upper case and adds a slash only to a non-empty
 * thumbnails URL path. Further tests cover the order of the validation checks and where the folder
 * choosers start. SetPaths and PathsOf use one fixed field order, so the cases can be written as
 * arrays.
 */
#include "app/path_settings.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <array>

#include "foundation/file_helpers.h"
#include "gallery/gallery.h"

namespace lumivo {
namespace {

// The five path fields in their order: dest-dir, thumbs-dest-dir, thumbs-url-prefix,
// img-dest-dir, img-url-prefix.
using Paths = std::array<std::string, 5>;

void SetPaths(Gallery& gallery, const Paths& paths) {
  gallery.dest_dir = paths[0];
  gallery.thumbs_dest_dir = paths[1];
  gallery.thumbs_url_prefix = paths[2];
  gallery.img_dest_dir = paths[3];
  gallery.img_url_prefix = paths[4];
}

Paths PathsOf(const Gallery& gallery) {
  return {gallery.dest_dir, gallery.thumbs_dest_dir, gallery.thumbs_url_prefix,
          gallery.img_dest_dir, gallery.img_url_prefix};
}

// An empty thumbs folder means LikeHtml. The marker in any case means LikeThumbs, and the images
// folder edit then shows empty. Any other text means Own and is shown as it is. URL paths pass
// through untouched, "b" without its slash.
TEST(PathSettingsTest, OpeningSelectsThePlacesFromTheFields) {
  const struct {
    std::string thumbs_dir;
    std::string img_dir;
    ThumbsPlace thumbs;
    ImagesPlace images;
    std::string images_field;
  } cases[] = {
      {"", "", ThumbsPlace::LikeHtml, ImagesPlace::LikeHtml, ""},
      {"/web/t/", ":=thumbs", ThumbsPlace::Own, ImagesPlace::LikeThumbs, ""},
      {"", ":=THUMBS", ThumbsPlace::LikeHtml, ImagesPlace::LikeThumbs, ""},
      {"/web/t/", "/web/b/", ThumbsPlace::Own, ImagesPlace::Own, "/web/b/"},
  };
  for (const auto& c : cases) {
    Gallery gallery;
    SetPaths(gallery, {"/web/", c.thumbs_dir, "t/", c.img_dir, "b"});
    const PathForm form = GalleryToPathForm(gallery);
    SCOPED_TRACE(c.thumbs_dir + "|" + c.img_dir);
    EXPECT_EQ(form.dest_dir, "/web/");
    EXPECT_EQ(form.thumbs_place, c.thumbs);
    EXPECT_EQ(form.thumbs_dest_dir, c.thumbs_dir);
    EXPECT_EQ(form.thumbs_path, "t/");
    EXPECT_EQ(form.images_place, c.images);
    EXPECT_EQ(form.images_dest_dir, c.images_field);
    EXPECT_EQ(form.images_path, "b");
    const PathControlStates states = ComputePathStates(form);
    // The folder and URL edits of a place are enabled exactly when that place is Own.
    EXPECT_EQ(states.thumbs_fields_enabled, c.thumbs == ThumbsPlace::Own);
    EXPECT_EQ(states.images_fields_enabled, c.images == ImagesPlace::Own);
  }
}

TEST(PathSettingsTest, ConfirmingWritesTheFiveFields) {
  struct Case {
    const char* name;
    PathForm form;
    Paths want;
  };
  const Case cases[] = {
      {"like the HTML files: folders emptied, URL paths kept, only the thumbnails' gets a slash",
       {" /web/ ", ThumbsPlace::LikeHtml, "/web/t/", " thumbs ", ImagesPlace::LikeHtml, "/x/",
        " img "},
       Paths{"/web/", "", "thumbs/", "", "img"}},
      {"pictures beside the thumbnails",
       {"/web/", ThumbsPlace::Own, " /web/t ", "http://h/t/", ImagesPlace::LikeThumbs, "", ""},
       Paths{"/web/", "/web/t", "http://h/t/", ":=THUMBS", ""}},
      {"own folders",
       {"/web/", ThumbsPlace::Own, "/t/", "t", ImagesPlace::Own, " /b/ ", "b/"},
       Paths{"/web/", "/t/", "t/", "/b/", "b/"}},
      {"an empty thumbnails' path stays empty",
       {"", ThumbsPlace::LikeHtml, "", "", ImagesPlace::LikeHtml, "", ""},
       Paths{"", "", "", "", ""}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Gallery gallery;
    // Every field starts as "alt", so each of the five is shown to be overwritten, while
    // gallery_name shows that nothing else is.
    SetPaths(gallery, {"alt", "alt", "alt", "alt", "alt"});
    gallery.gallery_name = "bleibt";
    PathFormToGallery(c.form, gallery);
    EXPECT_EQ(PathsOf(gallery), c.want);
    EXPECT_EQ(gallery.gallery_name, "bleibt");
  }
}

TEST(PathSettingsTest, OpeningAndConfirmingKeepsTheMarker) {
  Gallery gallery;
  SetPaths(gallery, {"/web/", "/web/t/", "t/", ":=thumbs", "b/"});
  // A round trip turns the lower-case marker into ":=THUMBS" and keeps the thumbnails folder.
  PathFormToGallery(GalleryToPathForm(gallery), gallery);
  EXPECT_EQ(gallery.img_dest_dir, ":=THUMBS");
  EXPECT_EQ(gallery.thumbs_dest_dir, "/web/t/");
}

TEST(PathSettingsTest, TheFourChecksInTheirOrder) {
  const PathForm complete{"", ThumbsPlace::Own, "/t/", "t/", ImagesPlace::Own, "/b/", "b/"};
  // A form with every Own field filled passes.
  EXPECT_FALSE(CheckPathForm(complete));
  const struct {
    PathForm form;
    const char* message;
    PathField field;
  } cases[] = {
      {{"", ThumbsPlace::Own, "", "", ImagesPlace::Own, "", ""},
       "Bitte geben Sie das Ziel-Verzeichnis für die Thumbnails an.",
       PathField::ThumbsDestDir},
      {{"", ThumbsPlace::Own, "/t/", "", ImagesPlace::Own, "", ""},
       "Bitte geben Sie den URL-Pfad für die Thumbnails an.",
       PathField::ThumbsPath},
      {{"", ThumbsPlace::Own, "/t/", "t/", ImagesPlace::Own, "", ""},
       "Bitte geben Sie das Ziel-Verzeichnis für die Bilder an.",
       PathField::ImagesDestDir},
      {{"", ThumbsPlace::LikeHtml, "", "", ImagesPlace::Own, "/b/", ""},
       "Bitte geben Sie den URL-Pfad für die Bilder an.",
       PathField::ImagesPath},
  };
  for (const auto& c : cases) {
    const std::optional<PathProblem> problem = CheckPathForm(c.form);
    ASSERT_TRUE(problem) << c.message;
    EXPECT_EQ(problem->message, c.message);
    EXPECT_EQ(problem->field, c.field);
  }
  // Empty fields of a place that is not "own" are not checked.
  EXPECT_FALSE(CheckPathForm({"", ThumbsPlace::LikeHtml, "", "", ImagesPlace::LikeThumbs, "", ""}));
}

TEST(PathSettingsTest, ChoosersStartInTheFieldThenTheFallbackThenTheHomeFolder) {
  QTemporaryDir dir;
  const std::string existing = dir.path().toStdString();
  const std::string missing = existing + "/fehlt";
  // The field is used if it is an existing folder, then the fallback, and then the home folder. An
  // empty string is never an existing folder.
  EXPECT_EQ(ChooserStartFolder(existing, "/"), existing);
  EXPECT_EQ(ChooserStartFolder(missing, existing), existing);
  EXPECT_EQ(ChooserStartFolder("", existing), existing);
  EXPECT_EQ(ChooserStartFolder(missing, missing), HomeFolder());
  EXPECT_EQ(ChooserStartFolder("", ""), HomeFolder());
  EXPECT_TRUE(IsExistingFolder(existing));
  EXPECT_FALSE(IsExistingFolder(missing));
  EXPECT_FALSE(IsExistingFolder(""));
}

}  // namespace
}  // namespace lumivo
