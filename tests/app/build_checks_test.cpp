#include "app/build_checks.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <algorithm>
#include <functional>
#include <stdexcept>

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
  void FocusField(BuildField field) override { focused.push_back(field); }
  void SetMainWindowEnabled(bool enabled) override {
    log.push_back(enabled ? "enabled" : "disabled");
  }
  BuildOutcome BuildWithProgress(Gallery&, BuildMode mode) override {
    log.push_back("build " + std::to_string(static_cast<int>(mode)));
    if (throw_in_build) throw std::runtime_error("disk full");
    return outcome;
  }
  void OpenIndexInBrowser() override { log.push_back("browser"); }

  std::vector<std::string> log;
  std::vector<BuildField> focused;
  BuildOutcome outcome;
  bool throw_in_build = false;
};

bool Contains(const std::vector<std::string>& log, const std::string& entry) {
  return std::find(log.begin(), log.end(), entry) != log.end();
}

class BuildChecksTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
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

TEST_F(BuildChecksTest, EachCheckRefusesWithItsMessageAndField) {
  struct Case {
    const char* name;
    std::function<void(Gallery&)> spoil;
    std::string_view message;
    BuildField field;
    MainTab tab;
  };
  const Case cases[] = {
      {"no index template", [](Gallery& g) { g.html_template_index.clear(); }, kMsgNoIndexTemplate,
       BuildField::TemplateIndex, MainTab::Templates},
      {"no page template", [](Gallery& g) { g.html_template_page.clear(); }, kMsgNoPageTemplate,
       BuildField::TemplateImage, MainTab::Templates},
      {"neither template exists",
       [](Gallery& g) {
         g.html_template_index += ".gone";
         g.html_template_page += ".gone";
       },
       kMsgTemplatesNotFound, BuildField::TemplateIndex, MainTab::Templates},
      {"no destination", [](Gallery& g) { g.dest_dir.clear(); }, kMsgNoDestDir, BuildField::DestDir,
       MainTab::Head},
      {"no index name", [](Gallery& g) { g.dest_index_filename.clear(); }, kMsgNoDestIndex,
       BuildField::DestIndex, MainTab::Head},
      {"no thumbnails per row", [](Gallery& g) { g.thumbs_horz = 0; }, kMsgBadThumbsHorz,
       BuildField::ThumbsHorz, MainTab::Head},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    c.spoil(*gallery_);
    test::ScriptedUi ui;
    FakeBuildHost host;
    const RunBuildResult result = RunBuild(*gallery_, BuildMode::Full, true, host);
    EXPECT_EQ(result.status, RunBuildStatus::Refused);
    ASSERT_EQ(ui.messages, std::vector<std::string>{std::string(c.message)});
    EXPECT_EQ(ui.icons[0], MessageIcon::Warning);
    EXPECT_EQ(ui.captions[0], kAppTitle);
    EXPECT_EQ(host.focused, std::vector<BuildField>{c.field});
    EXPECT_EQ(TabOfField(c.field), c.tab);
    EXPECT_FALSE(Contains(host.log, "build 0"));
  }
}

TEST_F(BuildChecksTest, OneExistingTemplateIsEnough) {
  gallery_->html_template_page += ".gone";
  ui_.answers = {ButtonCode::Yes, ButtonCode::Yes};
  EXPECT_EQ(RunBuild(*gallery_, BuildMode::Full, false, host_).status, RunBuildStatus::Built);
}

TEST_F(BuildChecksTest, NewDestinationNamesMarkTheDocumentEvenWhenACheckRefuses) {
  gallery_->dest_index_filename.clear();
  RunBuild(*gallery_, BuildMode::Complete, false, host_);
  EXPECT_FALSE(gallery_->ImageAt(0)->dest_img_filename.empty());
  EXPECT_EQ(host_.log, (std::vector<std::string>{"controls", "modified", "picture-fields"}));
}

TEST_F(BuildChecksTest, HtmlOnlyNeedsBuildRecords) {
  EXPECT_EQ(RunBuild(*gallery_, BuildMode::HtmlOnly, false, host_).status, RunBuildStatus::Refused);
  EXPECT_EQ(ui_.messages, std::vector<std::string>{std::string(kMsgHtmlOnlyImpossible)});
  EXPECT_TRUE(host_.focused.empty());
}

TEST_F(BuildChecksTest, MissingFoldersAreCreatedWithTheirParentsOnlyOnYes) {
  gallery_->dest_dir = root_ + "deep/er/web";
  gallery_->thumbs_dest_dir = root_ + "deep/er/web/thumbs/";
  gallery_->img_dest_dir = root_ + "deep/er/web/bilder/";
  const std::string dest = gallery_->dest_dir;

  for (ButtonCode refusal : {ButtonCode::No, ButtonCode::Cancel}) {
    test::ScriptedUi ui;
    ui.answers = {refusal};
    EXPECT_EQ(RunBuild(*gallery_, BuildMode::Full, false, host_).status, RunBuildStatus::Refused);
    EXPECT_EQ(ui.messages,
              std::vector<std::string>{"Das Ziel-Verzeichnis \"" + dest +
                                       "\" existiert nicht.\r\n\r\nSoll es angelegt werden?"});
    EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(root_ + "deep")));
  }

  test::ScriptedUi ui;
  ui.answers = {ButtonCode::Yes, ButtonCode::Yes, ButtonCode::No};
  EXPECT_EQ(RunBuild(*gallery_, BuildMode::Full, false, host_).status, RunBuildStatus::Refused);
  ASSERT_EQ(ui.messages.size(), 3u);
  EXPECT_EQ(ui.messages[1], CreateFolderQuestion(" für die Thumbnails", gallery_->ThumbsDir()));
  EXPECT_EQ(ui.messages[2], "Das Ziel-Verzeichnis für die Bilder \"" + gallery_->ImagesDir() +
                                "\" existiert nicht.\r\n\r\nSoll es angelegt werden?");
  EXPECT_TRUE(QFileInfo(QString::fromStdString(gallery_->ThumbsDir())).isDir());
  EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(gallery_->ImagesDir())));
}

TEST_F(BuildChecksTest, TheBuildRunsInADisabledWindowAndReportsItsOutcome) {
  struct Case {
    bool cancelled, changed, start_browser;
    std::vector<std::string> after_build;
  };
  gallery_->MakeDestNames(false);
  const Case cases[] = {
      {false, false, true, {"enabled", "browser"}},
      {false, true, false, {"enabled", "modified"}},
      {true, true, true, {"enabled", "modified"}},
  };
  for (const Case& c : cases) {
    FakeBuildHost host;
    host.outcome = {c.cancelled, c.changed};
    const RunBuildResult result = RunBuild(*gallery_, BuildMode::Complete, c.start_browser, host);
    EXPECT_EQ(result.status, RunBuildStatus::Built);
    EXPECT_EQ(result.outcome.cancelled, c.cancelled);
    std::vector<std::string> expected = {"controls", "picture-fields", "disabled", "build 1"};
    expected.insert(expected.end(), c.after_build.begin(), c.after_build.end());
    EXPECT_EQ(host.log, expected);
  }
}

TEST_F(BuildChecksTest, AFailedBuildLeavesTheWindowEnabled) {
  host_.throw_in_build = true;
  EXPECT_THROW(RunBuild(*gallery_, BuildMode::Full, true, host_), std::runtime_error);
  EXPECT_EQ(host_.log.back(), "enabled");
  EXPECT_FALSE(Contains(host_.log, "browser"));
}

}  // namespace
}  // namespace lumivo
