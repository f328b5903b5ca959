// Every generated file stays inside its destination folder and never lands on a file of the
// user's: the gallery file, a template, a source picture, or any other file in a photo folder.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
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

// Every regular file below `folder` with its bytes.
std::map<std::string, std::string> FilesBelow(const std::string& folder) {
  // A std::map keyed by full path, so a snapshot taken before a build can be compared path by path
  // with one taken after; recursive_directory_iterator does not follow directory symlinks by
  // default, so fotos-link is not walked.
  std::map<std::string, std::string> files;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (entry.is_regular_file()) files[entry.path().string()] = ReadAll(entry.path().string());
  }
  return files;
}

// QTemporaryDir removes its tree when the fixture is destroyed, so every test starts from a fresh
// root.
class OutputConfinement : public WithSuiteProfile<> {
 protected:
  // root/tief/er/: fotos/ with two pictures, web/ with thumbs/ and bilder/.
  OutputConfinement() {
    root_ = dir_.path().toStdString() + "/";
    // base_ lies two levels below root_ so the escaping names of the cases still land inside root_
    // and show up in FilesBelow(root_): "../../t-" from web/thumbs/ reaches tief/er/t-, and
    // "../../../b-" from web/bilder/ reaches tief/b-.
    base_ = root_ + "tief/er/";
    fotos_ = base_ + "fotos/";
    web_ = base_ + "web/";
    for (const std::string& d : {fotos_, web_ + "thumbs", web_ + "bilder"}) {
      fs::create_directories(d);
    }
    gallery.dest_dir = web_;
    gallery.thumbs_dest_dir = web_ + "thumbs/";
    gallery.img_dest_dir = web_ + "bilder/";
    gallery.dest_index_filename = "index.htm";
    gallery.html_template_index = base_ + "index.tpl";
    gallery.html_template_page = base_ + "bild.tpl";
    gallery.thumbs_horz = 3;
    // The pictures are 60 x 40 and keepimagesize is off, so each build writes real, scaled-down
    // pictures and thumbnails through every output path.
    gallery.thumb_width = 20;
    gallery.thumb_height = 20;
    gallery.keepimagesize = false;
    gallery.img_max_width = 30;
    gallery.img_max_height = 30;
    gallery.thumb_cell_html = "<td>##THUMBURL##</td>";
    WriteAll(gallery.html_template_index, "##THUMBS##");
    WriteAll(gallery.html_template_page, "##IMGSRC##");
    for (const char* name : {"a.jpg", "b.jpg"}) {
      Bitmap bitmap(60, 40);
      WriteJpegFile(bitmap, fotos_ + name, 90);
      gallery.AddImage()->filename = fotos_ + name;
    }
  }

  // The cases rely on MakeDestNames keeping names already set and filling in cleared ones; the
  // callback collects every event and leaves its bool untouched.
  std::vector<BuildEvent> Build(BuildMode mode, const std::string& gallery_file = {}) {
    gallery.MakeDestNames(false);
    std::vector<BuildEvent> events;
    BuildOptions options;
    options.gallery_file = gallery_file;
    MakeGallery(gallery, mode, options,
                [&](const BuildEvent& event, bool&) { events.push_back(event); });
    return events;
  }

  static std::vector<std::string> Errors(const std::vector<BuildEvent>& events) {
    std::vector<std::string> errors;
    for (const BuildEvent& e : events) {
      if (e.IsError()) errors.push_back(e.error);
    }
    return errors;
  }

  QTemporaryDir dir_;
  std::string root_;
  std::string base_;
  std::string fotos_;
  std::string web_;
  Gallery gallery;
};

