#include "engine/render/jpeg.hpp"

#include <algorithm>
#include <csetjmp>
#include <cstdint>
#include <cstdio>

#include <jpeglib.h>

#include "engine/async/worker.hpp"

namespace Kelvane::Jpeg {
namespace {

/// The library reports a failure by calling back, from which only a jump leads out.
struct Failure {
  jpeg_error_mgr Manager{};
  std::jmp_buf Jump{};
  char Message[JMSG_LENGTH_MAX]{};
};

[[noreturn]] void Fail(j_common_ptr info) {
  auto* failure = reinterpret_cast<Failure*>(info->err);
  (*info->err->format_message)(info, failure->Message);
  std::longjmp(failure->Jump, 1);
}

[[noreturn]] void Stop(j_common_ptr info, const char* why) {
  auto* failure = reinterpret_cast<Failure*>(info->err);
  std::snprintf(failure->Message, sizeof failure->Message, "%s", why);
  std::longjmp(failure->Jump, 1);
}

void Check(j_common_ptr info) {
  const auto& decompress = *reinterpret_cast<j_decompress_ptr>(info);
  if (decompress.input_scan_number > MostScans) Stop(info, "the picture has too many scans");
  if (WorkIsAbandoned()) Stop(info, AbandonedDecoding);
}

/// How much the decoder may shrink the picture: 1, 2, 4 or 8.
unsigned ShrinkingFor(JDIMENSION width, JDIMENSION height, IVec2 shownAt) {
  if (shownAt.x <= 0 || shownAt.y <= 0) return 1;
  const double scale = std::min(static_cast<double>(shownAt.x) / width, static_cast<double>(shownAt.y) / height);
  unsigned shrinking = 1;
  while (shrinking < 8 && scale * shrinking * 2 <= 1) shrinking *= 2;
  return shrinking;
}

/// Holds nothing that needs destroying, since a failure jumps back out of it to its start.
bool DecodeInto(jpeg_decompress_struct& info, Failure& failure, std::string_view bytes, IVec2 shownAt, Bitmap& bitmap) {
  if (setjmp(failure.Jump)) return false;
  jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<unsigned long>(bytes.size()));
  jpeg_read_header(&info, TRUE);
  // The library takes four-colour files only as they are; they come inverted, as Adobe's tools write them.
  const bool inks = info.jpeg_color_space == JCS_CMYK || info.jpeg_color_space == JCS_YCCK;
  info.out_color_space = inks ? JCS_CMYK : JCS_EXT_RGBA;
  info.scale_num = 1;
  info.scale_denom = ShrinkingFor(info.image_width, info.image_height, shownAt);
  jpeg_start_decompress(&info);
  bitmap = Bitmap({static_cast<int>(info.output_width), static_cast<int>(info.output_height)});
  while (info.output_scanline < info.output_height) {
    JSAMPROW row = bitmap.Row(static_cast<int>(info.output_height - 1 - info.output_scanline)).data();
    jpeg_read_scanlines(&info, &row, 1);
  }
  jpeg_finish_decompress(&info);
  if (inks) {
    for (auto pixel = bitmap.Bytes().begin(); pixel != bitmap.Bytes().end(); pixel += 4) {
      const int black = pixel[3];
      for (int channel = 0; channel < 3; ++channel)
        pixel[channel] = static_cast<std::uint8_t>(pixel[channel] * black / 255);
      pixel[3] = 255;
    }
  }
  return true;
}

}  // namespace

Bitmap Decode(std::string_view bytes, IVec2 shownAt) {
  jpeg_decompress_struct info{};
  Failure failure;
  info.err = jpeg_std_error(&failure.Manager);
  failure.Manager.error_exit = Fail;
  // Warnings of damaged data are the picture's, which shows what it can.
  failure.Manager.output_message = [](j_common_ptr) {};
  jpeg_create_decompress(&info);
  jpeg_progress_mgr progress{};
  progress.progress_monitor = Check;
  info.progress = &progress;
  Bitmap bitmap;
  const bool decoded = DecodeInto(info, failure, bytes, shownAt, bitmap);
  jpeg_destroy_decompress(&info);
  if (!decoded) RefusePicture(failure.Message);
  return bitmap;
}

}  // namespace Kelvane::Jpeg
