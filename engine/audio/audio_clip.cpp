#include "engine/audio/audio_clip.hpp"

#include "engine/assets/assets.hpp"
#include "engine/audio/audio_output.hpp"

namespace Kelvane {
namespace {

/// The little-endian number that lies `offset` bytes after a mark; 0 when the mark or the number is missing.
uint32_t NumberAfter(std::string_view bytes, size_t mark, size_t offset) {
  if (mark == std::string_view::npos || mark + offset + 4 > bytes.size()) return 0;
  uint32_t number = 0;
  for (int index = 0; index < 4; ++index) number |= uint32_t(uint8_t(bytes[mark + offset + index])) << (8 * index);
  return number;
}

/// The first header gives the sample rate, and the last page counts the samples.
float SecondsOf(std::string_view ogg) {
  const uint32_t rate = NumberAfter(ogg, ogg.find("\x01vorbis"), 12);
  const uint32_t samples = NumberAfter(ogg, ogg.rfind("OggS"), 6);
  if (rate == 0 || samples == 0) throw AssetError("Not an Ogg Vorbis sound");
  return float(samples) / float(rate);
}

}  // namespace

std::shared_ptr<AudioClip> AudioClip::Load(Assets& assets, std::string address) {
  const std::string ogg = assets.ReadFile(address + ".ogg");
  return std::make_shared<AudioClip>(AudioClip{std::move(address), SecondsOf(ogg), AudioChannel::Decode(ogg)});
}

}  // namespace Kelvane
