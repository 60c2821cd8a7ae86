#pragma once

#include <string>

#include "sdk/tovrik_config.hpp"

namespace Kelvane::Tools {

/// The file address of something in the project: the folder that holds the game's content, joined with `path`.
std::string LocalAssetUri(const std::string& path);

/// What the emulated SDK answers in the editor: canned campaigns at the spots that the game asks, a set of
/// limited-time offers starting now, and the remote features. Each answer is made anew.
class TovrikDefaultMoq final : public Tovrik::TovrikEditorMoq {
 public:
  std::shared_ptr<Tovrik::ICampaign> CampaignFor(const std::string& eventName, const Tovrik::CustomParams& customParams,
                                                 bool silent) override;
  std::vector<Tovrik::LtoInfo> ActiveLtoOffers() override;
  Tovrik::AttributeMap GetDefaultFeatures() override;
  Tovrik::AttributeMap GetCurrentFeatures() override;

  std::vector<std::shared_ptr<Tovrik::InAppProduct>> InAppProducts() const { return {}; }
};

}  // namespace Kelvane::Tools
