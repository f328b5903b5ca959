/*
 * Reads and writes whole files as raw bytes. LoadTextFile opens the file, sizes a buffer from
 * fstat and fills it with read calls. It turns a missing file into empty text and every other
 * failure into a TextFileError that names the file and the system's reason. SaveTextFile hands the
 * text to ReplaceFile and rethrows its FileReplaceError as a TextFileError, so callers catch one
 * exception type.
 */
#include "generator/text_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "foundation/file_replace.h"
#include "foundation/system_error_text.h"
#include "foundation/translation.h"

namespace lumivo {
namespace {

// Builds the translated message from the file name and the system text for `error`; it never
// returns, so callers need no return after it.
[[noreturn]] void FailToRead(const std::string& name, int error) {
  throw TextFileError(WithArgs(Tr("Build", "Datei \"%1\" kann nicht gelesen werden: %2"),
                               {name, SystemErrorText(error)}));
}

// Closes the descriptor on every path out.
class FileDescriptor {
 public:
  explicit FileDescriptor(int fd) : fd_(fd) {}
  ~FileDescriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  int get() const { return fd_; }

 private:
  int fd_;
};

}  // namespace

std::string LoadTextFile(const std::string& name) {
  FileDescriptor file(::open(name.c_str(), O_RDONLY | O_CLOEXEC));
  if (file.get() < 0) {
    // A missing file is not an error here: it reads as empty text, like an empty file.
    if (errno == ENOENT) return {};
    FailToRead(name, errno);
  }
  struct stat info {};
  if (::fstat(file.get(), &info) != 0) FailToRead(name, errno);
  if (S_ISDIR(info.st_mode)) FailToRead(name, EISDIR);
  const auto expected = static_cast<std::size_t>(info.st_size);
  std::string text(expected, '\0');
  std::size_t done = 0;
  // A read may return fewer bytes than asked, so the loop continues from `done` until the size
  // fstat reported is filled; bytes added after fstat are not read.
  while (done < expected) {
    const ssize_t n = ::read(file.get(), text.data() + done, expected - done);
    if (n < 0) {
      // A signal interrupted the call before data arrived, so retrying loses nothing.
      if (errno == EINTR) continue;
      FailToRead(name, errno);
    }
    if (n == 0) return {};  // the file shrank while it was read
    done += static_cast<std::size_t>(n);
  }
  return text;
}

void SaveTextFile(const std::string& text, const std::string& name) {
  try {
    ReplaceFile(text, name);
  } catch (const FileReplaceError& error) {
    throw TextFileError(error.what());
  }
}

}  // namespace lumivo
