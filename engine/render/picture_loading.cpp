#include "engine/render/picture_loading.hpp"

#include <fmt/format.h>

#include "engine/async/worker.hpp"
#include "engine/base/errors.hpp"
#include "engine/host/files.hpp"

namespace Kelvane {

Task<Bitmap> DecodeOffFrame(std::filesystem::path file, IVec2 shownAt, CancellationToken token) {
  return OffFrame<Bitmap>(
      [file = std::move(file), shownAt] {
        const std::optional<std::string> bytes = Files::ReadText(file);
        if (!bytes) throw IoError(fmt::format("{} does not read", file.filename().string()));
        return Bitmap::ShrunkToFit(Bitmap::Decode(*bytes), shownAt);
      },
      std::move(token));
}

Task<Bitmap> DecodeOffFrame(std::shared_ptr<const std::string> bytes, IVec2 shownAt, CancellationToken token) {
  return OffFrame<Bitmap>(
      [bytes = std::move(bytes), shownAt] { return Bitmap::ShrunkToFit(Bitmap::Decode(*bytes), shownAt); },
      std::move(token));
}

}  // namespace Kelvane
