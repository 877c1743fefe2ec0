#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/files.h"
#include "support/temp_dir.h"

namespace kokuhyo {
namespace {

std::vector<std::string> names_in(const std::string& dir) {
  std::vector<std::string> names;
  for (const auto& e : std::filesystem::directory_iterator(dir)) {
    names.push_back(e.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

// A child process that dies in the middle of writing path: the file size
// limit stops it with SIGXFSZ after the first 100 bytes of the temporary
// file, as a crash or a kill would.
void write_and_die(const std::string& path, const std::vector<char>& bytes) {
  const pid_t pid = fork();
  ASSERT_NE(pid, -1);
  if (pid == 0) {
    const rlimit no_core{0, 0};
    setrlimit(RLIMIT_CORE, &no_core);
    const rlimit small{100, 100};
    setrlimit(RLIMIT_FSIZE, &small);
    write_file_atomic(path, bytes.data(), bytes.size());
    _exit(0);
  }
  int status = 0;
  ASSERT_EQ(waitpid(pid, &status, 0), pid);
  ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGXFSZ) << status;
}

// Each interrupted write leaves its temporary file; all of them share one
// name, which the next write reuses and renames into place.
TEST(WriteFileAtomic, InterruptedWritesLeaveNothingBehindTheNextWrite) {
  test::TempDir dir;
  const std::string path = dir.file("save.dat");
  const std::vector<char> bytes(5040, 'x');
  for (int i = 0; i < 3; ++i) write_and_die(path, bytes);
  EXPECT_LE(names_in(dir.path()).size(), 1u);
  ASSERT_TRUE(write_file_atomic(path, bytes.data(), bytes.size()));
  EXPECT_EQ(names_in(dir.path()), std::vector<std::string>{"save.dat"});
  const auto back = read_whole_file(path);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->size(), bytes.size());
}

}  // namespace
}  // namespace kokuhyo
