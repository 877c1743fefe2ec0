/*
 * Writes win_xy.dat by hand or leaves it out, then checks which position the game reads from it,
 * and checks the bytes the game writes itself. Missing and negative coordinates become 0, each on
 * its own.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>

#include "core/data_files.h"
#include "platform/files.h"
#include "shell/game_setup.h"
#include "shell/headless.h"
#include "support/temp_dir.h"

namespace kokuhyo {
namespace {

// Writes only the first bytes of v, so a file can end early. bytes must not exceed the size of v's
// data.
void write_ints(const std::string& path, std::vector<std::int32_t> v, size_t bytes) {
  std::ofstream f(path, std::ios::binary);
  f.write(reinterpret_cast<const char*>(v.data()), static_cast<std::streamsize>(bytes));
}

struct PositionCase {
  const char* name;
  std::vector<std::int32_t> stored;
  size_t bytes;  // how much of it the file holds; SIZE_MAX = no file
  int want_x, want_y;
};

class WindowPosition : public ::testing::TestWithParam<PositionCase> {};

TEST_P(WindowPosition, IsReadSafely) {
  const PositionCase c = GetParam();
  test::TempDir dir;
  if (c.bytes != SIZE_MAX) write_ints(dir.file("win_xy.dat"), c.stored, c.bytes);
  auto g = new_game(HeadlessGame::shared_assets(), 1, dir.path());
  // No case expects 99, so a coordinate left untouched by the read fails the test.
  g->shell.window_x = 99;
  g->shell.window_y = 99;
  read_window_position(*g);
  EXPECT_EQ(g->shell.window_x, c.want_x);
  EXPECT_EQ(g->shell.window_y, c.want_y);
}

// ShortFile holds 4 bytes, enough for x = 77 but not for y, which becomes 0.
INSTANTIATE_TEST_SUITE_P(
    Files, WindowPosition,
    ::testing::Values(PositionCase{"Missing", {}, SIZE_MAX, 0, 0},
                      PositionCase{"Stored", {120, 45}, 8, 120, 45},
                      PositionCase{"NegativeGivesZero", {-30, 45}, 8, 0, 45},
                      PositionCase{"BothNegative", {-1, -2000}, 8, 0, 0},
                      PositionCase{"ShortFile", {77, 88}, 4, 77, 0},
                      PositionCase{"Empty", {}, 0, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(WindowPosition, WrittenAsTwoLittleEndianInts) {
  test::TempDir dir;
  // The sub folder does not exist beforehand, and the write must still succeed.
  auto g = new_game(HeadlessGame::shared_assets(), 1, dir.path() + "/sub");
  g->shell.window_x = 0x01020304;
  g->shell.window_y = 5;
  write_window_position(*g);
  const auto bytes = read_whole_file(dir.path() + "/sub/win_xy.dat");
  ASSERT_TRUE(bytes);
  EXPECT_EQ(*bytes, (std::vector<std::uint8_t>{4, 3, 2, 1, 5, 0, 0, 0}));
}

TEST(WindowPosition, UnwritableFolderIsSkipped) {
  // Folders cannot be created under /proc, even by root.
  auto g = new_game(HeadlessGame::shared_assets(), 1, "/proc/kokuhyo-no-such-dir");
  write_window_position(*g);  // must not throw or crash
  SUCCEED();
}

}  // namespace
}  // namespace kokuhyo
