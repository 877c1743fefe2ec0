// kokuhyo-haigen OUT: writes the single-suit table (data/hai.dat) to OUT.
#include <cstdio>

#include "analysis/suit_table.h"
#include "analysis/suit_table_build.h"
#include "platform/files.h"

// The table is built and serialised in memory before OUT is touched. Exit status is 2 for a wrong
// argument count, 1 for a failed write.
int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: kokuhyo-haigen OUT\n");
    return 2;
  }
  const auto bytes = kokuhyo::suit_table_bytes(kokuhyo::generate_suit_table());
  if (!kokuhyo::write_file_atomic(argv[1], bytes.data(), bytes.size())) {
    std::fprintf(stderr, "kokuhyo-haigen: cannot write %s\n", argv[1]);
    return 1;
  }
  return 0;
}
