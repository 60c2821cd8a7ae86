#pragma once

#include "engine/async/task.hpp"
#include "engine/base/disposable.hpp"
#include "engine/scene/component.hpp"

namespace Kelvane::Zovavod {

class UIBaseHomePage;
struct TokenArgs;

/// What one show of the home page is: the farm's first in this run of its module or a later one, whether it jumps
/// into place or slides, and what the module was started with.
struct HomePageShow {
  bool Initialize = false;
  bool Immediately = false;
  const TokenArgs* Args = nullptr;

  /// The farm was opened from a won level's win screen.
  bool AfterWin() const;
};

/// One piece of a home page, with the few services that it uses: a component in the page's template, on the node of
/// what it shows. Every skin's page runs the parts it finds in its tree, in their order there, at each of its steps;
/// a part overrides the steps it takes part in.
class HomePagePart : public Component {
 public:
  static void Describe(Type<HomePagePart>& type);

  /// Once, at the end of the page's own initialisation.
  virtual Task<> Initialize() { co_return; }
  /// When the page's module ends; also drops what the part subscribed to in `_disposables`.
  virtual void DeInitialize() { _disposables.Clear(); }
  /// Before the page object is shown, and before it is hidden.
  virtual void Show(bool /*isTransient*/) {}
  virtual void Hide() {}
  virtual void SetInteractable(bool /*isInteractable*/) {}

  /// Before the page slides in.
  virtual void PrepareShow(HomePageShow /*show*/) {}
  /// Together with the page's own slide-in and every other part's.
  virtual Task<> PlayShowAnimation(HomePageShow /*show*/) { co_return; }
  virtual Task<> PlayHideAnimation() { co_return; }
  /// On the farm's first show in a run of its module, while input is still held: what a level earned arrives.
  virtual Task<> PlayArrival(HomePageShow /*show*/) { co_return; }
  /// Next, with input free, one part after the other: what those rewards move on.
  virtual Task<> PlayProgress(HomePageShow /*show*/) { co_return; }
  /// Last, once the campaign that the level handed over and what it sold are done.
  virtual Task<> PlayAfterCampaigns(HomePageShow /*show*/) { co_return; }
  /// At once, what the saves hold now, after a change that the page did not make itself.
  virtual void ShowSavedProgress() {}

  /// By the page, before `Initialize`.
  void AttachTo(UIBaseHomePage& page) { _page = &page; }
  /// A skin that asks the campaign of a won level between the parts' progress plays this part's after it.
  bool ProgressFollowsCampaign() const { return _progressFollowsCampaign; }

 protected:
  UIBaseHomePage& Page() const { return *_page; }

  DisposableSet _disposables;

 private:
  UIBaseHomePage* _page = nullptr;
  bool _progressFollowsCampaign = false;
};

}  // namespace Kelvane::Zovavod