// Each row sets one name field of the gallery file to a path that leaves the folders; the build
// writes every file inside them all the same.
TEST_F(OutputConfinement, HostileNamesStayInsideTheirFolders) {
  struct Case {
    const char* name;
    void (*set)(Gallery&);
  };
  const Case cases[] = {
      {"thumbnail prefix", [](Gallery& g) { g.nc_thumbnails.Prefix = "../../t-"; }},
      {"picture prefix", [](Gallery& g) { g.nc_images.Prefix = "../../../b-"; }},
      {"picture page postfix", [](Gallery& g) { g.nc_imgpages.Postfix = "/../../../s"; }},
      {"index page file name", [](Gallery& g) { g.dest_index_filename = "../../evil-index.htm"; }},
      {"index page prefix",
       [](Gallery& g) {
         g.thumbs_per_page = 1;
         g.nc_indexpages.Prefix = "../../";
       }},
      {"a name that is the parent folder", [](Gallery& g) { g.dest_index_filename = ".."; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Names from the previous case are cleared so that MakeDestNames makes them again from this
    // case's prefix or postfix.
    for (Picture* p : gallery.Images()) {
      p->dest_img_filename.clear();
      p->dest_thumb_filename.clear();
      p->dest_page_filename.clear();
    }
    c.set(gallery);
    // web_ is emptied and rebuilt before the snapshot, so files from the previous case are not
    // counted as escapes by this one.
    fs::remove_all(web_);
    for (const std::string& d : {web_ + "thumbs", web_ + "bilder"}) fs::create_directories(d);
    const auto outside_before = FilesBelow(root_);

    const auto errors = Errors(Build(BuildMode::Full));

    // The message after << is only evaluated when the expectation fails, so front() is read only
    // from a non-empty vector; the same holds for the check below.
    EXPECT_TRUE(errors.empty()) << errors.front();
    std::vector<std::string> outside;
    for (const auto& [path, bytes] : FilesBelow(root_)) {
      // A file counts as an escape only if it lies outside web_ and did not exist before the
      // build.
      if (!path.starts_with(web_) && !outside_before.contains(path)) outside.push_back(path);
    }
    EXPECT_TRUE(outside.empty()) << outside.front();
    for (const auto& [path, bytes] : FilesBelow(web_)) {
      EXPECT_EQ(path.find("/../"), std::string::npos) << path;
    }
    // Each case sets one field; these lines put every one of them back to the fixture's values
    // before the next row.
    gallery.nc_thumbnails.Prefix = gallery.nc_images.Prefix = gallery.nc_imgpages.Postfix = "";
    gallery.nc_indexpages.Prefix = "";
    gallery.dest_index_filename = "index.htm";
    gallery.thumbs_per_page = 0;
  }
}

// Each row points an output at a file of the user's; the build reports that file, leaves it as
// it was and writes the rest.
TEST_F(OutputConfinement, NothingOfTheUsersIsOverwritten) {
  // The gallery file sits in the output folder, where a page name can reach it, and is passed to
  // the build so that the build knows it.
  const std::string gallery_file = web_ + "galerie.gdf";
  WriteAll(gallery_file, "<lumivo/>");
  WriteAll(fotos_ + "fremd.jpg", "nicht aus der Galerie");
  WriteAll(fotos_ + "fremd.htm", "eigene Seite");
  // The link lets a case reach the photo folder by a path that does not start with fotos_, so the
  // protected file has to be recognised by where it really is.
  fs::create_directory_symlink(fotos_, base_ + "fotos-link");
  struct Case {
    const char* name;
    void (*set)(Gallery&, const std::string& base);
    std::string protected_file;
  };
  const Case cases[] = {
      {"page onto the gallery file",
       [](Gallery& g, const std::string&) { g.ImageAt(0)->dest_page_filename = "galerie.gdf"; },
       gallery_file},
      {"index page onto its own template",
       [](Gallery& g, const std::string& base) {
         WriteAll(g.DestDir() + "index.htm", "##THUMBS##");
         g.html_template_index = g.DestDir() + "index.htm";
         (void)base;
       },
       web_ + "index.htm"},
      {"thumbnail onto a foreign photo in the photo folder",
       [](Gallery& g, const std::string& base) {
         g.thumbs_dest_dir = base + "fotos-link/";
         g.ImageAt(1)->dest_thumb_filename = "fremd.jpg";
       },
       fotos_ + "fremd.jpg"},
      {"picture page onto a foreign page in the photo folder",
       [](Gallery& g, const std::string& base) {
         g.dest_dir = base + "fotos/";
         g.ImageAt(1)->dest_page_filename = "fremd.htm";
       },
       fotos_ + "fremd.htm"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Settings and names are saved so each row starts from the fixture's state, whatever set
    // changes.
    const std::string dest_dir = gallery.dest_dir;
    const std::string thumbs_dir = gallery.thumbs_dest_dir;
    const std::string index_template = gallery.html_template_index;
    std::vector<std::pair<std::string, std::string>> names;
    for (const Picture* p : gallery.Images()) {
      names.emplace_back(p->dest_page_filename, p->dest_thumb_filename);
    }
    c.set(gallery, base_);
    // Read after set, because the template row writes the protected file inside set.
    const std::string before = ReadAll(c.protected_file);

    const auto errors = Errors(Build(BuildMode::Full, gallery_file));

    EXPECT_EQ(ReadAll(c.protected_file), before);
    // Exactly one error: only the write onto the protected file fails and the rest of the build
    // goes on; ASSERT also keeps errors[0] valid below.
    ASSERT_EQ(errors.size(), 1u);
    // Only the file name is searched, so the check holds whatever folder path the message shows.
    EXPECT_NE(errors[0].find(fs::path(c.protected_file).filename().string()), std::string::npos)
        << errors[0];
    EXPECT_NE(errors[0].find("wird nicht überschrieben"), std::string::npos) << errors[0];
    gallery.dest_dir = dest_dir;
    gallery.thumbs_dest_dir = thumbs_dir;
    gallery.html_template_index = index_template;
    for (int i = 0; i < gallery.Count(); ++i) {
      gallery.ImageAt(i)->dest_page_filename = names[static_cast<std::size_t>(i)].first;
      gallery.ImageAt(i)->dest_thumb_filename = names[static_cast<std::size_t>(i)].second;
    }
  }
}

// A rebuild into the photo folder replaces its own recorded outputs and pages, and the in-place
// gallery picture (the source itself) stays.
TEST_F(OutputConfinement, ARebuildInThePhotoFolderReplacesItsOwnFiles) {
  gallery.dest_dir = fotos_;
  gallery.thumbs_dest_dir = fotos_;
  gallery.img_dest_dir = fotos_;
  gallery.keepimagesize = true;
  gallery.jpeg_onlycopy = true;
  gallery.MakeDestNames(false);
  // With keepimagesize and jpeg_onlycopy on, picture 0's output is named "a.jpg" in fotos_, which
  // is its own source file.
  gallery.ImageAt(0)->dest_img_filename = "a.jpg";
  const std::string source = ReadAll(fotos_ + "a.jpg");

  // The second build has to take the first build's index and pages as its own outputs and replace
  // them, rather than report them as the user's files.
  EXPECT_TRUE(Errors(Build(BuildMode::Full)).empty());
  EXPECT_TRUE(Errors(Build(BuildMode::Full)).empty());
  EXPECT_EQ(ReadAll(fotos_ + "a.jpg"), source);
  EXPECT_TRUE(fs::exists(fotos_ + "index.htm"));
}

}  // namespace
}  // namespace lumivo
