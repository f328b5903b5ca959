/*
 * Checks how a gallery takes its defaults from the settings file, derives folders and URLs, splits
 * pictures into pages, checks build records and keeps per-picture state. Each test gets its
 * gallery from the fixture's NewGallery, which reads the head defaults from the fresh profile
 * while constructing it. The test then sets public fields directly and asserts on the derived
 * getters. Only the first test turns on the write-back of defaults, so only it expects the
 * settings file to be filled. Tests that check whether files exist work inside the fixture's
 * temporary folder.
 */
#include "gallery/gallery.h"

#include <QDir>
#include <QFile>
#include <QString>
#include <fstream>

#include "foundation/file_helpers.h"
#include "foundation/settings_store.h"
#include "gallery_fixture.h"

namespace lumivo {
namespace {

using testing::GalleryTest;

// Writes one byte so the file exists; HasBuildRecords only checks that the recorded files are
// present.
void Touch(const std::string& path) { std::ofstream(path) << "x"; }

TEST_F(GalleryTest, DefaultsWithoutSettingsFileAndTheirWriteBack) {
  // Set before NewGallery, because the defaults are read and written back while the gallery is
  // built; the fixture's SetUp turns this off for every other test.
  Profile().WriteDefaults = true;
  Gallery& g = NewGallery();
  EXPECT_EQ(g.thumbs_horz, 3);
  EXPECT_EQ(g.thumb_width, 150);
  EXPECT_EQ(g.thumb_height, 150);
  // Zero per page puts every picture on page 1, as PagesOfPictures shows.
  EXPECT_EQ(g.thumbs_per_page, 0);
  EXPECT_FALSE(g.keepimagesize);
  EXPECT_EQ(g.img_max_width, 700);
  EXPECT_EQ(g.img_max_height, 550);
  EXPECT_EQ(g.jpeg_quality, 80);
  EXPECT_EQ(g.thumbs_jpeg_quality, -1);
  EXPECT_EQ(g.dest_index_filename, "index.htm");
  EXPECT_FALSE(g.xhtml);
  EXPECT_TRUE(g.handle_gridthumbs);
  EXPECT_TRUE(g.nc_leadingzeros);
  EXPECT_TRUE(g.nc_alllowercase);
  EXPECT_EQ(g.thumbtable_starttag, "<table>");
  EXPECT_EQ(g.thumbrow_endtag, "</tr>");
  // The cell HTML is kept as one text with CRLF line ends; in the settings file it is stored line
  // by line, as checked below.
  EXPECT_EQ(g.thumb_cell_html,
            "<td align=\"left\" valign=\"top\">\r\n"
            "  <a href=\"##IMGURL##\" title=\"Bild ##IMGINDEX##\">\r\n"
            "    <img src=\"##THUMBURL##\" alt=\"##IMGALTTEXT##\" border=\"##THUMBBORDER##\"\r\n"
            "     width=\"##THUMBWIDTH##\" height=\"##THUMBHEIGHT##\"></a>\r\n"
            "</td>\r\n");
  EXPECT_EQ(g.nc_indexpages, (NameConvention{"index-", NameMiddle::PosNo, ""}));
  EXPECT_EQ(g.nc_thumbnails, (NameConvention{"thumbnail-", NameMiddle::PosNo, ""}));
  EXPECT_EQ(g.nc_imgpages, (NameConvention{"page-", NameMiddle::PosNo, ""}));
  EXPECT_EQ(g.nc_images, (NameConvention{"picture-", NameMiddle::PosNo, ""}));
  EXPECT_EQ(g.afterlast, AfterLast::Overview);
  EXPECT_TRUE(g.IsEmpty());

  // Reading wrote every default back, so the settings file lists them.
  SettingsStore& profile = Profile();
  // Values come back as text, and the empty fallback makes a missing key fail the comparison.
  EXPECT_EQ(profile.ReadString("Defaults", "Default Thumb Width", ""), "150");
  EXPECT_EQ(profile.ReadString("Naming Convention Defaults", "Default Image Prefix", "?"),
            "picture-");
  // The Thumbs section holds the cell HTML as a list: Count is its number of lines (5 here), and
  // the numbered keys hold each line without its CRLF, so key 2 is the second line.
  EXPECT_EQ(profile.ReadString("Thumbs", "Count", ""), "5");
  EXPECT_EQ(profile.ReadString("Thumbs", "2", ""),
            "  <a href=\"##IMGURL##\" title=\"Bild ##IMGINDEX##\">");
}

TEST_F(GalleryTest, DefaultsComeFromSettings) {
  SettingsStore& profile = Profile();
  // Written before NewGallery so the constructor reads them; keys left out keep their built-in
  // values, so the image prefix stays "picture-".
  profile.WriteString("Defaults", "Default Thumb Width", "200");
  profile.WriteString("Defaults", "XHTML", "1");
  // The spaces around the text do not matter, because the middle is read through MiddleFromText,
  // which trims and ignores case.
  profile.WriteString("Naming Convention Defaults", "Default Image Middle", " Original ");
  profile.WriteString("Naming Convention Defaults", "Default Image Postfix", "-web");
  // Read back, the three list entries become one text, each followed by CRLF.
  profile.PutList("Thumbs", {"<td>", "##THUMB##", "</td>"}, true, false);
  Gallery& g = NewGallery();
  EXPECT_EQ(g.thumb_width, 200);
  EXPECT_TRUE(g.xhtml);
  EXPECT_EQ(g.nc_images, (NameConvention{"picture-", NameMiddle::Original, "-web"}));
  EXPECT_EQ(g.thumb_cell_html, "<td>\r\n##THUMB##\r\n</td>\r\n");
}

// Conversions trim whitespace and ignore case, and unknown or empty text gives the first value:
// "first" gives Overview and "" gives PosNo. "onlycopy" gives LikeHeader for the size type,
// because only the JPEG type has OnlyCopy. The loops check that each Name function gives text its
// FromText reads back.
TEST(GalleryEnums, TextConversions) {
  EXPECT_EQ(AfterLastFromText("  FirstImg "), AfterLast::FirstImage);
  EXPECT_EQ(AfterLastFromText("first"), AfterLast::Overview);
  EXPECT_EQ(ImgSizeTypeFromText("SPECIFY"), ImageSizeType::Specify);
  EXPECT_EQ(ImgSizeTypeFromText("unchanged"), ImageSizeType::Unchanged);
  EXPECT_EQ(ImgSizeTypeFromText("onlycopy"), ImageSizeType::LikeHeader);
  EXPECT_EQ(ImgJpegTypeFromText("\tOnlyCopy"), ImageJpegType::OnlyCopy);
  EXPECT_EQ(MiddleFromText("ORIGINAL"), NameMiddle::Original);
  EXPECT_EQ(MiddleFromText(""), NameMiddle::PosNo);
  for (auto v : {ImageSizeType::LikeHeader, ImageSizeType::Unchanged, ImageSizeType::Specify}) {
    EXPECT_EQ(ImgSizeTypeFromText(ImgSizeTypeName(v)), v);
  }
  for (auto v : {ImageJpegType::LikeHeader, ImageJpegType::OnlyCopy, ImageJpegType::Specify}) {
    EXPECT_EQ(ImgJpegTypeFromText(ImgJpegTypeName(v)), v);
  }
  // The Fill functions replace the whole list, so the stale entry is dropped and each display name
  // is paired with its enum value.
  NamedValueList list{{"alt", 9}};
  FillAfterLastNames(list);
  EXPECT_EQ(list, (NamedValueList{{"Zur Übersicht", 0}, {"Zum ersten Bild", 1}}));
  FillMiddleNames(list);
  EXPECT_EQ(list, (NamedValueList{{"Lfd. Nr.", 0}, {"Original-Name", 1}}));
}

// Five inputs (destination, thumbnail folder and URL prefix, image folder and URL prefix), then
// the five expected results.
struct FolderCase {
  const char* dest;
  const char* thumbs;
  const char* thumbs_url;
  const char* img;
  const char* img_url;
  const char *dest_dir, *thumbs_dir, *images_dir, *thumbs_url_result, *images_url_result;
};

TEST_F(GalleryTest, DerivedFoldersAndUrls) {
  // Folders always end in a slash, and an empty destination becomes "/". An empty thumbnail folder
  // falls back to the destination and drops its URL prefix, so the first case gives "" in place of
  // "th". The image marker makes images share the thumbnail folder and URL, e.g. "/t/" and "th/".
  const FolderCase cases[] = {
      {"/web", "", "th", "", "im", "/web/", "/web/", "/web/", "", ""},
      {"/web/", "/web/th", "th", "/web/im/", "im/", "/web/", "/web/th/", "/web/im/", "th/", "im/"},
      // The marker in any case follows the thumbnails, and falls back to dest-dir.
      {"/web", "", "th", ":=thumbs", "im", "/web/", "/web/", "/web/", "", ""},
      {"/web", "/t", "th", ":=THUMBS", "im", "/web/", "/t/", "/t/", "th/", "th/"},
      {"/web", "/t", "", "/i", "", "/web/", "/t/", "/i/", "", ""},
      {"", "", "", "", "", "/", "/", "/", "", ""},
  };
  Gallery& g = NewGallery();
  // One gallery is reused, and every case sets all five inputs, so nothing carries over between
  // cases.
  for (const FolderCase& c : cases) {
    g.dest_dir = c.dest;
    g.thumbs_dest_dir = c.thumbs;
    g.thumbs_url_prefix = c.thumbs_url;
    g.img_dest_dir = c.img;
    g.img_url_prefix = c.img_url;
    SCOPED_TRACE(std::string(c.dest) + "|" + c.thumbs + "|" + c.img);
    EXPECT_EQ(g.DestDir(), c.dest_dir);
    EXPECT_EQ(g.ThumbsDir(), c.thumbs_dir);
    EXPECT_EQ(g.ImagesDir(), c.images_dir);
    EXPECT_EQ(g.ThumbsUrl(), c.thumbs_url_result);
    EXPECT_EQ(g.ImagesUrl(), c.images_url_result);
  }
}

// MakeUrl joins folder and name with a slash and drops leading "./" steps. While nc_alllowercase
// is set it lower-cases the result. It writes spaces, control characters, non-ASCII UTF-8 bytes
// and # & ' + ? " as uppercase %XX, but leaves % and / as they are. The result is wrapped in the
// quote character, and any quote character inside is doubled; '\0' means no quotes.
TEST_F(GalleryTest, MakeUrl) {
  Gallery& g = NewGallery();
  EXPECT_EQ(g.MakeUrl("./././pics", "Bild Nr 1.jpg", '"'), "\"pics/bild%20nr%201.jpg\"");
  EXPECT_EQ(g.MakeUrl("", "Ä.jpg", '\0'), "%C3%A4.jpg") << "UTF-8 bytes, lower-cased";
  EXPECT_EQ(g.MakeUrl("a/", "x#&'+?\"%/.jpg", '\''), "'a/x%23%26%27%2B%3F%22%/.jpg'");
  EXPECT_EQ(g.MakeUrl("p", std::string("a\tb\x7f"), 'x'), "xp/a%09b%7Fx");
  // Here 'x' is the quote, so the x in "box" is written twice.
  EXPECT_EQ(g.MakeUrl("", "box.jpg", 'x'), "xboxx.jpgx") << "inner quote characters doubled";
  g.nc_alllowercase = false;
  // With lower-casing off, the "." folder is kept as "./" and the name keeps its case.
  EXPECT_EQ(g.MakeUrl(".", "A.JPG", '\0'), "./A.JPG");
}

// With 0 per page, every picture is on page 1. With 10 per page, the page is row / 10 + 1: row 9
// gives 1, row 10 gives 2 and row 24 gives 3.
TEST_F(GalleryTest, PagesOfPictures) {
  Gallery& g = NewGallery();
  for (int i = 0; i < 25; ++i) g.AddImage();
  // Made for the gallery but never added, so it has no row and falls on page 1.
  Picture outside(&g);
  EXPECT_EQ(g.PageOfImage(g.ImageAt(24)), 1);
  g.thumbs_per_page = 10;
  EXPECT_EQ(g.PageOfImage(g.ImageAt(0)), 1);
  EXPECT_EQ(g.PageOfImage(g.ImageAt(9)), 1);
  EXPECT_EQ(g.PageOfImage(g.ImageAt(10)), 2);
  EXPECT_EQ(g.PageOfImage(g.ImageAt(24)), 3);
  EXPECT_EQ(g.PageOfImage(&outside), 1);
}

// With no pictures the check passes. Otherwise each picture needs its last image file in
// ImagesDir, its thumbnail in ThumbsDir, and nonzero sizes and file size.
TEST_F(GalleryTest, HasBuildRecords) {
  Gallery& g = NewGallery();
  EXPECT_TRUE(g.HasBuildRecords()) << "no pictures";
  g.dest_dir = Folder();
  g.thumbs_dest_dir = Folder() + "/thumbs";
  // Touch cannot create folders, so the thumbnail subfolder is made first; images go to the
  // destination, since img_dest_dir is empty.
  QDir().mkpath(QString::fromStdString(g.thumbs_dest_dir));
  Picture* p = g.AddImage();
  p->last_image_filename = "picture-0001.jpg";
  p->last_thumb_filename = "thumbnail-0001.jpg";
  p->last_thumb_width = p->last_thumb_height = 150;
  p->last_image_width = p->last_image_height = 500;
  p->last_image_filesize = 1234;
  EXPECT_FALSE(g.HasBuildRecords()) << "files missing";
  Touch(g.ImagesDir() + p->last_image_filename);
  EXPECT_FALSE(g.HasBuildRecords()) << "thumbnail missing";
  Touch(g.ThumbsDir() + p->last_thumb_filename);
  EXPECT_TRUE(g.HasBuildRecords());
  p->last_image_filesize = 0;
  EXPECT_FALSE(g.HasBuildRecords());
  p->last_image_filesize = 1;
  p->last_thumb_height = 0;
  EXPECT_FALSE(g.HasBuildRecords());
  p->last_thumb_height = 1;
  p->last_image_filename.clear();
  // With an empty name, ImagesDir() plus the name is the folder itself, which exists but does not
  // count.
  EXPECT_FALSE(g.HasBuildRecords()) << "a folder is not the picture file";
}

// With no pictures, PictureFolder gives PicturesFolder(), and the added picture's existing folder
// gives that folder with a slash. A set value comes back as given. SetPictureFolder returns
// whether the value changed, and a missing folder is accepted but reads back as PicturesFolder().
TEST_F(GalleryTest, PictureFolder) {
  Gallery& g = NewGallery();
  EXPECT_EQ(g.PictureFolder(), PicturesFolder());
  Add(g, Folder() + "/a.jpg");
  EXPECT_EQ(g.PictureFolder(), Folder() + "/");
  Add(g, "/no/such/folder/b.jpg");
  EXPECT_EQ(g.PictureFolder(), PicturesFolder());
  EXPECT_TRUE(g.SetPictureFolder(Folder()));
  EXPECT_FALSE(g.SetPictureFolder(Folder()));
  EXPECT_EQ(g.PictureFolder(), Folder());
  EXPECT_TRUE(g.SetPictureFolder("/no/such/folder"));
  EXPECT_EQ(g.PictureFolder(), PicturesFolder());
}

// The neighbours are nullptr at the ends unless afterlast is FirstImage; then they wrap, and a
// single picture points to itself. afterlast is read on every call, so switching it back stops the
// wrap at once.
TEST_F(GalleryTest, PictureNeighboursWrapOnlyForFirstImg) {
  Gallery& g = NewGallery();
  Picture* one = g.AddImage();
  EXPECT_EQ(one->NextImage(), nullptr);
  EXPECT_EQ(one->PrevImage(), nullptr);
  g.afterlast = AfterLast::FirstImage;
  EXPECT_EQ(one->NextImage(), one);
  EXPECT_EQ(one->PrevImage(), one);
  Picture* two = g.AddImage();
  EXPECT_EQ(one->NextImage(), two);
  EXPECT_EQ(two->NextImage(), one);
  EXPECT_EQ(one->PrevImage(), two);
  g.afterlast = AfterLast::Overview;
  EXPECT_EQ(two->NextImage(), nullptr);
}

TEST_F(GalleryTest, PictureFieldsAndGuid) {
  Gallery& g = NewGallery();
  Picture* p = g.AddImage();
  EXPECT_EQ(p->gallery, &g);
  EXPECT_EQ(p->img_size_type, ImageSizeType::LikeHeader);
  EXPECT_EQ(p->img_jpeg_type, ImageJpegType::LikeHeader);
  p->caption = "Titel";
  EXPECT_EQ(p->AltTextOrCaption(), "Titel");
  p->alt_text = "Alt";
  EXPECT_EQ(p->AltTextOrCaption(), "Alt");

  bool changed = false;
  // On its first call, GetGuid creates an uppercase braced GUID and sets the flag. Later calls
  // return the same value without setting the flag, and each picture gets its own GUID.
  const std::string guid = p->GetGuid(changed);
  EXPECT_TRUE(changed);
  ASSERT_EQ(guid.size(), 38u);
  EXPECT_EQ(guid.front(), '{');
  EXPECT_EQ(guid.back(), '}');
  for (std::size_t i : {9u, 14u, 19u, 24u}) EXPECT_EQ(guid[i], '-');
  EXPECT_EQ(guid.find_first_not_of("{}-0123456789ABCDEF"), std::string::npos);
  changed = false;
  EXPECT_EQ(p->GetGuid(changed), guid);
  EXPECT_FALSE(changed);
  bool other_changed = false;
  EXPECT_NE(g.AddImage()->GetGuid(other_changed), guid);
}

// SetFileName compares names exactly, so a change of case counts as another file. Another file
// clears the mini thumbnail, the original size, and the last image and thumbnail names and sizes.
// It keeps the last page name, the file size and the destination name.
TEST_F(GalleryTest, SetFileNameResetsOnlyForAnotherFile) {
  Gallery& g = NewGallery();
  Picture* p = Add(g, "/bilder/Foto.jpg");
  const auto fill = [p] {
    p->MiniThumbnail = std::make_unique<Bitmap>(2, 2);
    p->original_width = p->original_height = 10;
    p->last_image_filename = "i";
    p->last_thumb_filename = "t";
    p->last_page_filename = "p";
    p->last_thumb_width = p->last_thumb_height = p->last_image_width = p->last_image_height = 5;
    p->last_image_filesize = 77;
    p->dest_img_filename = "d";
  };
  fill();
  p->SetFileName("/bilder/Foto.jpg");
  EXPECT_EQ(p->filename, "/bilder/Foto.jpg");
  EXPECT_TRUE(p->MiniThumbnail);
  EXPECT_EQ(p->last_image_filename, "i");

  p->SetFileName("/bilder/foto.jpg");  // another file on this file system
  EXPECT_EQ(p->filename, "/bilder/foto.jpg");
  EXPECT_FALSE(p->MiniThumbnail);
  EXPECT_EQ(p->original_width, 0);
  EXPECT_EQ(p->original_height, 0);
  EXPECT_EQ(p->last_image_filename, "");
  EXPECT_EQ(p->last_thumb_filename, "");
  EXPECT_EQ(p->last_thumb_width + p->last_thumb_height + p->last_image_width + p->last_image_height,
            0);
  EXPECT_EQ(p->last_page_filename, "p");
  EXPECT_EQ(p->last_image_filesize, 77);
  EXPECT_EQ(p->dest_img_filename, "d");
}

// Turning grid thumbnails on keeps existing mini thumbnails; turning them off clears the flag and
// frees each picture's.
TEST_F(GalleryTest, SwitchingGridThumbsOffFreesThem) {
  Gallery& g = NewGallery();
  for (int i = 0; i < 2; ++i) g.AddImage()->MiniThumbnail = std::make_unique<Bitmap>(3, 3);
  g.SetHandleGridThumbs(true);
  EXPECT_TRUE(g.ImageAt(1)->MiniThumbnail);
  g.SetHandleGridThumbs(false);
  EXPECT_FALSE(g.handle_gridthumbs);
  for (Picture* p : g.Images()) EXPECT_FALSE(p->MiniThumbnail);
  // GetNameConvention maps each kind to its convention field.
  EXPECT_EQ(g.GetNameConvention(NameKind::ImagePage).Prefix, "page-");
  EXPECT_EQ(g.GetNameConvention(NameKind::Thumbnail).Prefix, "thumbnail-");
  EXPECT_EQ(g.GetNameConvention(NameKind::Image).Prefix, "picture-");
}

}  // namespace
}  // namespace lumivo
