/*
 * Tests CheckBuild through FakeBuildHost, which logs the host callbacks and answers create-folder
 * questions from a list. The fixture builds, in a temporary folder, two template files, an
 * existing web folder and a gallery with one picture; unchanged, this gallery is ready for a Full
 * build. Each test spoils one part and checks the refusal, the field and tab it maps to, the host
 * calls, and which folders were created.
 */
#include "app/build_checks.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <functional>

#include "app_fixture.h"
#include "foundation/foundation_init.h"
#include "gallery/gallery.h"

namespace lumivo {
namespace {

class FakeBuildHost : public BuildHost {
 public:
  void ControlsToGallery() override { log.push_back("controls"); }
  void SetModified(bool modified) override { log.push_back(modified ? "modified" : "unmodified"); }
  void ShowPictureFields() override { log.push_back("picture-fields"); }
  // Answers are consumed front first; with none left, creation is declined.
  bool AskCreateFolder(const CreateFolderQuestion& question) override {
    questions.push_back(question);
    if (answers.empty()) return false;
    const bool answer = answers.front();
    answers.erase(answers.begin());
    return answer;
  }

  std::vector<std::string> log;
  std::vector<CreateFolderQuestion> questions;
  std::vector<bool> answers;
};

class BuildChecksTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    // The trailing slash lets every later path be formed as root_ plus a name.
    root_ = dir_.path().toStdString() + "/";
    test::WriteText(root_ + "index.htm", "<p>##THUMBS##</p>");
    test::WriteText(root_ + "image.htm", "<p>##IMG##</p>");
    gallery_ = std::make_unique<Gallery>();
    gallery_->html_template_index = root_ + "index.htm";
    gallery_->html_template_page = root_ + "image.htm";
    gallery_->dest_dir = root_ + "web/";
    gallery_->dest_index_filename = "index.html";
    gallery_->thumbs_horz = 3;
    gallery_->thumbs_dest_dir = "";
    gallery_->img_dest_dir = "";
    // The destination already exists, so a default check asks no create-folder question.
    QDir().mkpath(QString::fromStdString(root_ + "web"));
    gallery_->AddImage()->filename = root_ + "a.jpg";
  }

  TemporaryProfile profile_;
  QTemporaryDir dir_;
  std::string root_;
  std::unique_ptr<Gallery> gallery_;
  test::ScriptedUi ui_;
  FakeBuildHost host_;
};

TEST_F(BuildChecksTest, EachCheckRefusesWithItsRefusalAndField) {
  struct Case {
    const char* name;
    std::function<void(Gallery&)> spoil;
    BuildRefusal refusal;
    BuildField field;
    MainTab tab;
  };
  const Case cases[] = {
      {"no index template", [](Gallery& g) { g.html_template_index.clear(); },
       BuildRefusal::NoIndexTemplate, BuildField::TemplateIndex, MainTab::Templates},
      {"no page template", [](Gallery& g) { g.html_template_page.clear(); },
       BuildRefusal::NoPageTemplate, BuildField::TemplateImage, MainTab::Templates},
      {"neither template exists",
       [](Gallery& g) {
         g.html_template_index += ".gone";
         g.html_template_page += ".gone";
       },
       BuildRefusal::TemplatesNotFound, BuildField::TemplateIndex, MainTab::Templates},
      {"no destination", [](Gallery& g) { g.dest_dir.clear(); }, BuildRefusal::NoDestDir,
       BuildField::DestDir, MainTab::Head},
      {"no index name", [](Gallery& g) { g.dest_index_filename.clear(); },
       BuildRefusal::NoDestIndex, BuildField::DestIndex, MainTab::Head},
      {"no thumbnails per row", [](Gallery& g) { g.thumbs_horz = 0; }, BuildRefusal::BadThumbsHorz,
       BuildField::ThumbsHorz, MainTab::Head},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Calling SetUp again gives each case a fresh, unspoiled gallery; the template files are
    // rewritten in the same temporary folder.
    SetUp();
    c.spoil(*gallery_);
    // A fresh host per case, so the empty-questions check covers only this case.
    FakeBuildHost host;
    const BuildCheck check = CheckBuild(*gallery_, BuildMode::Full, host);
    EXPECT_FALSE(check.ready);
    // On a wrong refusal ASSERT ends the whole test, so the field and tab mappings are never
    // checked against a mismatched case.
    ASSERT_EQ(check.refusal, c.refusal);
    EXPECT_EQ(FieldOfRefusal(c.refusal), c.field);
    EXPECT_EQ(TabOfField(c.field), c.tab);
    EXPECT_TRUE(host.questions.empty());
  }
  // None of the six refusals put up a message box; showing the refusal is left to the caller.
  EXPECT_TRUE(ui_.messages.empty());  // the checks themselves show nothing
}

