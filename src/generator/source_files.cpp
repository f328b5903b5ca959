#include "generator/source_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <optional>
#include <string_view>

#include "gallery/gallery.h"
#include "generator/build_run.h"

namespace lumivo {
namespace {

using FileId = std::pair<std::uint64_t, std::uint64_t>;

std::optional<FileId> IdOf(const std::string& path) {
  struct stat info {};
  if (path.empty() || ::stat(path.c_str(), &info) != 0) return std::nullopt;
  return FileId{info.st_dev, info.st_ino};
}

std::string FolderOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? std::string(".") : path.substr(0, slash + 1);
}

std::string NameOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// A page this program wrote ends with its generator comment.
bool IsGeneratedPage(const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return false;
  struct stat info {};
  std::string tail(kGeneratorComment.size(), '\0');
  bool generated = false;
  if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) &&
      info.st_size >= static_cast<off_t>(tail.size())) {
    const ssize_t n =
        ::pread(fd, tail.data(), tail.size(), info.st_size - static_cast<off_t>(tail.size()));
    generated = n == static_cast<ssize_t>(tail.size()) && tail == kGeneratorComment;
  }
  ::close(fd);
  return generated;
}

}  // namespace

SourceFiles::SourceFiles(const Gallery& gallery, const std::string& gallery_file) {
  for (const Picture* picture : gallery.Images()) {
    if (const auto id = IdOf(picture->filename)) {
      sources_.insert(*id);
      if (const auto folder = IdOf(FolderOf(picture->filename))) source_folders_.insert(*folder);
    }
  }
  for (const std::string* read :
       {&gallery_file, &gallery.html_template_index, &gallery.html_template_page}) {
    if (const auto id = IdOf(*read)) read_files_.insert(*id);
  }
  const auto record = [&](const std::string& folder, const std::string& name) {
    if (name.empty()) return;
    if (const auto id = IdOf(folder)) recorded_.emplace(*id, name);
  };
  const std::string images = gallery.ImagesDir();
  const std::string thumbs = gallery.ThumbsDir();
  const std::string pages = gallery.DestDir();
  for (const Picture* picture : gallery.Images()) {
    record(images, picture->last_image_filename);
    record(thumbs, picture->last_thumb_filename);
    record(pages, picture->last_page_filename);
  }
}

bool SourceFiles::Contains(const std::string& path) const {
  const auto id = IdOf(path);
  return id && sources_.contains(*id);
}

std::string SourceFiles::Refusal(const std::string& path) const {
  const auto id = IdOf(path);
  if (!id) return {};
  if (sources_.contains(*id)) {
    return "Datei \"" + path + "\" ist ein Quellbild der Galerie und wird nicht überschrieben";
  }
  if (read_files_.contains(*id)) {
    return "Datei \"" + path +
           "\" ist die Galerie-Datei oder eine Vorlage und wird nicht überschrieben";
  }
  const auto folder = IdOf(FolderOf(path));
  if (folder && source_folders_.contains(*folder) && !recorded_.contains({*folder, NameOf(path)}) &&
      !IsGeneratedPage(path)) {
    return "Datei \"" + path +
           "\" liegt im Ordner der Quellbilder, stammt nicht aus dieser Galerie und wird nicht "
           "überschrieben";
  }
  return {};
}

}  // namespace lumivo
