// Building the line tables of the prose help screens: a title and columns of
// lines at a fixed step, gathered into one array in drawing order.
#pragma once

#include <array>
#include <cstddef>

#include "frontend/help_screens.h"

namespace kokuhyo::help_lines {

// Line i of texts at (x, y0 + step * i).
template <std::size_t N>
struct Column {
  int x, y0, step;
  std::array<const char*, N> texts;
};

template <std::size_t N>
constexpr Column<N> column(int x, int y0, int step, const char* const (&t)[N]) {
  Column<N> c{x, y0, step, {}};
  for (std::size_t i = 0; i < N; ++i) c.texts[i] = t[i];
  return c;
}

// The title followed by the lines of each column.
template <std::size_t... N>
constexpr auto screen(ScreenText title, const Column<N>&... columns) {
  std::array<ScreenText, 1 + (N + ... + 0)> lines{};
  std::size_t k = 0;
  lines[k++] = title;
  const auto add = [&](const auto& c) {
    for (std::size_t i = 0; i < c.texts.size(); ++i) {
      lines[k++] = {c.x, c.y0 + c.step * static_cast<int>(i), c.texts[i]};
    }
  };
  (add(columns), ...);
  return lines;
}

// The empty line: one full-width blank.
inline constexpr const char* kEmpty = "　";

}  // namespace kokuhyo::help_lines
