#include <set>
#include <stdexcept>

#include "engine/async/clock.hpp"
#include "engine/async/frame_loop.hpp"
#include "engine/host/host.hpp"
#include "engine/host/temporary_folder.hpp"
#include "sdk/tovrik_manager.hpp"
#include "tests/fuzz/fuzz_target.hpp"
#include "tests/support/fake_tovrik_platform.hpp"

namespace Kelvane::Fuzz {
namespace {

using namespace Tovrik;

/// The SDK started over a fake platform, on a host and a frame loop of its own.
struct Sdk {
  TemporaryFolder Data;
  Host Device{{.DataFolder = Data.Path()}};
  ManualClock Clock;
  FrameLoop Loop{Clock};
};

/// Offers from bytes: three to an offer (its name, its spot, its end), 0xFF between two sets.
std::vector<std::vector<LtoInfo>> OfferSets(std::string_view bytes) {
  std::vector<std::vector<LtoInfo>> sets(1);
  for (size_t i = 0; i < bytes.size(); ++i) {
    if (static_cast<unsigned char>(bytes[i]) == 0xFF) {
      sets.emplace_back();
      continue;
    }
    if (i + 2 >= bytes.size()) break;
    LtoInfo offer;
    offer.CampaignName = "offer " + std::to_string(bytes[i] & 7);
    offer.Spot = "spot " + std::to_string(bytes[i + 1] & 3);
    offer.EndTime = DateTime::FromUnix(std::chrono::seconds(static_cast<unsigned char>(bytes[i + 2])));
    sets.back().push_back(offer);
    i += 2;
  }
  return sets;
}

/// The first line is the default features, the rest the current ones and, read as bytes, sets of offers. Whatever
/// comes, lookups answer and the registry holds each active offer once.
void ReadSdk(std::string_view bytes) {
  static Sdk sdk;
  const size_t line = bytes.find('\n');
  auto owned = std::make_unique<FakeTovrikPlatform>();
  FakeTovrikPlatform& platform = *owned;
  platform.DefaultText = std::string(bytes.substr(0, line));
  platform.CurrentText = line == std::string_view::npos ? "" : std::string(bytes.substr(line + 1));
  TovrikManager::InitializeWith(std::move(owned), {});
  struct Stop {
    ~Stop() { TovrikManager::Shutdown(); }
  } stop;

  for (const std::string& key : {"a", "", "list", "0"}) {
    bool flag = false;
    int64_t whole = 0;
    double number = 0;
    std::string text;
    TovrikManager::Features::TryGetBool(key, flag);
    TovrikManager::Features::TryGetLong(key, whole);
    TovrikManager::Features::TryGetDouble(key, number);
    TovrikManager::Features::TryGetString(key, text);
  }
  platform.OnFeaturesUpdated.Raise();

  for (const std::vector<LtoInfo>& offers : OfferSets(platform.CurrentText)) {
    platform.OnLtoDidUpdate.Raise(offers);
    std::set<std::string> wanted, held;
    for (const LtoInfo& offer : offers) wanted.insert(offer.CampaignName);
    for (const auto& offer : TovrikManager::Lto::GetActiveLtoOffers())
      if (!held.insert(offer->CampaignName).second) throw std::logic_error("an offer is held twice");
    if (held != wanted) throw std::logic_error("the registry does not hold the active offers");
  }
}

std::vector<std::string> SdkSeeds() {
  return {
      "{\"hint_show_level\": 2, \"intro_video_skip\": true}\n{\"a\": true, \"list\": [1, 2], \"o\": {\"x\": null}}",
      "{}\n{\"mainScreenBadgesMap\": \"{\\\"left\\\": [\\\"mainLto1\\\"]}\", \"n\": -2.9e300}",
      std::string("{\"a\": 1}\n") + "\x01\x02\x03\x02\x01\x05\xFF\x01\x03\x09\xFF\xFF\x04\x00\x00",
  };
}

}  // namespace

const Target Sdk{"sdk", SdkSeeds, ReadSdk};

}  // namespace Kelvane::Fuzz
