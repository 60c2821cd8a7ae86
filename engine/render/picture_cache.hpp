#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/render/bitmap.hpp"

namespace Kelvane {

/// A decoded picture kept ready to upload, so that a start need not decode it (the build makes them for the SVG
/// sprites). It is a cache of what `Bitmap::Decode` gives for one encoded file, named by the fingerprint of its bytes.
namespace PictureCache {

std::string Write(const Bitmap& picture, std::uint64_t encodedFingerprint);
/// Throws Error, saying what is wrong, for a file that is damaged or made from other bytes.
Bitmap Read(std::string_view contents, std::uint64_t encodedFingerprint);

}  // namespace PictureCache
}  // namespace Kelvane
