/*
 * Hands reading, decoding and shrinking to `OffFrame` as one job that owns its input, so nothing
 * of the caller's needs to outlive the call. Both overloads end in the same decoding.
 */
#include "engine/render/picture_loading.hpp"

#include <fmt/format.h>

#include "engine/async/worker.hpp"
#include "engine/base/errors.hpp"
#include "engine/host/files.hpp"
#include "engine/render/picture_limits.hpp"

namespace Kelvane {

Task<Bitmap> DecodeOffFrame(std::filesystem::path file, IVec2 shownAt, CancellationToken token) {
  return OffFrame<Bitmap>(
      [file = std::move(file), shownAt] {
        // A larger file is no picture that may be decoded: it is not read whole.
        const std::optional<std::string> bytes = Files::ReadText(file, PictureLimits::MaxBytes);
        // Absent bytes stand for an unreadable file and an oversized one alike, hence the message
        // naming both.
        if (!bytes)
          throw IoError(fmt::format("{} does not read, or holds more than {} bytes", file.filename().string(),
                                    PictureLimits::MaxBytes));
        return Bitmap::ShrunkToFit(Bitmap::Decode(*bytes, shownAt), shownAt);
      },
      std::move(token));
}

// The job shares ownership of the bytes and dereferences them unchecked, so the pointer must not
// be null.
Task<Bitmap> DecodeOffFrame(std::shared_ptr<const std::string> bytes, IVec2 shownAt, CancellationToken token) {
  return OffFrame<Bitmap>(
      [bytes = std::move(bytes), shownAt] { return Bitmap::ShrunkToFit(Bitmap::Decode(*bytes, shownAt), shownAt); },
      std::move(token));
}

}  // namespace Kelvane
