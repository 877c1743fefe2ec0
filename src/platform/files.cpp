/*
 * Locates the asset and data directories from environment variables and the program's own place,
 * and reads or replaces whole files. Failures come back as return values.
 */
#include "platform/files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace kokuhyo {

namespace fs = std::filesystem;

namespace {

// Turns an unset variable into an empty string, so callers treat unset and empty alike.
std::string env(const char* name) {
  const char* v = std::getenv(name);
  return v ? std::string(v) : std::string();
}

fs::path program_dir() {
  std::error_code ec;
  // This link names the running binary, so the result does not depend on the working directory
  // unless the link cannot be read.
  fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  return ec ? fs::current_path(ec) : exe.parent_path();
}

}  // namespace

std::string asset_dir() {
  if (std::string v = env("KOKUHYO_ASSET_DIR"); !v.empty()) return v;
  const fs::path dir = program_dir();
  std::error_code ec;
  if (fs::is_directory(dir / "assets", ec)) return (dir / "assets").string();
  // Folds the ".." textually: a program in /usr/bin gets /usr/share/kokuhyo.
  return (dir / ".." / "share" / "kokuhyo").lexically_normal().string();
}

std::string data_dir() {
  if (std::string v = env("KOKUHYO_DATA_DIR"); !v.empty()) return v;
  if (std::string v = env("XDG_DATA_HOME"); !v.empty()) return (fs::path(v) / "kokuhyo").string();
  if (std::string v = env("HOME"); !v.empty())
    return (fs::path(v) / ".local" / "share" / "kokuhyo").string();
  return "kokuhyo-data";
}

std::optional<std::vector<std::uint8_t>> read_whole_file(const std::string& path,
                                                         int* error_number) {
  auto fail = [&] {
    if (error_number) *error_number = errno;
    return std::nullopt;
  };
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return fail();
  std::vector<std::uint8_t> bytes;
  std::uint8_t buf[65536];
  for (;;) {
    const ssize_t n = ::read(fd, buf, sizeof buf);
    // An empty file ends here at once and yields an empty vector, not nullopt.
    if (n == 0) break;
    if (n < 0) {
      if (errno == EINTR) continue;
      // close may overwrite errno, which fail() reads afterwards.
      const int why = errno;
      ::close(fd);
      errno = why;
      return fail();
    }
    bytes.insert(bytes.end(), buf, buf + n);
  }
  ::close(fd);
  if (error_number) *error_number = 0;
  return bytes;
}

bool write_file_atomic(const std::string& path, const void* data, size_t size) {
  std::error_code ec;
  const fs::path target(path);
  // The error is not tested here; a folder that is still missing makes fopen fail below.
  if (target.has_parent_path()) fs::create_directories(target.parent_path(), ec);
  // One temporary name per file: a write cut short by a crash leaves at most
  // this one file, which the next write empties and renames into place.
  const std::string tmp = path + ".tmp";
  FILE* f = std::fopen(tmp.c_str(), "wb");
  if (!f) return false;
  const bool written = std::fwrite(data, 1, size, f) == size;
  // The data must reach the disk before the rename, or a crash could leave the final name on an
  // incomplete file.
  const bool flushed = std::fflush(f) == 0 && ::fsync(fileno(f)) == 0;
  const bool closed = std::fclose(f) == 0;
  if (!(written && flushed && closed) || std::rename(tmp.c_str(), path.c_str()) != 0) {
    std::remove(tmp.c_str());
    return false;
  }
  return true;
}

}  // namespace kokuhyo
