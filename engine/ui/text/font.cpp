#include "engine/ui/text/font.hpp"

#include <algorithm>
#include <span>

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
    hb_font_destroy(Shaper);
    FT_Done_FreeType(Library);
  }

  std::string FileContents;
  FT_Library Library = nullptr;
  FT_Face Outlines = nullptr;
  hb_font_t* Shaper = nullptr;
  float EmsPerUnit = 0;
};

Font::Font(std::string fileContents) : _face(std::make_unique<Face>()) {
  _face->FileContents = std::move(fileContents);
  _fileFingerprint = Fingerprint(_face->FileContents);
  const auto* bytes = reinterpret_cast<const FT_Byte*>(_face->FileContents.data());
  if (FT_Init_FreeType(&_face->Library) != 0 ||
      FT_New_Memory_Face(_face->Library, bytes, std::ssize(_face->FileContents), 0, &_face->Outlines) != 0) {
    throw Error("The file is not a font");
  }
  FT_Property_Set(_face->Library, "bsdf", "spread", &FieldSpread);
  FT_Set_Pixel_Sizes(_face->Outlines, 0, FieldPixelsPerEm);
  _face->EmsPerUnit = 1.f / static_cast<float>(_face->Outlines->units_per_EM);

  hb_face_t* tables = hb_ft_face_create_referenced(_face->Outlines);
  _face->Shaper = hb_font_create(tables);
  hb_face_destroy(tables);

  FT_Load_Char(_face->Outlines, 'H', FT_LOAD_NO_SCALE);
  _capHeight = static_cast<float>(_face->Outlines->glyph->metrics.height) * _face->EmsPerUnit;
}

Font::~Font() = default;

std::shared_ptr<Font> Font::Load(Assets& assets, const std::string& address) {
  auto font = std::make_shared<Font>(assets.ReadFile(address + ".woff"));
  // Only a cache: without it, or with a stale or damaged one, the fields are worked out as they are needed.
  if (const std::string cache = address + ".fields"; assets.HasFile(cache)) {
    try {
      font->UseFields(assets.ReadFile(cache));
    } catch (const Error& error) {
      Log::Warning(fmt::format("{}: {}; the glyphs are drawn without it", cache, error.what()));
    }
  }
  return font;
}

void Font::UseFields(std::string fieldCache) {
  _fields = std::make_unique<const FieldCache::Fields>(std::move(fieldCache), _fileFingerprint);
}

uint32_t Font::GlyphCount() const { return static_cast<uint32_t>(_face->Outlines->num_glyphs); }

std::vector<ShapedGlyph> Font::Shape(std::string_view text) const {
  const std::unique_ptr<hb_buffer_t, decltype(&hb_buffer_destroy)> buffer(hb_buffer_create(), &hb_buffer_destroy);
  hb_buffer_add_utf8(buffer.get(), text.data(), static_cast<int>(text.size()), 0, -1);
  hb_buffer_set_direction(buffer.get(), HB_DIRECTION_LTR);
  hb_buffer_set_script(buffer.get(), HB_SCRIPT_LATIN);
  hb_shape(_face->Shaper, buffer.get(), nullptr, 0);

  unsigned count = 0;
  const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer.get(), &count);
  const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer.get(), nullptr);
  std::vector<ShapedGlyph> glyphs;
  glyphs.reserve(count);
  for (unsigned i = 0; i < count; ++i) {
    glyphs.push_back({.Index = infos[i].codepoint,
                      .ByteOffset = infos[i].cluster,
                      .Advance = static_cast<float>(positions[i].x_advance) * _face->EmsPerUnit,
                      .Offset = Vec2(positions[i].x_offset, positions[i].y_offset) * _face->EmsPerUnit});
  }
  return glyphs;
}

GlyphField Font::DrawField(uint32_t glyph) const {
  if (_fields) {
    if (auto known = _fields->Find(glyph)) return *std::move(known);
  }
  return WorkOutField(glyph);
}

GlyphField Font::WorkOutField(uint32_t glyph) const {
  // Measuring the rendered bitmap is many times quicker than measuring the curves, and copes with overlapping ones.
  if (FT_Load_Glyph(_face->Outlines, glyph, FT_LOAD_RENDER | FT_LOAD_NO_HINTING) != 0) return {};
  const FT_GlyphSlot slot = _face->Outlines->glyph;
  const FT_Bitmap& bitmap = slot->bitmap;
  if (bitmap.width == 0 || FT_Render_Glyph(slot, FT_RENDER_MODE_SDF) != 0) return {};

  const IVec2 size(bitmap.width, bitmap.rows);
  GlyphField field{.Distances = Bitmap(size, PixelFormat::Grey)};
  for (int row = 0; row < size.y; ++row) {
    const std::span line(bitmap.buffer + static_cast<ptrdiff_t>(row) * bitmap.pitch, bitmap.width);
    std::ranges::copy(line, field.Distances.Row(size.y - 1 - row).begin());
  }
  const Vec2 corner(slot->bitmap_left, slot->bitmap_top - size.y);
  field.Bounds = {corner / float{FieldPixelsPerEm}, (corner + Vec2(size)) / float{FieldPixelsPerEm}};
  return field;
}

}  // namespace Kelvane
