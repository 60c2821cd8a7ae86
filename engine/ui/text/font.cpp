/*
 * Shapes text into glyph positions with HarfBuzz and draws glyphs as distance fields with
 * FreeType. Both work on one Face, which Built makes at the first call that needs it, so const
 * methods change mutable state. The file's bytes then move into that Face, and only the
 * fingerprint taken at construction stays behind to check a field cache. DrawField asks the cache
 * first and falls back to WorkOutField, which copies its picture out of FreeType's one glyph slot
 * before another glyph is loaded there.
 */
#include "engine/ui/text/font.hpp"

#include <algorithm>
#include <span>
#include <utility>

#include <fmt/format.h>
#include <freetype/freetype.h>
#include <freetype/ftmodapi.h>
#include <hb-ft.h>
#include <hb.h>

#include "engine/assets/assets.hpp"
#include "engine/base/fingerprint.hpp"
#include "engine/base/log.hpp"
#include "engine/ui/text/field_cache.hpp"

namespace Kelvane {

struct Font::Face {
  ~Face() {
    // The shaper holds a reference to the FreeType face, so it goes before the library that owns
    // that face. FileContents outlives both, as members are destroyed after this body.
    hb_font_destroy(Shaper);
    FT_Done_FreeType(Library);
  }

  // FreeType reads from these bytes without copying them, so they must not change while Outlines
  // lives.
  std::string FileContents;
  FT_Library Library = nullptr;
  FT_Face Outlines = nullptr;
  hb_font_t* Shaper = nullptr;
  float EmsPerUnit = 0;
  float CapHeight = 0;
};

namespace {

/// The first four bytes of the kinds of file that FreeType reads here: TrueType, OpenType, WOFF and WOFF 2.
bool LooksLikeFont(std::string_view bytes) {
  // The first signature starts with a zero byte, so its length is given: as a C string it would be
  // empty and match every file.
  constexpr std::string_view Signatures[] = {std::string_view("\0\1\0\0", 4), "true", "OTTO", "wOFF", "wOF2"};
  return std::ranges::any_of(Signatures, [&](std::string_view signature) { return bytes.starts_with(signature); });
}

}  // namespace

Font::Font(std::string fileContents) : Font(std::move(fileContents), Deferred{}) { Built(); }

Font::Font(std::string fileContents, Deferred)
    : _fileContents(std::move(fileContents)), _fileFingerprint(Fingerprint(_fileContents)) {}

Font::~Font() = default;

const Font::Face& Font::Built() const {
  if (_face) return *_face;
  auto face = std::make_unique<Face>();
  face->FileContents = std::move(_fileContents);
  const auto* bytes = reinterpret_cast<const FT_Byte*>(face->FileContents.data());
  if (FT_Init_FreeType(&face->Library) != 0 ||
      FT_New_Memory_Face(face->Library, bytes, std::ssize(face->FileContents), 0, &face->Outlines) != 0) {
    throw Error("The file is not a font");
  }
  // "bsdf" is the renderer that measures a finished bitmap, the way WorkOutField draws.
  FT_Property_Set(face->Library, "bsdf", "spread", &FieldSpread);
  FT_Set_Pixel_Sizes(face->Outlines, 0, FieldPixelsPerEm);
  face->EmsPerUnit = 1.f / static_cast<float>(face->Outlines->units_per_EM);

  hb_face_t* tables = hb_ft_face_create_referenced(face->Outlines);
  // The new font keeps its own reference to the tables, so this one is dropped next. Its scale
  // stays at the default, font units, which is why Shape multiplies by EmsPerUnit.
  face->Shaper = hb_font_create(tables);
  hb_face_destroy(tables);

  // Unscaled metrics are in font units: a height of 1400 at 2000 units per em gives 0.7.
  FT_Load_Char(face->Outlines, 'H', FT_LOAD_NO_SCALE);
  face->CapHeight = static_cast<float>(face->Outlines->glyph->metrics.height) * face->EmsPerUnit;
  _face = std::move(face);
  return *_face;
}

std::shared_ptr<Font> Font::Load(Assets& assets, const std::string& address) {
  std::string contents = assets.ReadFile(address + ".woff");
  if (!LooksLikeFont(contents)) throw Error(fmt::format("{}.woff is not a font", address));
  auto font = std::shared_ptr<Font>(new Font(std::move(contents), Deferred{}));
  if (std::string cache = address + ".fields"; assets.HasFile(cache)) font->_fieldsFile = std::move(cache);
  return font;
}

void Font::UseFields(std::string fieldCache) {
  // Otherwise the next DrawField would read the file that Load found and replace these fields.
  _fieldsFile.clear();
  _fields = std::make_unique<const FieldCache::Fields>(std::move(fieldCache), _fileFingerprint);
}

float Font::CapHeight() const { return Built().CapHeight; }

uint32_t Font::GlyphCount() const { return static_cast<uint32_t>(Built().Outlines->num_glyphs); }

std::vector<ShapedGlyph> Font::Shape(std::string_view text) const {
  const std::unique_ptr<hb_buffer_t, decltype(&hb_buffer_destroy)> buffer(hb_buffer_create(), &hb_buffer_destroy);
  hb_buffer_add_utf8(buffer.get(), text.data(), static_cast<int>(text.size()), 0, -1);
  hb_buffer_set_direction(buffer.get(), HB_DIRECTION_LTR);
  hb_buffer_set_script(buffer.get(), HB_SCRIPT_LATIN);
  const Face& face = Built();
  hb_shape(face.Shaper, buffer.get(), nullptr, 0);

  unsigned count = 0;
  const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer.get(), &count);
  const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer.get(), nullptr);
  std::vector<ShapedGlyph> glyphs;
  glyphs.reserve(count);
  for (unsigned i = 0; i < count; ++i) {
    // After shaping, `codepoint` holds a glyph index, no longer a character.
    glyphs.push_back({.Index = infos[i].codepoint,
                      .ByteOffset = infos[i].cluster,
                      .Advance = static_cast<float>(positions[i].x_advance) * face.EmsPerUnit,
                      .Offset = Vec2(positions[i].x_offset, positions[i].y_offset) * face.EmsPerUnit});
  }
  return glyphs;
}