TEST_F(BuildChecksTest, OneExistingTemplateIsEnough) {
  // Only the page template is missing; the index template still exists, so TemplatesNotFound does
  // not apply.
  gallery_->html_template_page += ".gone";
  EXPECT_TRUE(CheckBuild(*gallery_, BuildMode::Full, host_).ready);
}

// In Complete mode the picture gets destination names, and the host is told in this order, even
// though the missing index name then refuses the build.
TEST_F(BuildChecksTest, NewDestinationNamesMarkTheDocumentEvenWhenACheckRefuses) {
  gallery_->dest_index_filename.clear();
  CheckBuild(*gallery_, BuildMode::Complete, host_);
  EXPECT_FALSE(gallery_->ImageAt(0)->dest_img_filename.empty());
  EXPECT_EQ(host_.log, (std::vector<std::string>{"controls", "modified", "picture-fields"}));
}

TEST_F(BuildChecksTest, HtmlOnlyNeedsBuildRecords) {
  // The new gallery has no build records, so an HTML-only build is refused, and this refusal
  // points at no field.
  const BuildCheck check = CheckBuild(*gallery_, BuildMode::HtmlOnly, host_);
  EXPECT_EQ(check.refusal, BuildRefusal::HtmlOnlyImpossible);
  EXPECT_EQ(FieldOfRefusal(BuildRefusal::HtmlOnlyImpossible), std::nullopt);
}

// Three nested folders are missing; they are asked for one at a time in the order destination,
// thumbnails, pictures, and the first No stops the check.
TEST_F(BuildChecksTest, MissingFoldersAreCreatedWithTheirParentsOnlyOnYes) {
  gallery_->dest_dir = root_ + "deep/er/web";
  gallery_->thumbs_dest_dir = root_ + "deep/er/web/thumbs/";
  gallery_->img_dest_dir = root_ + "deep/er/web/bilder/";
  const std::string dest = gallery_->dest_dir;

  {
    FakeBuildHost host;
    const BuildCheck check = CheckBuild(*gallery_, BuildMode::Full, host);
    EXPECT_FALSE(check.ready);
    // A declined folder gives a check that is neither ready nor refused, and nothing is created,
    // not even the topmost missing parent.
    EXPECT_FALSE(check.refusal);
    ASSERT_EQ(host.questions.size(), 1u);
    EXPECT_EQ(host.questions[0].kind, BuildFolder::Dest);
    EXPECT_EQ(host.questions[0].folder, dest);
    EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(root_ + "deep")));
  }

  FakeBuildHost host;
  // Yes, yes, no: the destination and thumbnail folders are created with their parents, and the
  // pictures folder is declined.
  host.answers = {true, true, false};
  EXPECT_FALSE(CheckBuild(*gallery_, BuildMode::Full, host).ready);
  ASSERT_EQ(host.questions.size(), 3u);
  EXPECT_EQ(host.questions[1].kind, BuildFolder::Thumbnails);
  EXPECT_EQ(host.questions[1].folder, gallery_->ThumbsDir());
  EXPECT_EQ(host.questions[2].kind, BuildFolder::Pictures);
  EXPECT_EQ(host.questions[2].folder, gallery_->ImagesDir());
  EXPECT_TRUE(QFileInfo(QString::fromStdString(gallery_->ThumbsDir())).isDir());
  EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(gallery_->ImagesDir())));

  FakeBuildHost agreeing;
  // The first two folders now exist, so only the pictures folder is asked about, and one Yes makes
  // the check ready.
  agreeing.answers = {true};
  EXPECT_TRUE(CheckBuild(*gallery_, BuildMode::Full, agreeing).ready);
  EXPECT_TRUE(QFileInfo(QString::fromStdString(gallery_->ImagesDir())).isDir());
}

}  // namespace
}  // namespace lumivo
