/*
 * Replaces a file as a whole by writing a temporary file beside it and renaming that file over the
 * target. TemporaryFile owns the temporary name and descriptor, and its destructor closes the
 * descriptor and unlinks the file unless RenameTo succeeded, so every throw leaves no temporary
 * file behind. ReplaceFile runs the steps in order: first the check that the target is a regular
 * file or link, then create, write and rename. ReplaceFileByCopy reads the whole source into
 * memory before that. Each failure becomes a FileReplaceError carrying a translated message.
 */
#include "foundation/file_replace.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <vector>

#include "foundation/system_error_text.h"
#include "foundation/translation.h"

namespace lumivo {
namespace {

[[noreturn]] void Fail(const std::string& path, const std::string& reason) {
  throw FileReplaceError(
      WithArgs(Tr("Files", "Datei \"%1\" kann nicht geschrieben werden: %2"), {path, reason}));
}

[[noreturn]] void Fail(const std::string& path, int error) { Fail(path, SystemErrorText(error)); }

// Making the temporary file and renaming it are what the folder may refuse.
[[noreturn]] void FailInFolder(const std::string& path, int error) {
  Fail(path, FolderWriteErrorText(path, error));
}

// Closes on every path out; a temporary file that was not renamed is removed.
class TemporaryFile {
 public:
  explicit TemporaryFile(const std::string& path) {
    // The counter is shared by all threads in the process, and the pid sets processes apart:
    // "/web/index.html" gives names like "/web/.index.html.1234-0.tmp".
    static std::atomic<unsigned> counter{0};
    const std::size_t slash = path.rfind('/');
    const std::string folder =
        slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    // Only a name clash (EEXIST) leads to another try, up to 100 in all; any other error stops at
    // once.
    for (int attempt = 0; attempt < 100; ++attempt) {
      path_ = folder + "." + name + "." + std::to_string(::getpid()) + "-" +
              std::to_string(counter.fetch_add(1)) + ".tmp";
      // O_EXCL together with O_NOFOLLOW means an existing file or link at the temporary name is
      // never opened.
      fd_ = ::open(path_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
      if (fd_ >= 0 || errno != EEXIST) break;
    }
    // errno still holds the reason from the last open attempt.
    if (fd_ < 0) FailInFolder(path, errno);
  }
  ~TemporaryFile() {
    if (fd_ >= 0) ::close(fd_);
    if (!renamed_) ::unlink(path_.c_str());
  }
  TemporaryFile(const TemporaryFile&) = delete;
  TemporaryFile& operator=(const TemporaryFile&) = delete;

  void Write(const std::uint8_t* data, std::size_t size, const std::string& path) {
    std::size_t done = 0;
    // write may take fewer bytes than asked, so the loop goes on from done, and EINTR is retried.
    while (done < size) {
      const ssize_t n = ::write(fd_, data + done, size - done);
      if (n < 0) {
        if (errno == EINTR) continue;
        Fail(path, errno);
      }
      done += static_cast<std::size_t>(n);
    }
  }

  void RenameTo(const std::string& path) {
    const int fd = fd_;
    // fd_ is cleared before close, so the destructor never closes the descriptor a second time
    // even when close fails.
    fd_ = -1;
    // A failed close throws before the rename, leaving the old file in place and letting the
    // destructor unlink the temporary file.
    if (::close(fd) != 0) Fail(path, errno);
    // rename swaps the directory entry in one step and replaces a symbolic link at path with the
    // new file rather than following it.
    if (::rename(path_.c_str(), path.c_str()) != 0) FailInFolder(path, errno);
    // Only from here on does the destructor keep the file.
    renamed_ = true;
  }

 private:
  std::string path_;
  int fd_ = -1;
  bool renamed_ = false;
};

// A FIFO would block the writer forever and a device or folder is nothing a build may replace.
void CheckReplaceable(const std::string& path) {
  struct stat info {};
  // A path that does not exist yet needs no check.
  if (::lstat(path.c_str(), &info) != 0) return;
  if (S_ISREG(info.st_mode) || S_ISLNK(info.st_mode)) return;
  throw FileReplaceError(
      WithArgs(Tr("Files", "Datei \"%1\" ist keine gewöhnliche Datei und wird nicht überschrieben"),
               {path}));
}

}  // namespace

void ReplaceFile(std::span<const std::uint8_t> bytes, const std::string& path) {
  CheckReplaceable(path);
  TemporaryFile file(path);
  file.Write(bytes.data(), bytes.size(), path);
  file.RenameTo(path);
}

void ReplaceFile(const std::string& bytes, const std::string& path) {
  ReplaceFile(std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()), path);
}

void ReplaceFileByCopy(const std::string& source, const std::string& path) {
  // O_NONBLOCK keeps the open of a FIFO source from hanging; fstat then rejects anything that is
  // not a regular file with EINVAL.
  const int fd = ::open(source.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) {
    throw FileReplaceError(WithArgs(Tr("Files", "Datei \"%1\" kann nicht gelesen werden: %2"),
                                    {source, SystemErrorText(errno)}));
  }
  std::vector<std::uint8_t> bytes;
  struct stat info {};
  int error = 0;
  if (::fstat(fd, &info) != 0) {
    error = errno;
  } else if (!S_ISREG(info.st_mode)) {
    error = EINVAL;
  } else {
    // The buffer is sized from fstat, and a file that yields fewer bytes than that (read returns 0
    // early) is reported as EIO.
    bytes.resize(static_cast<std::size_t>(info.st_size));
    std::size_t done = 0;
    while (done < bytes.size()) {
      const ssize_t n = ::read(fd, bytes.data() + done, bytes.size() - done);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) {
        error = n < 0 ? errno : EIO;
        break;
      }
      done += static_cast<std::size_t>(n);
    }
  }
  ::close(fd);
  // The descriptor is already closed here, so the throw leaks nothing.
  if (error != 0) {
    throw FileReplaceError(WithArgs(Tr("Files", "Datei \"%1\" kann nicht gelesen werden: %2"),
                                    {source, SystemErrorText(error)}));
  }
  // The vector of bytes converts to the span overload, so the copy gets the same temporary file
  // and rename steps.
  ReplaceFile(bytes, path);
}

}  // namespace lumivo
