#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/async/cancellation.hpp"
#include "engine/async/task.hpp"
#include "engine/render/bitmap.hpp"

namespace Kelvane {

// Pictures that arrive while the game runs are read, decoded and shrunk to the pixels they are shown at on a worker
// thread, so that no frame waits for them; the caller makes the texture of what comes back, which reaches the GPU on
// the main thread at its first bind. A cancelled or unwound load gives nothing, and a job not yet begun never runs.

/// A file's picture, shrunk to fit `shownAt` (none: whole). Fails as `Bitmap::Decode` does, or when it does not read.
Task<Bitmap> DecodeOffFrame(std::filesystem::path file, IVec2 shownAt, CancellationToken token = {});
/// Encoded bytes' picture, likewise.
Task<Bitmap> DecodeOffFrame(std::shared_ptr<const std::string> bytes, IVec2 shownAt, CancellationToken token = {});

}  // namespace Kelvane
