/*
 * Computes XXH3 128-bit fingerprints as hexadecimal text, either of bytes in memory or of a file's
 * content. A file is streamed in 1 MiB pieces through an XXH3 state. FileCloser and the unique_ptr
 * with StateDeleter release the descriptor and the state on every return.
 */
#include "foundation/content_hash.h"

#include <fcntl.h>
#include <unistd.h>
#include <xxhash.h>

#include <cerrno>
#include <memory>
#include <vector>

namespace lumivo {

namespace {

std::string HexOf(XXH128_hash_t hash) {
  XXH128_canonical_t canonical;
  // The canonical form puts the digest bytes in big-endian order, so the text is the same on every
  // machine.
  XXH128_canonicalFromHash(&canonical, hash);
  constexpr char kDigits[] = "0123456789abcdef";
  std::string text;
  text.reserve(2 * sizeof(canonical.digest));
  for (const unsigned char byte : canonical.digest) {
    text += kDigits[byte >> 4];
    text += kDigits[byte & 0x0f];
  }
  return text;
}

struct StateDeleter {
  void operator()(XXH3_state_t* state) const { XXH3_freeState(state); }
};

struct FileCloser {
  int fd;
  ~FileCloser() {
    if (fd >= 0) ::close(fd);
  }
};

}  // namespace

std::string ContentHash(std::span<const std::uint8_t> bytes) {
  return HexOf(XXH3_128bits(bytes.data(), bytes.size()));
}

std::string ContentHash(std::string_view text) {
  return HexOf(XXH3_128bits(text.data(), text.size()));
}

std::string FileContentHash(const std::string& path) {
  // With O_NONBLOCK, opening a FIFO returns at once instead of waiting for a writer.
  const FileCloser file{::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK)};
  if (file.fd < 0) return {};
  const std::unique_ptr<XXH3_state_t, StateDeleter> state(XXH3_createState());
  if (!state || XXH3_128bits_reset(state.get()) != XXH_OK) return {};
  std::vector<char> buffer(std::size_t(1) << 20);
  for (;;) {
    const ssize_t n = ::read(file.fd, buffer.data(), buffer.size());
    // A read interrupted by a signal is retried rather than treated as an error.
    if (n < 0 && errno == EINTR) continue;
    // A read error gives an empty result, never the hash of part of the file.
    if (n < 0) return {};
    if (n == 0) break;
    XXH3_128bits_update(state.get(), buffer.data(), static_cast<std::size_t>(n));
  }
  return HexOf(XXH3_128bits_digest(state.get()));
}

}  // namespace lumivo
