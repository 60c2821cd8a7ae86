// zovavod-bake: works out at build time what the game would otherwise work out at its start.

#include <iostream>

#include "engine/host/files.hpp"
#include "engine/ui/text/field_cache.hpp"

int main(int argc, char** argv) try {
  using namespace Kelvane;
  const std::string_view usage = "usage: zovavod-bake fields FONT OUTPUT\n";
  if (argc != 4 || std::string_view(argv[1]) != "fields") {
    std::cerr << usage;
    return 2;
  }
  const auto font = Files::ReadText(argv[2]);
  if (!font) throw IoError(fmt::format("Cannot read {}", argv[2]));
  Files::WriteAtomically(argv[3], FieldCache::Write(Font(*font)));
  return 0;
} catch (const std::exception& error) {
  std::cerr << "zovavod-bake: " << error.what() << '\n';
  return 1;
}
