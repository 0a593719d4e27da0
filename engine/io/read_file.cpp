/*
 * Reads a whole regular file into a string, up to a size limit. The path is opened first and the
 * checks run on the open descriptor, so they apply to the very file that is read. Each failure
 * closes the descriptor if one was opened, leaves out empty and puts the reason in why; success
 * leaves why untouched.
 */
#include "engine/io/read_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace engine {

namespace {

std::string size_text(std::size_t bytes) {
  // Only whole megabytes are shortened: 2097152 gives "2 MB", 1500000 stays in bytes.
  if (bytes >= (std::size_t(1) << 20) && bytes % (std::size_t(1) << 20) == 0)
    return std::to_string(bytes >> 20) + " MB";
  return std::to_string(bytes) + " bytes";
}

}  // namespace

bool read_regular_file(const std::string& path, std::string& out, std::string& why, std::size_t max_bytes) {
  out.clear();
  // Non-blocking so that opening a FIFO with no writer returns at once instead of waiting.
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
  if (fd < 0) {
    why = errno == EISDIR ? "it is a folder" : std::strerror(errno);
    return false;
  }
  struct stat st {};
  if (::fstat(fd, &st) != 0) {
    why = std::strerror(errno);
    ::close(fd);
    return false;
  }
  if (!S_ISREG(st.st_mode)) {
    why = S_ISDIR(st.st_mode) ? "it is a folder" : "not a regular file";
    ::close(fd);
    return false;
  }
  auto too_large = [&] {
    why = "larger than " + size_text(max_bytes);
    out.clear();
    ::close(fd);
    return false;
  };
  // Refuses by the reported size before anything is reserved or read.
  if (st.st_size > 0 && std::size_t(st.st_size) > max_bytes) return too_large();
  out.reserve(std::size_t(st.st_size));
  char buf[65536];
  while (true) {
    ssize_t n = ::read(fd, buf, sizeof buf);
    // A signal interrupted the read before any data came, so it is simply tried again.
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      why = std::strerror(errno);
      out.clear();
      ::close(fd);
      return false;
    }
    if (n == 0) break;
    // The file may grow while it is read.
    if (out.size() + std::size_t(n) > max_bytes) return too_large();
    out.append(buf, std::size_t(n));
  }
  ::close(fd);
  return true;
}

}  // namespace engine
