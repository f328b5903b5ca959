/*
 * Tests how MakeDestNames fills each picture's thumbnail, image and page names from the gallery's
 * naming conventions: prefix, a middle part that is either a running number or the original name,
 * postfix, and extension. Without reassigning, new names continue past HighestUsedNumber, so
 * numbers freed by deletion are not reused. With reassigning, every picture is renumbered in list
 * order and its last-build names are cleared. The return value tells whether any name changed.
 * Index page names, lower-casing and clashing names are covered too.
 */
#include <string>
#include <vector>

#include "gallery_fixture.h"

namespace lumivo {
namespace {

using testing::GalleryTest;

std::vector<std::string> NamesOf(const Picture* p) {
  return {p->dest_thumb_filename, p->dest_img_filename, p->dest_page_filename};
}

TEST_F(GalleryTest, NewPicturesAreNumberedAndNumbersAreNotReused) {
  Gallery& g = NewGallery();
  for (const char* f : {"/f/a.jpg", "/f/b.jpg", "/f/c.jpg"}) Add(g, f);
  EXPECT_FALSE(g.HasDestNames());
  // On the first run, all three names of a picture share its number, row + 1, padded to four
  // digits.
  EXPECT_TRUE(g.MakeDestNames(false));
  EXPECT_TRUE(g.HasDestNames());
  EXPECT_EQ(NamesOf(g.ImageAt(0)),
            (std::vector<std::string>{"thumbnail-0001.jpg", "picture-0001.jpg", "page-0001.htm"}));
  EXPECT_EQ(NamesOf(g.ImageAt(2)),
            (std::vector<std::string>{"thumbnail-0003.jpg", "picture-0003.jpg", "page-0003.htm"}));
  EXPECT_FALSE(g.MakeDestNames(false)) << "a second run finds nothing to do";

  // After the delete, the highest number is still 3, so the new picture gets 4 and the old third
  // picture keeps 0003 at row 1.
  g.Delete(g.ImageAt(1));
  Picture* fourth = Add(g, "/f/d.jpg");
  EXPECT_TRUE(g.MakeDestNames(false));
  EXPECT_EQ(fourth->dest_img_filename, "picture-0004.jpg");
  EXPECT_EQ(g.ImageAt(1)->dest_img_filename, "picture-0003.jpg");
  EXPECT_EQ(g.HighestUsedNumber(), 4);
}

TEST_F(GalleryTest, NumbersWithoutLeadingZerosAndBeyondFourDigits) {
  Gallery& g = NewGallery();
  g.nc_leadingzeros = false;
  Add(g, "/f/a.jpg");
  g.MakeDestNames(false);
  EXPECT_EQ(NamesOf(g.ImageAt(0)),
            (std::vector<std::string>{"thumbnail-1.jpg", "picture-1.jpg", "page-1.htm"}));
  g.nc_leadingzeros = true;
  // A thumbnail name counts too, and numbers are not cut to four digits: after 12344 comes 12345.
  g.ImageAt(0)->dest_thumb_filename = "thumbnail-12344.jpg";
  Add(g, "/f/b.jpg");
  g.MakeDestNames(false);
  EXPECT_EQ(g.ImageAt(1)->dest_img_filename, "picture-12345.jpg");
}

struct IndexCase {
  const char* index_file;
  bool lower;
  const char* page1;
  const char* page2;
  const char* picture_page;
};

// Page 1 is dest_index_filename itself, lower-cased when nc_alllowercase is set. Later index pages
// use the index convention with the index file's extension, which keeps its case when lower-casing
// is off. Picture pages take that extension lower-cased, and fall back to ".htm" when the index
// file has none.
TEST_F(GalleryTest, IndexPageNamesAndPageExtension) {
  const IndexCase cases[] = {
      {"index.htm", true, "index.htm", "index-0002.htm", "page-0001.htm"},
      {"Start.HTML", true, "start.html", "index-0002.html", "page-0001.html"},
      {"Start.HTML", false, "Start.HTML", "index-0002.HTML", "page-0001.html"},
      {"start", true, "start", "index-0002", "page-0001.htm"},
  };
  for (const IndexCase& c : cases) {
    Gallery& g = NewGallery();
    g.dest_index_filename = c.index_file;
    g.nc_alllowercase = c.lower;
    Add(g, "/f/a.jpg");
    g.MakeDestNames(false);
    SCOPED_TRACE(c.index_file);
    EXPECT_EQ(g.IndexPageName(1), c.page1);
    EXPECT_EQ(g.IndexPageName(2), c.page2);
    EXPECT_EQ(g.ImageAt(0)->dest_page_filename, c.picture_page);
  }
  Gallery& g = NewGallery();
  g.nc_indexpages = {"Seite", NameMiddle::Original, "-X"};
  g.nc_leadingzeros = false;
  // Index pages ignore the Original middle and always use the number, and prefix and postfix are
  // lower-cased: "Seite", 12 and "-X" give "seite12-x.htm".
  EXPECT_EQ(g.IndexPageName(12), "seite12-x.htm") << "index pages are always numbered";
}

// With the Original middle, names use the lower-cased bare file name. The ';' becomes '_' in the
// image name but stays in the thumbnail name until the second run, which cleans it and reports a
// change. Pages keep the running number.
TEST_F(GalleryTest, OriginalMiddleCleansUnallowedCharactersInTheNextPass) {
  Gallery& g = NewGallery();
  g.nc_images.Middle = NameMiddle::Original;
  g.nc_thumbnails.Middle = NameMiddle::Original;
  Add(g, "/fotos/IMG_1234.JPG");
  Add(g, "/fotos/Urlaub;Tag 1.jpg");
  EXPECT_TRUE(g.MakeDestNames(false));
  EXPECT_EQ(g.ImageAt(0)->dest_img_filename, "picture-img_1234.jpg");
  EXPECT_EQ(g.ImageAt(0)->dest_thumb_filename, "thumbnail-img_1234.jpg");
  EXPECT_EQ(g.ImageAt(1)->dest_img_filename, "picture-urlaub_tag 1.jpg");
  EXPECT_EQ(g.ImageAt(1)->dest_thumb_filename, "thumbnail-urlaub;tag 1.jpg")
      << "made in its own pass, cleaned by the next run";
  EXPECT_EQ(g.ImageAt(0)->dest_page_filename, "page-0001.htm");
  EXPECT_EQ(g.ImageAt(1)->dest_page_filename, "page-0002.htm") << "pages still count";
  EXPECT_TRUE(g.MakeDestNames(false));
  EXPECT_EQ(g.ImageAt(1)->dest_thumb_filename, "thumbnail-urlaub_tag 1.jpg");
}

TEST_F(GalleryTest, DuplicatesAreRenamed) {
  Gallery& g = NewGallery();
  for (const char* f : {"/a/x.jpg", "/b/y.jpg"}) Add(g, f);
  g.MakeDestNames(false);
  // Compared ignoring case, this clashes with the first picture's name, so it gets a fresh number
  // past the highest (2), which gives 3; its thumbnail keeps 0002.
  g.ImageAt(1)->dest_img_filename = "PICTURE-0001.JPG";
  EXPECT_TRUE(g.MakeDestNames(false));
  EXPECT_EQ(g.ImageAt(1)->dest_img_filename, "picture-0003.jpg");
  EXPECT_EQ(g.ImageAt(1)->dest_thumb_filename, "thumbnail-0002.jpg");

  // Same bare names under the `original` middle rebuild the same name.
  Gallery& h = NewGallery();
  h.nc_images.Middle = NameMiddle::Original;
  for (const char* f : {"/a/IMG.jpg", "/b/img.jpg"}) Add(h, f);
  h.MakeDestNames(false);
  EXPECT_EQ(h.ImageAt(0)->dest_img_filename, "picture-img.jpg");
  EXPECT_EQ(h.ImageAt(1)->dest_img_filename, "picture-img.jpg");
}

// On an empty gallery, reassigning finds nothing and returns false.
TEST_F(GalleryTest, ReassignAllRenumbersInListOrder) {
  Gallery& g = NewGallery();
  EXPECT_FALSE(g.MakeDestNames(true)) << "nothing to name";
  for (const char* f : {"/a/1.jpg", "/a/2.jpg"}) Add(g, f);
  g.ImageAt(0)->dest_thumb_filename = "thumbnail-0007.jpg";
  g.ImageAt(0)->dest_img_filename = "own name.jpg";
  g.ImageAt(1)->last_page_filename = "page-0009.htm";
  g.ImageAt(1)->last_image_filename = "x";
  g.ImageAt(1)->last_thumb_filename = "y";
  g.MakeDestNames(false);
  // Hand-set names are kept, and the hand-set 7 is the highest, so the missing page gets 8. The
  // last-build page 9 is not counted, so the next picture also gets 9.
  EXPECT_EQ(g.ImageAt(0)->dest_page_filename, "page-0008.htm");
  EXPECT_EQ(g.ImageAt(1)->dest_img_filename, "picture-0009.jpg")
      << "last-build names are not taken over here";
  g.MoveUp(g.ImageAt(1));

  // Reassigning renumbers from 1 in the order after the move, clears the last-build names, and
  // always returns true.
  EXPECT_TRUE(g.MakeDestNames(true));
  EXPECT_EQ(NamesOf(g.ImageAt(0)),
            (std::vector<std::string>{"thumbnail-0001.jpg", "picture-0001.jpg", "page-0001.htm"}));
  EXPECT_EQ(g.ImageAt(1)->dest_img_filename, "picture-0002.jpg");
  for (const Picture* p : g.Images()) {
    EXPECT_EQ(p->last_image_filename + p->last_thumb_filename + p->last_page_filename, "");
  }
  EXPECT_TRUE(g.MakeDestNames(true)) << "reassigning always reports a change";
}

// The scan reads the names of every convention that uses the running number. It cuts prefix and
// postfix by length, drops the extension and parses the rest: "picture-0099-gr.jpg" minus 8 and 3
// characters leaves 0099, which is 99. Text that is not a number, like "abc", is skipped.
TEST_F(GalleryTest, HighestUsedNumber) {
  Gallery& g = NewGallery();
  EXPECT_EQ(g.HighestUsedNumber(), 0);
  Add(g, "/a/1.jpg")->dest_thumb_filename = "thumbnail-0017.jpg";
  Add(g, "/a/2.jpg")->dest_thumb_filename = "thumbnail-abc.jpg";
  EXPECT_EQ(g.HighestUsedNumber(), 17);
  // Prefix and postfix are cut by length without checking them.
  g.ImageAt(1)->dest_img_filename = "xxxxxxxx0042.jpg";
  EXPECT_EQ(g.HighestUsedNumber(), 42);
  g.nc_images.Postfix = "-gr";
  g.ImageAt(1)->dest_img_filename = "picture-0099-gr.jpg";
  EXPECT_EQ(g.HighestUsedNumber(), 99);
  // Conventions with the `original` middle do not count.
  g.nc_images.Middle = NameMiddle::Original;
  EXPECT_EQ(g.HighestUsedNumber(), 17);
  // A number beyond 32 bits is not a number.
  g.ImageAt(0)->dest_page_filename = "page-99999999999.htm";
  EXPECT_EQ(g.HighestUsedNumber(), 17);
}

TEST_F(GalleryTest, LowerCaseIsUnicodeAware) {
  Gallery& g = NewGallery();
  g.nc_images = {"Bild-", NameMiddle::Original, ""};
  Add(g, "/a/ÄRGER.JPG");
  g.MakeDestNames(false);
  // The Ä becomes ä, and the prefix is lower-cased as well.
  EXPECT_EQ(g.ImageAt(0)->dest_img_filename, "bild-ärger.jpg");
}

}  // namespace
}  // namespace lumivo
