#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/async/task.hpp"
#include "engine/base/math.hpp"
#include "engine/scene/component.hpp"
#include "sdk/model/campaigns.hpp"
#include "sdk/presenter/presenters.hpp"

namespace Kelvane {
class Canvas;
}

namespace Kelvane::Tovrik {

class CanvasSafeArea;
class ICreativeStorage;
class TovrikPlatformAPI;

/// What becomes of one creative shown on the overlay. Each may be absent; exactly one of shown and failed is called.
struct PresentCallbacks {
  std::function<void()> Shown;
  std::function<void(const std::string& reason)> Failed;
  std::function<void(int itemIndex)> Clicked;
  std::function<void(bool byUser)> Closed;
};

/// The SDK's own overlay for campaign creatives: a full-screen and a popover picture slot and a slot of creative
/// bundles, one campaign at a time, closed on request or when the screen turns under it. It lasts the run under the
/// SDK's host object. Main thread only.
class TovrikPresenter final : public Component {
 public:
  static void Describe(Type<TovrikPresenter>& type);

  /// The overlay's template.
  static constexpr std::string_view PresenterPath = "templates/tovrik/tovrik_presenter";
  static TovrikPresenter& BuildDefaultPresenter(Node& root);

  /// Keeps the platform, which tells the orientation, and the storage that the creatives come from, and fills the
  /// slots with the template's presenters.
  void Initialize(TovrikPlatformAPI& api, ICreativeStorage& storage);
  /// Replaces a slot's presenter once the creative it shows, if any, is hidden. With `instantiateComponents` the slot
  /// takes a copy of the presenter's node, which is destroyed when the slot is replaced again.
  void SetCustomFullscreenPresenter(IPresenter& presenter, bool instantiateComponents);
  void SetCustomPopoverPresenter(IPresenter& presenter, bool instantiateComponents);
  void SetCustomBundlePresenter(IPresenter& presenter, bool instantiateComponents);

  /// Starts showing and returns at once; the outcome comes through the callbacks.
  void Show(std::shared_ptr<const ICampaignWithCreative> campaign, double timeout, bool closeAfterClick,
            PresentCallbacks callbacks);
  /// The slot for a screen; null for one this overlay cannot show.
  PresenterController* SelectPresenterFor(const CampaignScreen& screen) const;
  /// The slot's presenter and the creative's address in the current orientation; none of either without both.
  std::pair<IPresenter*, std::string> GetCreativeUrl(const ICampaignWithCreative& campaign) const;
  bool HasDefaultCreative(const ICampaignWithCreative& campaign) const;
  bool IsRemoteCreativeDownloaded(const ICampaignWithCreative& campaign) const;
  /// Closes the creative that is shown, not by the user.
  void ClosePresenter();

  PresenterController* ShowingPresenter() const { return _showingPresenter.get(); }
  PresenterController& FullScreenSlot() const { return *_fullScreenPresenter; }
  PresenterController& PopoverSlot() const { return *_popoverPresenter; }
  PresenterController& BundleSlot() const { return *_bundleTemplatePresenter; }

  Kelvane::Canvas* Canvas = nullptr;
  CanvasSafeArea* SafeArea = nullptr;

 protected:
  void LateUpdate() override;

 private:
  struct ShowRecord;
  enum class Slot { FullScreen, Popover, Bundle };

  void SetCustomPresenter(Slot slot, IPresenter* presenter, bool instantiateComponents);
  Task<> ReplaceSlot(Slot slot, IPresenter* presenter, bool instantiateComponents);
  Task<std::shared_ptr<PresenterController>> SwapPresenter(std::shared_ptr<PresenterController> currentPresenter,
                                                           IPresenter* newPresenter, bool instantiateComponents);
  Task<> ShowAsync(std::shared_ptr<const ICampaignWithCreative> campaign, double timeout,
                   std::shared_ptr<ShowRecord> record);
  /// Puts the creative into the record's presenter; false once it has failed or been superseded.
  Task<bool> LoadCreative(std::string url, double timeout, std::shared_ptr<ShowRecord> record);
  void Subscribe(const std::shared_ptr<ShowRecord>& record);
  void OnPresenterClicked(ShowRecord& record, int itemIndex);
  void OnPresenterClosed(ShowRecord& record, bool byUser);
  void Dispose(ShowRecord& record);
  void LogStale(const ShowRecord& record, std::string_view handler) const;
  std::shared_ptr<PresenterController>& SlotOf(Slot slot) {
    return slot == Slot::FullScreen ? _fullScreenPresenter
           : slot == Slot::Popover  ? _popoverPresenter
                                    : _bundleTemplatePresenter;
  }

  Ref<TexturePresenter> _defaultFullScreenPresenter;
  Ref<TexturePresenter> _defaultPopoverPresenter;
  Ref<BundlePresenter> _bundlePresenter;
  TovrikPlatformAPI* _api = nullptr;
  ICreativeStorage* _storage = nullptr;
  std::shared_ptr<PresenterController> _showingPresenter;
  std::shared_ptr<PresenterController> _fullScreenPresenter;
  std::shared_ptr<PresenterController> _popoverPresenter;
  std::shared_ptr<PresenterController> _bundleTemplatePresenter;
  /// The shown creatives that are not yet disposed.
  std::vector<std::shared_ptr<ShowRecord>> _records;
  bool _shownAsPortrait = true;
  int _showCounter = 0;
  Vec2 _canvasSize{-1};
};

}  // namespace Kelvane::Tovrik
