// zovavod-bake: works out at build time what the game would otherwise work out at its start.

#include <iostream>

#include "engine/base/fingerprint.hpp"
#include "engine/host/files.hpp"
#include "engine/render/picture_cache.hpp"
#include "engine/ui/text/field_cache.hpp"

// The try block spans the whole function, so a failure to read, decode or write becomes a message
// and exit code 1. Wrong arguments give 2.
int main(int argc, char** argv) try {
  using namespace Kelvane;
  // With a wrong number of arguments the word stays empty, matches neither kind and leads to the
  // usage text.
  const std::string_view what = argc == 4 ? argv[1] : "";
  if (what != "fields" && what != "picture") {
    std::cerr << "usage: zovavod-bake fields FONT OUTPUT\n       zovavod-bake picture PICTURE OUTPUT\n";
    return 2;
  }
  const auto input = Files::ReadText(argv[2]);
  if (!input) throw IoError(fmt::format("Cannot read {}", argv[2]));
  // The picture's fingerprint is taken from the bytes of the input file, not from the decoded
  // pixels.
  Files::WriteAtomically(argv[3], what == "fields" ? FieldCache::Write(Font(*input))
                                                   : PictureCache::Write(Bitmap::Decode(*input), Fingerprint(*input)));
  return 0;
} catch (const std::exception& error) {
  std::cerr << "zovavod-bake: " << error.what() << '\n';
  return 1;
}
