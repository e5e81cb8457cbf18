#include "zrgl/file/WholeFile.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The first read asks for this much when the size the file states is smaller
// (files of /proc state 0).
constexpr std::size_t kFirstChunk = 4096;

class OpenFile {
public:
  // Without blocking: opening a FIFO waits for a writer otherwise.
  explicit OpenFile(const char* name)
      : fd(::open(name, O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC)) {}
  ~OpenFile() {
    if (fd >= 0) ::close(fd);
  }
  OpenFile(const OpenFile&) = delete;
  OpenFile& operator=(const OpenFile&) = delete;
  const int fd;
};

// Reads to the end of the file, which may have grown or shrunk since its size
// was taken; one byte beyond maxBytes marks it too large.
template <class Buffer> std::optional<Buffer> readAll(const char* fileName, std::size_t maxBytes) {
  if (fileName == nullptr) return std::nullopt;
  const OpenFile file(fileName);
  struct stat info {};
  if (file.fd < 0 || ::fstat(file.fd, &info) != 0 || !S_ISREG(info.st_mode) ||
      static_cast<std::uintmax_t>(info.st_size) > maxBytes)
    return std::nullopt;
  const std::size_t limit = maxBytes == SIZE_MAX ? maxBytes : maxBytes + 1;
  Buffer bytes(std::min(limit, std::max(static_cast<std::size_t>(info.st_size) + 1, kFirstChunk)),
               0);
  std::size_t got = 0;
  while (true) {
    if (got == bytes.size()) {
      if (got == limit) return std::nullopt;
      bytes.resize(got > limit / 2 ? limit : 2 * got);
    }
    const ssize_t n = ::read(file.fd, bytes.data() + got, bytes.size() - got);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return std::nullopt;
    if (n == 0) break;
    got += static_cast<std::size_t>(n);
  }
  bytes.resize(got);
  return bytes;
}

} // namespace

std::optional<std::vector<std::uint8_t>> readWholeFile(const char* fileName, std::size_t maxBytes) {
  return readAll<std::vector<std::uint8_t>>(fileName, maxBytes);
}

std::optional<std::string> readWholeText(const char* fileName, std::size_t maxBytes) {
  return readAll<std::string>(fileName, maxBytes);
}
