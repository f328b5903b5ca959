/*
 * Tests GalleryToForm and FormToGallery, which copy a gallery's settings into the flat GalleryForm
 * and back. A round trip must reproduce the saved text of the gallery. Text fields are trimmed on
 * the way back, and multi-line fields are LF-only in the form and get the gallery's line ends
 * back. Thumbnail quality -1 stands for "like the pictures", and switching grid thumbnails off
 * drops the mini-thumbnails. The trimming, line-end and control-state checks of the neighbouring
 * tests are repeated here.
 */
#include "app/gallery_form.h"

#include <gtest/gtest.h>

#include "app_fixture.h"
#include "gallery/gallery.h"
#include "imaging/bitmap.h"

namespace lumivo {
namespace {

TEST(GalleryFormTest, EveryFieldGoesToTheFormAndBackUnchanged) {
  Gallery source;
  test::MakeUnusualGallery(source);
  // The expected values are the ones the helper puts into the source gallery.
  const GalleryForm form = GalleryToForm(source);
  EXPECT_EQ(form.gallery_name, "Urlaub 2024");
  EXPECT_EQ(form.gallery_description, "Zwei Wochen\nam Meer");
  EXPECT_EQ(form.dest_dir, "/srv/web/urlaub/");
  EXPECT_EQ(form.dest_index_filename, "start.html");
  EXPECT_EQ(form.calling_page, "../index.html");
  EXPECT_EQ(form.after_last, AfterLast::FirstImage);
  EXPECT_TRUE(form.keep_image_size);
  EXPECT_EQ(form.img_max_width, 1024);
  EXPECT_EQ(form.img_max_height, 768);
  EXPECT_EQ(form.img_border, 3);
  EXPECT_EQ(form.jpeg_quality, 77);
  EXPECT_TRUE(form.jpeg_only_copy);
  EXPECT_TRUE(form.sharpen_images);
  EXPECT_EQ(form.thumb_width, 111);
  EXPECT_EQ(form.thumb_height, 99);
  EXPECT_EQ(form.thumb_border, 2);
  EXPECT_EQ(form.thumbs_horz, 5);
  EXPECT_EQ(form.thumbs_per_page, 25);
  EXPECT_TRUE(form.sharpen_thumbnails);
  EXPECT_FALSE(form.thumb_quality_like_images);
  EXPECT_EQ(form.thumb_jpeg_quality, 55);
  EXPECT_EQ(form.html_template_index, "/t/index.htm");
  EXPECT_EQ(form.html_template_page, "/t/page.htm");
  EXPECT_TRUE(form.xhtml);
  EXPECT_EQ(form.thumbtable_starttag, "<table class=\"t\">");
  EXPECT_EQ(form.thumbtable_endtag, "</table><!-- t -->");
  EXPECT_EQ(form.thumbrow_starttag, "<tr class=\"r\">");
  EXPECT_EQ(form.thumbrow_endtag, "</tr><!-- r -->");
  EXPECT_EQ(form.thumb_cell_html, "<td>##THUMBNAIL##</td>");
  EXPECT_FALSE(form.handle_grid_thumbs);

  Gallery copy;
  FormToGallery(form, copy);
  // Comparing the saved texts covers every stored field at once, including fields not checked one
  // by one above.
  EXPECT_EQ(copy.SaveToText(), source.SaveToText());
}

TEST(GalleryFormTest, TextIsTrimmedOfBlanksAtBothEnds) {
  // Pointers to members let one loop fill all twelve text fields and another check them.
  std::string GalleryForm::*const text_fields[] = {
      &GalleryForm::gallery_name,       &GalleryForm::gallery_description,
      &GalleryForm::dest_dir,           &GalleryForm::dest_index_filename,
      &GalleryForm::calling_page,       &GalleryForm::html_template_index,
      &GalleryForm::html_template_page, &GalleryForm::thumbtable_starttag,
      &GalleryForm::thumbtable_endtag,  &GalleryForm::thumbrow_starttag,
      &GalleryForm::thumbrow_endtag,    &GalleryForm::thumb_cell_html,
  };
  GalleryForm form;
  // Each field gets blanks of each kind at both ends and a double space inside.
  for (std::string GalleryForm::*field : text_fields) form.*field = " \t\r\n a  b \n ";
  Gallery gallery;
  FormToGallery(form, gallery);
  const GalleryForm back = GalleryToForm(gallery);
  // Only the outer blanks go, so the inner double space remains.
  for (std::string GalleryForm::*field : text_fields) EXPECT_EQ(back.*field, "a  b");
}

TEST(GalleryFormTest, TrimmingKeepsCharactersAboveTheBlank) {
  EXPECT_EQ(TrimBlanks("  ä\xc2\xa0"), "ä\xc2\xa0");  // a no-break space is not a blank
  EXPECT_EQ(TrimBlanks(" \t "), "");
  EXPECT_EQ(TrimBlanks(""), "");
}

TEST(GalleryFormTest, MultiLineTextKeepsTheGallerysLineEnds) {
  for (const std::string ends : {"\n", "\r\n"}) {
    Gallery gallery;
    gallery.gallery_description = "eins" + ends + "zwei";
    gallery.thumb_cell_html = "<td>" + ends + "##THUMBNAIL##" + ends + "</td>" + ends;
    GalleryForm form = GalleryToForm(gallery);
    EXPECT_EQ(form.gallery_description, "eins\nzwei");  // as a text edit holds it
    // The trailing line end stays in the form.
    EXPECT_EQ(form.thumb_cell_html, "<td>\n##THUMBNAIL##\n</td>\n");
    form.gallery_description += "\ndrei";
    FormToGallery(form, gallery);
    // The line added in the edit with LF gets the gallery's line end, CRLF in the second round.
    EXPECT_EQ(gallery.gallery_description, "eins" + ends + "zwei" + ends + "drei");
    // The trailing line end is gone after writing back, because trimming removes it before the
    // line ends are restored.
    EXPECT_EQ(gallery.thumb_cell_html, "<td>" + ends + "##THUMBNAIL##" + ends + "</td>");
  }
}

TEST(GalleryFormTest, LineEndsBetweenDocumentAndTextEdit) {
  struct Case {
    std::string stored;
    std::string shown;
    bool crlf;
  };
  const Case cases[] = {
      {"", "", false},
      {"eins", "eins", false},
      {"\r\neins\r\nzwei\r\n", "\neins\nzwei\n", true},
      {"a\rb\r", "a\rb\r", false},  // a lone CR is text
      {"a\r\r\nb", "a\r\nb", true},
      {"a\n\r\nb", "a\n\nb", true},
  };
  for (const Case& c : cases) {
    std::string shown;
    EXPECT_EQ(TakeCrLf(c.stored, shown), c.crlf) << c.stored;
    EXPECT_EQ(shown, c.shown) << c.stored;
  }
  EXPECT_EQ(WithLineEnds("\neins\nzwei\n", true), "\r\neins\r\nzwei\r\n");
  EXPECT_EQ(WithLineEnds("\neins\n", false), "\neins\n");
  // Text without a line end is unchanged even when CRLF is asked for.
  EXPECT_EQ(WithLineEnds("eins", true), "eins");
}

TEST(GalleryFormTest, ThumbnailQualityLikeThePicturesIsMinusOne) {
  Gallery gallery;
  gallery.jpeg_quality = 80;
  gallery.thumbs_jpeg_quality = -1;
  GalleryForm form = GalleryToForm(gallery);
  EXPECT_TRUE(form.thumb_quality_like_images);
  // The stored value is -1, so the form shows the checkbox set and the pictures' quality of 80.
  EXPECT_EQ(form.thumb_jpeg_quality, 80);  // the frame shows the pictures' quality

  form.thumb_jpeg_quality = 40;  // moved, but "Gleich wie bei den Bildern" still checked
  FormToGallery(form, gallery);
  // While the checkbox is set, the moved value 40 is ignored and -1 is stored.
  EXPECT_EQ(gallery.thumbs_jpeg_quality, -1);
  form.thumb_quality_like_images = false;
  FormToGallery(form, gallery);
  // Once the checkbox is cleared, the form's value is stored.
  EXPECT_EQ(gallery.thumbs_jpeg_quality, 40);
}

TEST(GalleryFormTest, EmptyIntegerEditsGiveZero) {
  // The integer edits show nothing for 0 and read an empty text as 0.
  Gallery gallery;
  test::MakeUnusualGallery(gallery);
  GalleryForm form = GalleryToForm(gallery);
  form.img_max_width = form.img_max_height = form.thumb_width = form.thumb_height = 0;
  form.thumbs_horz = form.thumbs_per_page = 0;
  FormToGallery(form, gallery);
  EXPECT_EQ(gallery.img_max_width, 0);
  EXPECT_EQ(gallery.img_max_height, 0);
  EXPECT_EQ(gallery.thumb_width, 0);
  EXPECT_EQ(gallery.thumb_height, 0);
  EXPECT_EQ(gallery.thumbs_horz, 0);
  EXPECT_EQ(gallery.thumbs_per_page, 0);
}

TEST(GalleryFormTest, SwitchingGridThumbnailsOffFreesTheMiniThumbnails) {
  Gallery gallery;
  // The pointer is kept so the picture can be examined after FormToGallery.
  Picture* picture = gallery.AddImage();
  picture->MiniThumbnail = std::make_unique<Bitmap>(4, 3);
  GalleryForm form = GalleryToForm(gallery);
  form.handle_grid_thumbs = false;
  FormToGallery(form, gallery);
  EXPECT_FALSE(gallery.handle_gridthumbs);
  // Turning the option off also frees each picture's mini-thumbnail.
  EXPECT_EQ(picture->MiniThumbnail, nullptr);
}

TEST(ControlStatesTest, EnablingRulesOfTheFormAndThePictureSelection) {
  struct Case {
    int count;
    std::vector<int> rows;
    bool up, down, top, bottom, remove, preview, sort;
  };
  const Case cases[] = {
      {0, {}, false, false, false, false, false, false, false},
      {1, {0}, false, false, false, false, true, true, false},
      {3, {}, false, false, false, false, false, false, true},
      {3, {0}, false, true, false, true, true, true, true},
      {3, {2}, true, false, true, false, true, true, true},
      {3, {1}, true, true, true, true, true, true, true},
      {4, {0, 3}, false, false, false, false, true, false, true},
      {4, {1, 2}, true, true, true, true, true, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.count << " pictures, " << c.rows.size() << " selected");
    const ControlStates states = ComputeControlStates(false, "", false, {c.count, c.rows});
    EXPECT_EQ(states.move_up, c.up);
    EXPECT_EQ(states.move_down, c.down);
    EXPECT_EQ(states.move_top, c.top);
    EXPECT_EQ(states.move_bottom, c.bottom);
    EXPECT_EQ(states.delete_and_reload, c.remove);
    EXPECT_EQ(states.preview, c.preview);
    EXPECT_EQ(states.sort_button, c.sort);
    EXPECT_EQ(states.picture_count, c.count);
    EXPECT_EQ(states.selected_count, static_cast<int>(c.rows.size()));
  }
  const ControlStates form_states = ComputeControlStates(true, "/srv", true, {});
  EXPECT_TRUE(form_states.max_size_enabled);
  EXPECT_TRUE(form_states.explore_enabled);
  EXPECT_TRUE(form_states.thumb_quality_enabled);
  const ControlStates off = ComputeControlStates(false, "", false, {});
  EXPECT_FALSE(off.max_size_enabled);
  EXPECT_FALSE(off.explore_enabled);
  EXPECT_FALSE(off.thumb_quality_enabled);
}

}  // namespace
}  // namespace lumivo
