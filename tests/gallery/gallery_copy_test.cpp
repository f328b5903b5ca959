#include "gallery/gallery_copy.h"

#include <memory>

#include "app/app_fixture.h"
#include "gallery/picture.h"
#include "gallery_fixture.h"

namespace lumivo {
namespace {

using testing::GalleryTest;

// Every field of the copy is the original's: the two gallery files are the same bytes. The
// mini-thumbnails stay behind, and the copy's pictures are its own.
TEST_F(GalleryTest, ACopyHoldsEveryFieldButNoMiniThumbnail) {
  Gallery& original = NewGallery();
  test::MakeUnusualGallery(original);
  original.nc_images = {"img_", NameMiddle::Original, "_x"};
  original.nc_leadingzeros = false;
  original.last_img_dir = "/fotos/";
  for (int i = 0; i < 3; ++i) {
    Picture* p = original.AddImage();
    p->filename = "/fotos/b" + std::to_string(i) + ".jpg";
    p->caption = "Bild " + std::to_string(i);
    p->description = "Zeile 1\r\nZeile 2";
    p->date = "2024-05-0" + std::to_string(i + 1);
    p->image_id = "id" + std::to_string(i);
    p->technicals = "f/8";
    p->alt_text = "alt";
    p->guid = "{G" + std::to_string(i) + "}";
    p->rotate = 90 * i;
    p->img_size_type = ImageSizeType::Specify;
    p->img_size_maxwidth = 300 + i;
    p->img_size_maxheight = 200 + i;
    p->img_jpeg_type = ImageJpegType::Specify;
    p->img_jpeg_quality = 60 + i;
    p->dest_thumb_filename = "t" + std::to_string(i) + ".jpg";
    p->dest_img_filename = "i" + std::to_string(i) + ".jpg";
    p->dest_page_filename = "p" + std::to_string(i) + ".html";
    p->original_width = 4000 + i;
    p->original_height = 3000 + i;
    p->last_image_filename = "li" + std::to_string(i);
    p->last_thumb_filename = "lt" + std::to_string(i);
    p->last_page_filename = "lp" + std::to_string(i);
    p->last_thumb_width = 150;
    p->last_thumb_height = 100 + i;
    p->last_image_width = 800;
    p->last_image_height = 600 + i;
    p->last_image_filesize = 123456 + i;
    p->last_image_fingerprint = {11 + i, 22 + i, "hash", "a-b-c"};
    p->last_thumb_fingerprint = {33 + i, 44 + i, "", "d-e-f"};
  }
  const std::string text = original.SaveToText();
  original.ImageAt(1)->MiniThumbnail = std::make_unique<Bitmap>(4, 3);

  const std::unique_ptr<Gallery> copy = CopyWithoutMiniThumbnails(original);
  EXPECT_EQ(copy->SaveToText(), text);
  ASSERT_EQ(copy->Count(), 3);
  for (int i = 0; i < 3; ++i) {
    const Picture& copied = *copy->ImageAt(i);
    EXPECT_EQ(copied.gallery, copy.get());
    EXPECT_EQ(copy->IndexOf(&copied), i);
    EXPECT_EQ(copied.MiniThumbnail, nullptr);
    // Kept in memory only, and what a thumbnail's settings digest is made with.
    EXPECT_EQ(copied.original_width, 4000 + i);
    EXPECT_EQ(copied.original_height, 3000 + i);
  }
  EXPECT_NE(original.ImageAt(1)->MiniThumbnail, nullptr);

  // Later edits of the original do not reach the copy.
  original.ImageAt(0)->rotate = 270;
  original.thumb_width = 1;
  EXPECT_EQ(copy->ImageAt(0)->rotate, 0);
  EXPECT_EQ(copy->thumb_width, 111);
}

}  // namespace
}  // namespace lumivo
