// A build that cannot do part of its job says so, names the reason, and keeps what was there.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "gallery/gallery.h"
#include "generator/build_run.h"
#include "imaging/bitmap.h"
#include "imaging/jpeg_codec.h"
#include "output_fixture.h"

namespace lumivo {
namespace {

namespace fs = std::filesystem;
using namespace output_test;

// Each test starts with three 30 x 20 JPEGs whose captions are 100 'a', 'b' and 'c' characters,
// and with templates that emit only the captions, so page sizes follow from the caption lengths.
class BuildFailures : public WithSuiteProfile<> {
 protected:
  BuildFailures() {
    root_ = dir_.path().toStdString() + "/";
    for (const char* d : {"fotos", "web/thumbs", "web/bilder"}) fs::create_directories(root_ + d);
    gallery.dest_dir = root_ + "web/";
    gallery.thumbs_dest_dir = root_ + "web/thumbs/";
    gallery.img_dest_dir = root_ + "web/bilder/";
    gallery.dest_index_filename = "index.htm";
    gallery.html_template_index = root_ + "index.tpl";
    gallery.html_template_page = root_ + "bild.tpl";
    gallery.thumbs_horz = 3;
    gallery.thumb_width = 20;
    gallery.thumb_height = 20;
    gallery.thumb_cell_html = "<td>##CAPTION##</td>";
    WriteAll(gallery.html_template_index, "##THUMBS##");
    WriteAll(gallery.html_template_page, "##CAPTION##");
    for (int i = 0; i < 3; ++i) {
      const std::string path = root_ + "fotos/" + std::to_string(i) + ".jpg";
      WriteJpegFile(Bitmap(30, 20), path, 90);
      Picture* picture = gallery.AddImage();
      picture->filename = path;
      picture->caption = std::string(100, 'a' + i);
    }
    gallery.MakeDestNames(false);
  }

  // Runs one BuildRun and returns every event in order; when the ReadMetadata event of picture
  // cancel_at_metadata arrives the callback sets cancel, and the default -1 lets the build run to
  // its end here.
  std::vector<BuildEvent> Build(BuildMode mode, std::size_t max_replacement = 0,
                                int cancel_at_metadata = -1) {
    std::vector<BuildEvent> events;
    Gallery& g = gallery;
    // The destination folder is joined with file names, so it must end in a slash.
    if (g.dest_dir.back() != '/') g.dest_dir += '/';
    BuildRun run(g, mode, {}, [&](const BuildEvent& event, bool& cancel) {
      events.push_back(event);
      if (event.step == BuildStep::ReadMetadata && event.picture == cancel_at_metadata) {
        cancel = true;
      }
    });
    // 0 keeps BuildRun's own MaxReplacementBytes.
    if (max_replacement > 0) run.MaxReplacementBytes = max_replacement;
    run.Run();
    return events;
  }

  static std::vector<BuildEvent> Errors(const std::vector<BuildEvent>& events) {
    std::vector<BuildEvent> errors;
    for (const BuildEvent& e : events) {
      if (e.IsError()) errors.push_back(e);
    }
    return errors;
  }

  QTemporaryDir dir_;
  std::string root_;
  Gallery gallery;
};

// Each row breaks one thing; the pages that thing would make are reported by name, not written,
// and the pages of the build before stay.
TEST_F(BuildFailures, PagesThatCannotBeMadeAreReportedAndKept) {
  // A first full build leaves index and picture pages to compare against.
  Build(BuildMode::Full);
  struct Case {
    const char* name;
    std::string index_template;
    std::string page_template;
    std::size_t max_replacement;
    std::vector<std::string> errors;  // parts of the messages, in order
  };
  const std::string index_name = root_ + "web/index.htm";
  const Case cases[] = {
      {"index template missing",
       root_ + "fehlt.tpl",
       gallery.html_template_page,
       0,
       {root_ + "fehlt.tpl\" existiert nicht"}},
      {"page template missing",
       gallery.html_template_index,
       root_ + "fehlt.tpl",
       0,
       {root_ + "fehlt.tpl\" existiert nicht"}},
      // The index page receives three captions of 100 bytes, each picture page one.
      {"index page too big",
       gallery.html_template_index,
       gallery.html_template_page,
       250,
       {index_name + "\" wird größer als erlaubt"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string index = ReadAll(index_name);
    const std::string page = ReadAll(root_ + "web/" + gallery.ImageAt(1)->dest_page_filename);
    gallery.html_template_index = c.index_template;
    gallery.html_template_page = c.page_template;
    // With every caption starting with 'X', any page that was written differs from the saved copy.
    for (Picture* p : gallery.Images()) p->caption[0] = 'X';

    // 250 bytes rejects the index page at 3 * 100 = 300 bytes but lets each 100-byte picture page
    // through.
    const auto errors = Errors(Build(BuildMode::HtmlOnly, c.max_replacement));

    ASSERT_EQ(errors.size(), c.errors.size());
    for (std::size_t i = 0; i < errors.size(); ++i) {
      EXPECT_EQ(errors[i].step, BuildStep::PageError);
      EXPECT_NE(errors[i].error.find(c.errors[i]), std::string::npos) << errors[i].error;
    }
    // The index stays the same when its template is missing or it grows too big; with only the
    // page template missing it is rebuilt.
    if (c.index_template != root_ + "index.tpl" || c.max_replacement > 0) {
      EXPECT_EQ(ReadAll(index_name), index);
    }
    if (c.page_template != root_ + "bild.tpl") {
      EXPECT_EQ(ReadAll(root_ + "web/" + gallery.ImageAt(1)->dest_page_filename), page);
    }
    // Each row starts from the working templates.
    gallery.html_template_index = root_ + "index.tpl";
    gallery.html_template_page = root_ + "bild.tpl";
  }
}

TEST_F(BuildFailures, AReadErrorNamesItsReason) {
  // An empty source file must produce a single ReadError that names the file and gives the reason.
  WriteAll(gallery.ImageAt(1)->filename, "");
  const auto errors = Errors(Build(BuildMode::Full));
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0].step, BuildStep::ReadError);
  EXPECT_EQ(errors[0].file, gallery.ImageAt(1)->filename);
  EXPECT_NE(errors[0].error.find("die Datei ist leer"), std::string::npos) << errors[0].error;
}

TEST_F(BuildFailures, CancelWhileMetadataIsReadStopsAtThatPicture) {
  // Cancelling at picture 0's metadata step yields that one event and writes neither the index nor
  // any thumbnail.
  const auto events = Build(BuildMode::Full, 0, 0);
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].step, BuildStep::ReadMetadata);
  EXPECT_FALSE(fs::exists(root_ + "web/index.htm"));
  EXPECT_TRUE(fs::is_empty(root_ + "web/thumbs"));
}

}  // namespace
}  // namespace lumivo
