#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "shell/headless.h"
#include "tools/tool_commands.h"

namespace kokuhyo {

int run_shot(const std::vector<std::string>& args) {
  std::string error;
  auto flags = parse_flags(args, &error);
  if (!flags || !flags->count("out")) {
    std::fprintf(stderr, "shot: %s\nusage: shot --seed N --script FILE --out FILE.png\n",
                 flags ? "--out is required" : error.c_str());
    return 2;
  }
  const unsigned seed = flags->count("seed") ? std::strtoul((*flags)["seed"].c_str(), nullptr, 10) : 1;
  std::string script;
  if (flags->count("script")) {
    std::ifstream in((*flags)["script"]);
    if (!in) {
      std::fprintf(stderr, "shot: cannot read %s\n", (*flags)["script"].c_str());
      return 1;
    }
    std::ostringstream ss;
    ss << in.rdbuf();
    script = ss.str();
  }
  // The player's files go to a scratch folder unless one is named.
  std::string data = flags->count("data") ? (*flags)["data"] : std::string();
  if (data.empty()) {
    data = (std::filesystem::temp_directory_path() / "kokuhyo-shot-data").string();
  }
  try {
    HeadlessGame h(seed, data);
    h.frames(1);
    if (!run_script(h, script, &error)) {
      std::fprintf(stderr, "shot: %s\n", error.c_str());
      return 1;
    }
    if (!h.save_png((*flags)["out"], &error)) {
      std::fprintf(stderr, "shot: %s\n", error.c_str());
      return 1;
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "shot: %s\n", e.what());
    return 1;
  }
  return 0;
}

}  // namespace kokuhyo
