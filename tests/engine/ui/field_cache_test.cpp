/*
 * Compares glyph fields taken from a stored cache with those a font works out itself, and checks
 * how bad input is met. A damaged or foreign cache makes UseFields throw, while Font::Load carries
 * on with correct fields. An unreadable font file, in contrast, already fails in Font::Load.
 */
#include "engine/ui/text/field_cache.hpp"

#include <gtest/gtest.h>

#include "engine/assets/assets.hpp"
#include "engine/host/files.hpp"
#include "engine/host/temporary_folder.hpp"

namespace Kelvane {
namespace {

namespace fs = std::filesystem;

// The path starts from the running executable, so the working directory does not matter. A file
// that cannot be read makes value() throw.
std::string ShippedFont(std::string_view name) {
  return Files::ReadText(fs::read_symlink("/proc/self/exe").parent_path() / "assets/fonts" / name).value();
}

void ExpectSameFields(const Font& font, const Font& reference) {
  for (const ShapedGlyph& glyph : reference.Shape("Level 12, tap Play! ")) {
    // Both fonts are asked for the same glyph index, and the distances must agree byte for byte,
    // with no tolerance.
    const GlyphField field = font.DrawField(glyph.Index);
    const GlyphField expected = reference.DrawField(glyph.Index);
    EXPECT_EQ(field.Bounds.Min, expected.Bounds.Min);
    EXPECT_EQ(field.Bounds.Max, expected.Bounds.Max);
    EXPECT_EQ(field.Distances.Size(), expected.Distances.Size());
    EXPECT_TRUE(std::ranges::equal(field.Distances.Bytes(), expected.Distances.Bytes())) << glyph.Index;
  }
}

TEST(FieldCache, GivesWhatTheFontWorksOutAndIsIgnoredWhenDamagedOrStale) {
  const Font reference(ShippedFont("body.woff"));
  const std::string good = FieldCache::Write(reference);

  Font cached(ShippedFont("body.woff"));
  cached.UseFields(good);
  ExpectSameFields(cached, reference);

  std::string flipped = good;
  // One bit changes and the length stays the same, so a check of the size alone would not notice.
  flipped[flipped.size() / 2] ^= 1;
  std::string otherSize = good;
  // This changes a bit in the fifth byte after the header line, again without changing the length.
  otherSize[std::string_view("zovavod fields 1\n").size() + 4] ^= 1;
  const TemporaryFolder folder;
  Files::WriteAtomically(folder.Path() / "fonts/body.woff", ShippedFont("body.woff"));
  Assets assets(folder.Path());
  // In order: one byte short, one byte too long, the two changed bits, an intact cache of another
  // font, and a header cut off early.
  for (const std::string& damaged : {good.substr(0, good.size() - 1), good + "x", flipped, otherSize,
                                     FieldCache::Write(Font(ShippedFont("display.woff"))), std::string("zovavod")}) {
    // The same bytes are tried in two ways: handed over directly they must throw, and lying beside
    // the font they must not affect what it draws.
    EXPECT_THROW(Font(ShippedFont("body.woff")).UseFields(damaged), Error);
    Files::WriteAtomically(folder.Path() / "fonts/body.fields", damaged);
    ExpectSameFields(*Font::Load(assets, "fonts/body"), reference);
  }
}

TEST(FieldCache, AFontIsRefusedAsItIsReadThoughItIsBuiltOnlyWhenFirstUsed) {
  const TemporaryFolder folder;
  Files::WriteAtomically(folder.Path() / "fonts/body.woff", ShippedFont("body.woff"));
  Files::WriteAtomically(folder.Path() / "fonts/broken.woff", "<html>not found</html>");
  Assets assets(folder.Path());
  // The load itself must throw, so a bad file does not surface later, when some text first uses
  // the font.
  EXPECT_THROW(Font::Load(assets, "fonts/broken"), Error);
  const auto font = Font::Load(assets, "fonts/body");
  EXPECT_GT(font->CapHeight(), 0.5f);
  EXPECT_FALSE(font->Shape("Play").empty());
}

}  // namespace
}  // namespace Kelvane
