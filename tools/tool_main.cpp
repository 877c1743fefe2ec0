// kokuhyo-tool: developer commands over the headless game.
//   shot --seed N --script FILE --out FILE.png   run a script of events, save the last frame
//   distance [--assets DIR]                      hand distances by slot of JSON lines on stdin
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "tools/tool_commands.h"

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: kokuhyo-tool COMMAND [ARGS]\ncommands:\n");
    for (const auto& c : kokuhyo::tool_commands()) std::fprintf(stderr, "  %s\n", c.usage);
    return 2;
  }
  const std::string name = argv[1];
  std::vector<std::string> args(argv + 2, argv + argc);
  for (const auto& c : kokuhyo::tool_commands()) {
    if (name == c.name) return c.run(args);
  }
  std::fprintf(stderr, "kokuhyo-tool: unknown command \"%s\"\n", name.c_str());
  return 2;
}
