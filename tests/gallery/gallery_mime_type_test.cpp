#include <QDir>
#include <QMimeDatabase>
#include <QProcess>
#include <QTemporaryDir>
#include <fstream>
#include <string>

#include "gallery_fixture.h"

namespace lumivo {
namespace {

using testing::GalleryTest;

constexpr char kGalleryType[] = "application/x-lumivo-gallery";

// The file type the package installs, compiled by update-mime-database together with the
// system's types into one database, as the package's installation does; the desktop's file
// managers and Qt's file dialogs then tell gallery files by it.
class GalleryMimeTypeTest : public GalleryTest {
 protected:
  static void SetUpTestSuite() {
    data_dir_ = new QTemporaryDir;
    ASSERT_TRUE(data_dir_->isValid());
    const QString packages = data_dir_->filePath("mime/packages");
    ASSERT_TRUE(QDir().mkpath(packages));
    ASSERT_TRUE(QFile::copy(QStringLiteral(LUMIVO_SOURCE_DIR "/data/mime/lumivo.xml"),
                            packages + "/lumivo.xml"));
    ASSERT_TRUE(QFile::copy(QStringLiteral("/usr/share/mime/packages/freedesktop.org.xml"),
                            packages + "/freedesktop.org.xml"))
        << "the system's types (shared-mime-info) are missing";
    QProcess update;
    update.start(QStringLiteral("update-mime-database"), {data_dir_->filePath("mime")});
    ASSERT_TRUE(update.waitForFinished(120000)) << "update-mime-database did not run";
    ASSERT_EQ(update.exitCode(), 0) << update.readAllStandardError().toStdString();
    // Read before the first QMimeDatabase is made; nothing in this executable makes one earlier.
    qputenv("XDG_DATA_DIRS", data_dir_->path().toUtf8());
  }
  static void TearDownTestSuite() {
    delete data_dir_;
    data_dir_ = nullptr;
  }

  std::string Write(const std::string& name, const std::string& bytes) {
    const std::string path = Folder() + "/" + name;
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
  }

  static inline QTemporaryDir* data_dir_ = nullptr;
};

TEST_F(GalleryMimeTypeTest, GalleryFilesAreKnownByNameAndByTheirStart) {
  Gallery& full = NewGallery();
  full.gallery_name = "Urlaub";
  Add(full, "/fotos/a.jpg");
  const std::string full_text = full.SaveToText();
  const std::string empty_text = NewGallery().SaveToText();
  const std::string other_xml = "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\r\n<gallery/>\r\n";

  struct Case {
    std::string name;
    std::string bytes;
    const char* type;
  };
  const Case cases[] = {
      {"urlaub.gdf", full_text, kGalleryType},
      {"leer.gdf", empty_text, kGalleryType},
      // Renamed without a known extension: the content rule recognises the root element after
      // the XML declaration.
      {"urlaub-kopie", full_text, kGalleryType},
      {"leer-kopie", empty_text, kGalleryType},
      // Other XML stays XML; the start of a gallery alone, without the declaration, is no match.
      {"andere.xml", other_xml, "application/xml"},
      {"andere", other_xml, "application/xml"},
      {"nur-wurzel", "<lumivo>\r\n</lumivo>\r\n", "text/plain"},
  };
  QMimeDatabase database;
  for (const Case& c : cases) {
    const std::string path = Write(c.name, c.bytes);
    EXPECT_EQ(database.mimeTypeForFile(QString::fromStdString(path)).name().toStdString(), c.type)
        << c.name;
  }
  const QMimeType type = database.mimeTypeForName(kGalleryType);
  ASSERT_TRUE(type.isValid());
  EXPECT_EQ(type.iconName(), "application-x-lumivo-gallery");
  EXPECT_TRUE(type.inherits("application/xml"));
  EXPECT_EQ(type.suffixes(), QStringList{"gdf"});
}

}  // namespace
}  // namespace lumivo
