/*
 * Tests the question and warning boxes by giving a ScriptedUi its answers in advance and checking
 * the texts and icons it records. Each ScriptedUi in scope hands out the answers from its list in
 * order, one per box shown.
 */
#include "window/questions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "app/app_fixture.h"
#include "foundation/foundation_init.h"
#include "gallery/gallery.h"

namespace lumivo {
namespace {

// Six calls use only five answers: ConfirmRemovePictures(0) shows no box and returns false. For
// the others, only Yes counts as consent and every box carries the warning icon.
TEST(QuestionsTest, ThePictureListsQuestionsAndTheirAnswers) {
  test::ScriptedUi ui;
  ui.answers = {ButtonCode::Yes, ButtonCode::No, ButtonCode::Cancel, ButtonCode::Yes,
                ButtonCode::Cancel};
  EXPECT_TRUE(ConfirmRemovePictures(1));
  EXPECT_FALSE(ConfirmRemovePictures(3));
  EXPECT_FALSE(ConfirmRemovePictures(2));
  EXPECT_FALSE(ConfirmRemovePictures(0));
  EXPECT_TRUE(ConfirmSortPictures());
  EXPECT_FALSE(ConfirmSortPictures());
  EXPECT_EQ(ui.messages, (std::vector<std::string>{"Selektiertes Bild entfernen?",
                                                   "Die 3 selektierten Bilder entfernen?",
                                                   "Die 2 selektierten Bilder entfernen?",
                                                   "Bilder umsortieren?", "Bilder umsortieren?"}));
  EXPECT_EQ(std::count(ui.icons.begin(), ui.icons.end(), MessageIcon::Warning), 5);
}

// An empty picture list asks its question and passes only when the answer is No, while a list with
// one file passes without asking. ConfirmRemovePicture removes only on Yes.
TEST(QuestionsTest, AnEmptyWizardPictureListMayBeLeftOnlyWithNo) {
  const char kQuestion[] =
      "Sie haben keine Bild-Dateien ausgewählt. Möchten Sie das jetzt machen (Ja) oder später "
      "nachholen (Nein)?";
  for (const auto& [answer, passes] :
       {std::pair{ButtonCode::Yes, false}, {ButtonCode::Cancel, false}, {ButtonCode::No, true}}) {
    test::ScriptedUi ui;
    ui.answers = {answer};
    EXPECT_EQ(CheckPictureList({}), passes);
    ASSERT_EQ(ui.messages, std::vector<std::string>{kQuestion});
    EXPECT_EQ(ui.icons.front(), MessageIcon::Warning);
  }
  test::ScriptedUi ui;
  EXPECT_TRUE(CheckPictureList({{"/a.jpg"}, 0}));
  EXPECT_TRUE(ui.messages.empty());

  for (const auto& [answer, removes] :
       {std::pair{ButtonCode::Yes, true}, {ButtonCode::No, false}, {ButtonCode::Cancel, false}}) {
    test::ScriptedUi asked;
    asked.answers = {answer};
    EXPECT_EQ(ConfirmRemovePicture(), removes);
    EXPECT_EQ(asked.messages,
              std::vector<std::string>{
                  "Soll das selektierte Bild wieder aus der Liste entfernt werden?"});
  }
}

// Browsing a gallery whose index page does not exist returns false and warns with the page's path.
TEST(QuestionsTest, BrowsingAMissingIndexPageWarns) {
  TemporaryProfile profile;
  Gallery gallery;
  gallery.dest_dir = "/srv/web";
  gallery.dest_index_filename = "index.html";
  test::ScriptedUi ui;
  EXPECT_FALSE(BrowseGallery(gallery));
  EXPECT_EQ(ui.messages,
            std::vector<std::string>{"Die Datei \"/srv/webindex.html\" existiert nicht."});
  EXPECT_EQ(ui.icons[0], MessageIcon::Warning);
}

}  // namespace
}  // namespace lumivo
