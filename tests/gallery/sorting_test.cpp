/*
 * Tests Gallery::SortImages and Picture::SortKey under a German default locale. Caption sorting
 * ignores case and collates by locale, and pictures with equal captions must end where a plain
 * exchange sort puts them, checked against LiteralExchangeSort on random input. Size and ratio
 * keys are fixed-width strings so that comparing them as text orders them by number, and file keys
 * come from the name, the path or the file date. SetUp sets the locale for every test and TearDown
 * puts back the system locale.
 */
#include "gallery/sorting.h"

#include <QCollator>
#include <QLocale>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "gallery_fixture.h"

namespace lumivo {
namespace {

using testing::GalleryTest;

std::string Captions(const Gallery& g) {
  std::string out;
  // Each caption is followed by a space, so expected strings end in one.
  for (const Picture* p : g.Images()) out += p->caption + " ";
  return out;
}

class SortingTest : public GalleryTest {
 protected:
  void SetUp() override {
    GalleryTest::SetUp();
    // de_DE collation decides where "Äpfel" and "Öl" fall; TearDown resets it so later suites see
    // the system locale.
    QLocale::setDefault(QLocale("de_DE"));
  }
  void TearDown() override { QLocale::setDefault(QLocale::system()); }

  // Sets the original size directly, so no file is needed for the size keys.
  Picture* Sized(Gallery& g, const char* caption, int w, int h) {
    Picture* p = g.AddImage();
    p->caption = caption;
    p->original_width = w;
    p->original_height = h;
    return p;
  }
};

TEST_F(SortingTest, ExchangeSortTreatsCaseAsEqual) {
  Gallery& g = NewGallery();
  for (const char* c : {"B", "b", "a"}) g.AddImage()->caption = c;
  EXPECT_TRUE(g.SortImages(SortMode::Caption, true));
  // From B b a: B > a swaps to a b B, and b against B compares equal, so no swap; SortImages
  // returns true because the order changed.
  EXPECT_EQ(Captions(g), "a b B ");
  EXPECT_FALSE(g.SortImages(SortMode::Caption, true)) << "already sorted";
  EXPECT_TRUE(g.SortImages(SortMode::Caption, false));
  // Descending from a b B: a and b swap to b a B, b and B are equal, then a and B swap, giving b B
  // a.
  EXPECT_EQ(Captions(g), "b B a ");
  EXPECT_EQ(g.Count(), 3);
}

TEST_F(SortingTest, CaseIsIgnoredInTheCLocaleToo) {
  QLocale::setDefault(QLocale::c());
  Gallery& g = NewGallery();
  for (const char* c : {"B", "b", "a"}) g.AddImage()->caption = c;
  g.SortImages(SortMode::Caption, true);
  EXPECT_EQ(Captions(g), "a b B ");
}

TEST_F(SortingTest, LocaleAwareComparison) {
  Gallery& g = NewGallery();
  for (const char* c : {"Zebra", "Äpfel", "apfel", "Birne"}) g.AddImage()->caption = c;
  g.SortImages(SortMode::Caption, true);
  // In de_DE "Äpfel" collates next to "apfel" and after it, not after "Zebra".
  EXPECT_EQ(Captions(g), "apfel Äpfel Birne Zebra ");
}

// The exchange sort exactly as written down, collating the captions at every comparison; the
// order that pictures with equal captions end up in is part of what the sort promises.
std::vector<const Picture*> LiteralExchangeSort(std::vector<const Picture*> pictures,
                                                bool ascending) {
  // QLocale() is the default set in SetUp, or C where a test changes it.
  QCollator collator{QLocale()};
  collator.setCaseSensitivity(Qt::CaseInsensitive);
  // Writing i + 1 < size() avoids size() - 1, which would wrap around for an empty vector.
  for (std::size_t i = 0; i + 1 < pictures.size(); ++i) {
    for (std::size_t j = i + 1; j < pictures.size(); ++j) {
      int result = collator.compare(QString::fromStdString(pictures[i]->caption),
                                    QString::fromStdString(pictures[j]->caption));
      // Negating keeps 0 at 0, so equal captions are never swapped in either direction.
      if (!ascending) result = -result;
      // Swapping with a later element can carry an item past others equal to it, so the result is
      // not that of a stable sort; this is why the order of ties is checked.
      if (result > 0) std::swap(pictures[i], pictures[j]);
    }
  }
  return pictures;
}

TEST_F(SortingTest, EqualKeysEndUpWhereTheLiteralExchangeSortPutsThem) {
  const std::vector<std::string> words = {"Apfel", "apfel", "ÄPFEL", "Äpfel", "Birne", "birne",
                                          "Zebra", "",      "10",    "9",     "Öl",    "ol"};
  // A fixed seed makes the run repeatable; 60 draws from 12 words, among them the empty caption
  // and case and umlaut variants, give many ties.
  std::mt19937 random(7);
  for (const bool ascending : {true, false}) {
    Gallery& g = NewGallery();
    for (int k = 0; k < 60; ++k) g.AddImage()->caption = words[random() % words.size()];
    const std::vector<const Picture*> expected =
        LiteralExchangeSort({g.Images().begin(), g.Images().end()}, ascending);
    g.SortImages(SortMode::Caption, ascending);
    EXPECT_EQ(std::vector<const Picture*>(g.Images().begin(), g.Images().end()), expected)
        << (ascending ? "ascending" : "descending");
  }
}

TEST_F(SortingTest, SizeKeys) {
  Gallery& g = NewGallery();
  Sized(g, "portrait", 3000, 4000);
  Sized(g, "unknown", 0, 0);
  Sized(g, "landscape", 4000, 3000);
  Picture* mini = Sized(g, "mini", 0, 0);
  mini->MiniThumbnail = std::make_unique<Bitmap>(62, 46);

  // A zero size gives two 10-digit zero fields; the Height key for 3000 x 4000 puts the height
  // first.
  EXPECT_EQ(g.ImageAt(1)->SortKey(SortMode::Width), "00000000000000000000");
  EXPECT_EQ(g.ImageAt(0)->SortKey(SortMode::Height), "00000040000000003000");
  // With no original size, the key uses the mini-thumbnail's 62 x 46.
  EXPECT_EQ(mini->SortKey(SortMode::Width), "00000000620000000046") << "size of the mini-thumbnail";
  // 4000 / 3000 with 10 decimals, right-aligned to 25 characters; a zero height gives an empty key
  // and an unknown mode gives one as well.
  EXPECT_EQ(g.ImageAt(2)->SortKey(SortMode::WidthToHeight), "             1.3333333333");
  EXPECT_EQ(g.ImageAt(1)->SortKey(SortMode::WidthToHeight), "");
  EXPECT_EQ(g.ImageAt(2)->SortKey(SortMode::HeightToWidth), "             0.7500000000");
  EXPECT_EQ(g.ImageAt(0)->SortKey(static_cast<SortMode>(99)), "");

  EXPECT_TRUE(g.SortImages(SortMode::Width, false));
  // Widths 4000, 3000, 62 and 0, from the highest down.
  EXPECT_EQ(Captions(g), "landscape portrait mini unknown ");
  g.SortImages(SortMode::WidthToHeight, true);
  // The empty key sorts first, then 0.75, 1.3333333333 and 62 / 46 = 1.3478…
  EXPECT_EQ(Captions(g), "unknown portrait landscape mini ");
}

TEST_F(SortingTest, FileKeys) {
  Gallery& g = NewGallery();
  const std::string folder = Folder();
  Add(g, folder + "/b/a.jpg")->caption = "b/a";
  Add(g, folder + "/a/z.jpg")->caption = "a/z";
  Add(g, folder + "/b/0.jpg")->caption = "b/0";
  Add(g, folder + "/a/b.jpg")->caption = "a/b";
  g.SortImages(SortMode::FileName, true);
  // FileName compares only 0.jpg, a.jpg, b.jpg and z.jpg; FilePath compares the folder first.
  EXPECT_EQ(Captions(g), "b/0 b/a a/b a/z ");
  g.SortImages(SortMode::FilePath, true);
  EXPECT_EQ(Captions(g), "a/b a/z b/0 b/a ");
  EXPECT_EQ(g.ImageAt(0)->SortKey(SortMode::FilePath).size(), 255u + 5u);

  // A missing file still yields a 14-character key, so it sorts among the dated ones.
  EXPECT_EQ(g.ImageAt(0)->SortKey(SortMode::FileDate), "18991230000000") << "missing file";
  const std::string existing = folder + "/dated.jpg";
  std::ofstream(existing) << "x";
  Add(g, existing);
  const std::string key = g.ImageAt(4)->SortKey(SortMode::FileDate);
  EXPECT_EQ(key.size(), 14u);
  EXPECT_EQ(key.substr(0, 2), "20");
}

TEST(SortModes, DisplayNames) {
  NamedValueList list;
  FillSortModes(list);
  // Eight modes, each with its German name and its value as its index.
  ASSERT_EQ(list.size(), 8u);
  EXPECT_EQ(list[0], (NamedValue{"Dateiname", 0}));
  EXPECT_EQ(list[5], (NamedValue{"Breite : Höhe", 5}));
  EXPECT_EQ(list[7], (NamedValue{"Datei-Datum", 7}));
}

}  // namespace
}  // namespace lumivo
