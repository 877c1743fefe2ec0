/*
 * Turns short tile notation into tile codes and back. Digits are collected until a suit letter
 * arrives, which then gives all of them their base; hand() pads the result with zeros and
 * tile_name() reverses the arithmetic.
 */
#include "support/hand_notation.h"

#include <stdexcept>
#include <string>

namespace kokuhyo::test {

std::vector<int> tiles(std::string_view s) {
  std::vector<int> out;
  std::vector<int> digits;
  for (char c : s) {
    if (c == ' ') continue;
    if (c >= '0' && c <= '9') {
      digits.push_back(c - '0');
      continue;
    }
    int base = 0;
    int max_digit = 9;
    switch (c) {
      case 'm': base = 0; break;
      case 'p': base = 10; break;
      case 's': base = 20; break;
      case 'z': base = 30; max_digit = 7; break;
      case 'f': base = 40; max_digit = 8; break;
      // A negative base marks empty slots: each digit before x adds one 0, whatever the digit is.
      case 'x': base = -1; break;
      default:
        throw std::invalid_argument(std::string("bad tile notation: ") + std::string(s));
    }
    if (digits.empty()) throw std::invalid_argument("suit letter without digits: " + std::string(s));
    for (int d : digits) {
      if (base < 0) {
        out.push_back(0);
        continue;
      }
      if (d < 1 || d > max_digit) throw std::invalid_argument("bad tile number: " + std::string(s));
      // For "55p" the base is 10, so 15 is added twice.
      out.push_back(base + d);
    }
    digits.clear();
  }
  // Catches digits at the end of the text, which no letter has closed.
  if (!digits.empty()) throw std::invalid_argument("digits without suit letter: " + std::string(s));
  return out;
}

HandSlots hand(std::string_view notation) {
  const std::vector<int> t = tiles(notation);
  if (t.size() > kHandSlots) throw std::invalid_argument("more than 14 tiles");
  HandSlots h{};
  for (size_t i = 0; i < t.size(); ++i) h[i] = t[i];
  return h;
}

std::string tile_name(int code) {
  if (code == 0) return "0";
  // Indexed by the tens of the code: 35 gives suits[3], z, and so "5z". Codes must stay below 50.
  const char* suits = "mpszf";
  return std::to_string(code % 10) + suits[code / 10];
}

std::string tiles_name(const std::vector<int>& codes) {
  std::string out;
  for (int c : codes) {
    if (!out.empty()) out += ' ';
    out += tile_name(c);
  }
  return out;
}

}  // namespace kokuhyo::test
