/*
 * Collects stat identities (device, inode) once per gallery and then answers, for each target
 * path, whether a build may write there. The constructor fills sources_, source_folders_,
 * read_files_, recorded_ and dest_folders_. Refusal checks the path's identity against the source
 * pictures first, then against the gallery file and templates. For a path in a source folder it
 * then checks the recorded output names, and last the generator comment at the file's end. A path
 * that does not exist yet has no identity and is never refused.
 */
#include "generator/source_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <map>
#include <optional>
#include <string_view>

#include "foundation/translation.h"
#include "gallery/gallery.h"
#include "generator/build_run.h"

namespace lumivo {
namespace {

using FileId = std::pair<std::uint64_t, std::uint64_t>;

// stat follows links, so different spellings of one file give the same pair.
std::optional<FileId> IdOf(const std::string& path) {
  struct stat info {};
  if (path.empty() || ::stat(path.c_str(), &info) != 0) return std::nullopt;
  return FileId{info.st_dev, info.st_ino};
}

std::string FolderOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  // The folder keeps its trailing "/": "a/b.jpg" gives "a/", a bare "b.jpg" gives ".", and "/x"
  // gives "/".
  return slash == std::string::npos ? std::string(".") : path.substr(0, slash + 1);
}

std::string NameOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// A page this program wrote ends with its generator comment.
bool IsGeneratedPage(const std::string& path) {
  // O_NONBLOCK keeps the open from waiting on a FIFO; the fstat check then rejects anything but a
  // regular file.
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return false;
  struct stat info {};
  std::string tail(kGeneratorComment.size(), '\0');
  bool generated = false;
  if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) &&
      info.st_size >= static_cast<off_t>(tail.size())) {
    // Reads exactly the file's last kGeneratorComment.size() bytes. A short read, or a file
    // shorter than the comment, counts as not generated.
    const ssize_t n =
        ::pread(fd, tail.data(), tail.size(), info.st_size - static_cast<off_t>(tail.size()));
    generated = n == static_cast<ssize_t>(tail.size()) && tail == kGeneratorComment;
  }
  ::close(fd);
  return generated;
}

}  // namespace

SourceFiles::SourceFiles(const Gallery& gallery, const std::string& gallery_file) {
  // A gallery's pictures mostly share a few folders: each is looked up once.
  std::map<std::string, std::optional<FileId>, std::less<>> folder_ids;
  // Caches every lookup, failed ones too, so each folder spelling is looked up with stat at most
  // once.
  const auto folder_id = [&](std::string folder) {
    auto it = folder_ids.find(folder);
    if (it == folder_ids.end()) {
      std::optional<FileId> id = IdOf(folder);
      it = folder_ids.emplace(std::move(folder), id).first;
    }
    return it->second;
  };
  // A picture whose file cannot be looked up adds neither itself nor its folder.
  for (const Picture* picture : gallery.Images()) {
    if (const auto id = IdOf(picture->filename)) {
      sources_.insert(*id);
      if (const auto folder = folder_id(FolderOf(picture->filename))) {
        source_folders_.insert(*folder);
      }
    }
  }
  // An empty path, when there is no gallery file, gives no identity and adds nothing.
  for (const std::string* read :
       {&gallery_file, &gallery.html_template_index, &gallery.html_template_page}) {
    if (const auto id = IdOf(*read)) read_files_.insert(*id);
  }
  const std::string images = gallery.ImagesDir();
  const std::string thumbs = gallery.ThumbsDir();
  const std::string pages = gallery.DestDir();
  const std::optional<FileId> images_id = folder_id(images);
  const std::optional<FileId> thumbs_id = folder_id(thumbs);
  const std::optional<FileId> pages_id = folder_id(pages);
  // Each name is paired with the identity of the folder it was written to, so it is excused only
  // in that folder.
  const auto record = [&](const std::optional<FileId>& folder, const std::string& name) {
    if (!name.empty() && folder) recorded_.emplace(*folder, name);
  };
  for (const Picture* picture : gallery.Images()) {
    record(images_id, picture->last_image_filename);
    record(thumbs_id, picture->last_thumb_filename);
    record(pages_id, picture->last_page_filename);
  }
  // The destination folders, where every generated file goes, as the folders of the paths
  // Refusal is asked about (FolderOf keeps the trailing "/").
  for (const std::string* folder : {&images, &thumbs, &pages}) {
    // A destination folder that does not exist yet gets no entry; FolderIdOf then falls back to
    // stat.
    if (const auto id = folder_id(FolderOf(*folder))) dest_folders_.emplace(FolderOf(*folder), *id);
  }
}

std::optional<SourceFiles::FileId> SourceFiles::FolderIdOf(const std::string& path) const {
  std::string folder = FolderOf(path);
  if (const auto it = dest_folders_.find(folder); it != dest_folders_.end()) return it->second;
  return IdOf(folder);
}

bool SourceFiles::Contains(const std::string& path) const {
  const auto id = IdOf(path);
  return id && sources_.contains(*id);
}

std::string SourceFiles::Refusal(const std::string& path) const {
  const auto id = IdOf(path);
  // A path that does not exist has nothing to lose, so it is not refused.
  if (!id) return {};
  if (sources_.contains(*id)) {
    return WithArgs(
        Tr("Build", "Datei \"%1\" ist ein Quellbild der Galerie und wird nicht überschrieben"),
        {path});
  }
  if (read_files_.contains(*id)) {
    return WithArgs(Tr("Build",
                       "Datei \"%1\" ist die Galerie-Datei oder eine Vorlage und wird nicht "
                       "überschrieben"),
                    {path});
  }
  const auto folder = FolderIdOf(path);
  // The cheap set lookups come first; IsGeneratedPage, which opens and reads the file, runs only
  // when none of them has decided.
  if (folder && source_folders_.contains(*folder) && !recorded_.contains({*folder, NameOf(path)}) &&
      !IsGeneratedPage(path)) {
    return WithArgs(Tr("Build",
                       "Datei \"%1\" liegt im Ordner der Quellbilder, stammt nicht aus dieser "
                       "Galerie und wird nicht überschrieben"),
                    {path});
  }
  return {};
}

}  // namespace lumivo
