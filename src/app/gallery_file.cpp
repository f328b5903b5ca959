#include "app/gallery_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QHashFunctions>
#include <cerrno>
#include <exception>
#include <filesystem>
#include <vector>

#include "gallery/gallery.h"

namespace lumivo {

namespace {

// Closes on every path out.
class ReadOnlyFile {
 public:
  explicit ReadOnlyFile(const std::string& path)
      : fd_(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK)), error_(fd_ < 0 ? errno : 0) {}
  ~ReadOnlyFile() {
    if (fd_ >= 0) ::close(fd_);
  }
  ReadOnlyFile(const ReadOnlyFile&) = delete;
  ReadOnlyFile& operator=(const ReadOnlyFile&) = delete;

  int fd() const { return fd_; }
  int error() const { return error_; }

 private:
  int fd_;
  int error_;
};

void TakeStat(const struct stat& info, FileState& state) {
  state.exists = true;
  state.size = static_cast<std::int64_t>(info.st_size);
  state.modified_ns = static_cast<std::int64_t>(info.st_mtim.tv_sec) * 1'000'000'000 +
                      static_cast<std::int64_t>(info.st_mtim.tv_nsec);
  state.inode = static_cast<std::uint64_t>(info.st_ino);
}

// A hash of everything left to read from `fd`, taken over chunks of one fixed size, so that the
// same content always gives the same value; empty, with `error` set, when reading fails. It only
// has to tell whether the file changed since this program read it, which a 64-bit hash does at a
// tenth of a second per gigabyte (SHA-1 took a third of a second for a 10,000-picture gallery).
std::optional<std::size_t> HashContent(int fd, int& error) {
  std::vector<char> buffer(std::size_t(1) << 20);
  std::size_t hash = 1;
  for (;;) {
    std::size_t filled = 0;
    while (filled < buffer.size()) {
      const ssize_t n = ::read(fd, buffer.data() + filled, buffer.size() - filled);
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) {
        error = errno;
        return std::nullopt;
      }
      if (n == 0) break;
      filled += static_cast<std::size_t>(n);
    }
    hash = qHashBits(buffer.data(), filled, hash);
    if (filled < buffer.size()) return hash;
  }
}

// The state of an open file; `error` is set when it is no regular file or cannot be read.
FileState StateOf(const ReadOnlyFile& file, int& error) {
  FileState state;
  struct stat info {};
  if (::fstat(file.fd(), &info) != 0) {
    error = errno;
    return state;
  }
  TakeStat(info, state);
  if (S_ISDIR(info.st_mode)) {
    error = EISDIR;
    return state;
  }
  if (!S_ISREG(info.st_mode)) {
    error = EINVAL;
    return state;
  }
  state.hash = HashContent(file.fd(), error);
  return state;
}

}  // namespace

FileState FileState::Of(const std::string& path) {
  const ReadOnlyFile file(path);
  if (file.fd() < 0) {
    FileState state;
    state.exists = file.error() != ENOENT;
    return state;
  }
  int error = 0;
  return StateOf(file, error);
}

OpenedGallery GalleryFile::Open(const std::string& path, const GalleryDefaults& defaults) {
  OpenedGallery opened;
  const auto fail = [&](OpenProblem problem, int system_error, std::string reason) {
    opened.failure = OpenFailure{problem, path, system_error, std::move(reason)};
    return std::move(opened);
  };
  FileState state;
  {
    const ReadOnlyFile file(path);
    if (file.fd() < 0) {
      if (file.error() == ENOENT) return fail(OpenProblem::NotFound, ENOENT, {});
      return fail(OpenProblem::SystemError, file.error(), {});
    }
    int error = 0;
    state = StateOf(file, error);
    // A device or a pipe is readable, but never a gallery file.
    if (error == EINVAL) return fail(OpenProblem::NotAGallery, 0, {});
    if (error != 0) return fail(OpenProblem::SystemError, error, {});
  }
  auto gallery = std::make_unique<Gallery>(defaults);
  try {
    if (!gallery->LoadFromFile(path)) return fail(OpenProblem::NotAGallery, 0, {});
  } catch (const std::exception& error) {
    return fail(OpenProblem::Damaged, 0, error.what());
  }
  path_ = path;
  // Taken before the read: a change while it read makes the next save ask, as it should.
  state_ = std::move(state);
  opened.gallery = std::move(gallery);
  return opened;
}

void GalleryFile::Forget() {
  path_.clear();
  state_ = {};
}

std::optional<SaveConflict> GalleryFile::CheckSave(const std::string& path) const {
  if (path_.empty() || path != path_) return std::nullopt;
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0) return SaveConflict{path};
  FileState now;
  TakeStat(info, now);
  if (now.size != state_.size) return SaveConflict{path};
  if (now.modified_ns == state_.modified_ns && now.inode == state_.inode) return std::nullopt;
  // Same size, yet written since: only the content tells whether anything was lost.
  if (FileState::Of(path).hash != state_.hash) return SaveConflict{path};
  return std::nullopt;
}

void GalleryFile::Save(const Gallery& gallery, const std::string& path) {
  gallery.SaveToFile(path);
  path_ = path;
  state_ = FileState::Of(path);
}

std::string AsideFileName(const std::string& path) {
  std::string stem = path;
  std::string extension;
  const std::size_t dot = path.rfind('.');
  const std::size_t slash = path.rfind('/');
  if (dot != std::string::npos && (slash == std::string::npos || dot > slash)) {
    stem = path.substr(0, dot);
    extension = path.substr(dot);
  }
  std::string aside = stem + ".neu" + extension;
  for (int n = 2; std::filesystem::exists(aside); ++n) {
    aside = stem + ".neu" + std::to_string(n) + extension;
  }
  return aside;
}

}  // namespace lumivo