GlyphField Font::DrawField(uint32_t glyph) const {
  // Only a cache, read from the library open now: without it, or with a stale or damaged one, the fields are worked
  // out as they are needed.
  if (const std::string cache = std::exchange(_fieldsFile, {}); !cache.empty()) {
    // The name is already taken out of _fieldsFile, so a bad file is tried and logged once, not
    // for every glyph.
    try {
      _fields = std::make_unique<const FieldCache::Fields>(Assets::Current().ReadFile(cache), _fileFingerprint);
    } catch (const Error& error) {
      Log::Warning(fmt::format("{}: {}; the glyphs are drawn without it", cache, error.what()));
    }
  }
  if (_fields) {
    if (auto known = _fields->Find(glyph)) return *std::move(known);
  }
  return WorkOutField(glyph);
}

GlyphField Font::WorkOutField(uint32_t glyph) const {
  // Measuring the rendered bitmap is many times quicker than measuring the curves, and copes with overlapping ones.
  const Face& face = Built();
  if (FT_Load_Glyph(face.Outlines, glyph, FT_LOAD_RENDER | FT_LOAD_NO_HINTING) != 0) return {};
  const FT_GlyphSlot slot = face.Outlines->glyph;
  const FT_Bitmap& bitmap = slot->bitmap;
  // The second rendering replaces the slot's bitmap, so `bitmap`, a reference, describes the field
  // from here on.
  if (bitmap.width == 0 || FT_Render_Glyph(slot, FT_RENDER_MODE_SDF) != 0) return {};

  const IVec2 size(bitmap.width, bitmap.rows);
  GlyphField field{.Distances = Bitmap(size, PixelFormat::Grey)};
  for (int row = 0; row < size.y; ++row) {
    const std::span line(bitmap.buffer + static_cast<ptrdiff_t>(row) * bitmap.pitch, bitmap.width);
    // FreeType's rows run from the top down here and the field's from the bottom up, so row 0
    // lands in the last one.
    std::ranges::copy(line, field.Distances.Row(size.y - 1 - row).begin());
  }
  // The lower left corner: with left -8, top 56 and 70 rows it is (-8, -14), or (-0.125, -0.21875)
  // ems.
  const Vec2 corner(slot->bitmap_left, slot->bitmap_top - size.y);
  field.Bounds = {corner / float{FieldPixelsPerEm}, (corner + Vec2(size)) / float{FieldPixelsPerEm}};
  return field;
}

}  // namespace Kelvane
