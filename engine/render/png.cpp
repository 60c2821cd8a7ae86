#include "engine/render/png.hpp"

#include <cstdio>
#include <cstring>
#include <optional>
#include <vector>

#include <png.h>

#include "engine/async/worker.hpp"
#include "engine/base/disposable.hpp"
#include "engine/render/picture_limits.hpp"
#include "engine/render/row_shrinker.hpp"

namespace Kelvane::Png {
namespace {

/// The header's interlace method, after the signature, the chunk's length and kind, and twelve bytes of it.
constexpr std::size_t InterlaceAt = 28;

/// What a decoding keeps outside the frame that the library jumps out of on a failure.
struct Reading {
  std::string_view Bytes;
  std::size_t At = 0;
  char Message[256]{};
  std::vector<std::uint8_t> Row;
  std::optional<RowShrinker> Shrinker;
  Bitmap Whole;
};

/// The library reports a failure by calling back, from which only a jump leads out.
[[noreturn]] void Fail(png_structp png, png_const_charp message) {
  auto* reading = static_cast<Reading*>(png_get_error_ptr(png));
  std::snprintf(reading->Message, sizeof reading->Message, "%s", message);
  png_longjmp(png, 1);
}

void ReadBytes(png_structp png, png_bytep into, std::size_t length) {
  auto* reading = static_cast<Reading*>(png_get_io_ptr(png));
  if (reading->Bytes.size() - reading->At < length) png_error(png, "the file ends early");
  std::memcpy(into, reading->Bytes.data() + reading->At, length);
  reading->At += length;
}

/// The file's colours are straight; a bitmap's are premultiplied.
void Premultiply(std::span<std::uint8_t> row) {
  for (std::size_t red = 0; red < row.size(); red += 4) {
    const int alpha = row[red + 3];
    for (std::size_t channel = red; channel < red + 3; ++channel) row[channel] = row[channel] * alpha / 255;
  }
}

/// Holds nothing that needs destroying, since a failure jumps back out of it to its start.
bool DecodeInto(png_structp png, png_infop info, Reading& reading, IVec2 shownAt) {
  if (setjmp(png_jmpbuf(png))) return false;
  png_set_read_fn(png, &reading, ReadBytes);
  png_set_user_limits(png, PictureLimits::MaxSide, PictureLimits::MaxSide);
  png_read_info(png, info);
  // Whatever the file holds, palette, grey or 16 bits, comes as 8-bit RGBA.
  png_set_expand(png);
  png_set_strip_16(png);
  png_set_gray_to_rgb(png);
  png_set_add_alpha(png, 0xFF, PNG_FILLER_AFTER);
  const int passes = png_set_interlace_handling(png);
  png_read_update_info(png, info);
  const IVec2 size(static_cast<int>(png_get_image_width(png, info)), static_cast<int>(png_get_image_height(png, info)));
  if (png_get_rowbytes(png, info) != static_cast<std::size_t>(size.x) * 4) png_error(png, "its rows are not RGBA");
  const IVec2 fitted = passes == 1 ? RowShrinker::Fitted(size, shownAt) : size;
  if (fitted != size) {
    reading.Shrinker.emplace(size, fitted, PixelFormat::Rgba);
    reading.Row.resize(static_cast<std::size_t>(size.x) * 4);
  } else {
    reading.Whole = Bitmap(size);
  }
  for (int pass = 0; pass < passes; ++pass) {
    // The file's top row comes first.
    for (int y = size.y - 1; y >= 0; --y) {
      if (WorkIsAbandoned()) png_error(png, AbandonedDecoding);
      if (!reading.Shrinker) {
        png_read_row(png, reading.Whole.Row(y).data(), nullptr);
        continue;
      }
      png_read_row(png, reading.Row.data(), nullptr);
      Premultiply(reading.Row);
      reading.Shrinker->Add(y, reading.Row);
    }
  }
  if (!reading.Shrinker)
    for (int y = 0; y < size.y; ++y) Premultiply(reading.Whole.Row(y));
  return true;
}

}  // namespace

Bitmap Decode(std::string_view bytes, IVec2 shownAt) {
  Reading reading{.Bytes = bytes};
  // Warnings of damaged chunks are the picture's, which shows what it can.
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &reading, Fail, [](png_structp, png_const_charp) {});
  if (!png) RefusePicture("out of memory");
  png_infop info = nullptr;
  const Disposable destroyed([&] { png_destroy_read_struct(&png, &info, nullptr); });
  info = png_create_info_struct(png);
  if (!info) RefusePicture("out of memory");
  const bool decoded = DecodeInto(png, info, reading, shownAt);
  if (!decoded) RefusePicture(reading.Message);
  return reading.Shrinker ? reading.Shrinker->Take() : std::move(reading.Whole);
}

bool ShrinksAsItReads(std::string_view bytes) { return bytes.size() > InterlaceAt && bytes[InterlaceAt] == 0; }

}  // namespace Kelvane::Png
