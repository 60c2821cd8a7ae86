#include "core/endless/endless_promo_independence_presenter.hpp"

#include "core/profile/common_profile.hpp"
#include "engine/async/waits.hpp"
#include "engine/ui/controls/button.hpp"

namespace Kelvane::Core {

using Tovrik::IProductPlaceView;

namespace {

/// The record's step keeps one bit a product, and no more than its bits allow.
constexpr size_t StepBits = 31;

bool IsTaken(int step, size_t index) { return index < StepBits && (step & (1 << index)) != 0; }

}  // namespace

void EndlessPromoIndependencePresenter::Describe(Type<EndlessPromoIndependencePresenter>& type) {
  type.Bases<EndlessPromoPresenterBase>();
}

int EndlessPromoIndependencePresenter::Step() const {
  if (!Profile().BundleInfo) return 0;
  const auto found = Profile().BundleInfo->find(ResultId());
  return found == Profile().BundleInfo->end() ? 0 : found->second.CurrentStep;
}

void EndlessPromoIndependencePresenter::SetupProducts() {
  ResultId();
  Tovrik::IProductsContainer* container = ProductsContainerOf();
  if (!container) return;
  const std::vector<IProductPlaceView*> places = container->ProductPlacesView();
  for (size_t i = 0; i < places.size() && i < AllProducts().size(); ++i) {
    if (Button* button = places[i]->GetButton()) {
      KeepWhileShown(button->OnClick().Subscribe([this, i] {
        // A product taken is not sold again, whatever its place still shows.
        if (IsActiveProcessUpdate() || i >= AllProducts().size() || IsTaken(Step(), i)) return;
        OnProductClicked(AllProducts()[i]).Forget();
      }));
    }
  }
}

Task<> EndlessPromoIndependencePresenter::OnVisualUpdatedAsync(bool isFirstTime) {
  const std::string resultId = ResultId();
  OnArgumentsUpdated();
  Tovrik::IProductsContainer* container = ProductsContainerOf();
  if (!container) co_return;
  const CancellationToken token = DestroyToken();
  const int cache = Step();
  const std::vector<IProductPlaceView*> places = container->ProductPlacesView();
  const auto products = AllProducts();
  // A creative with fewer places than products shows those it has room for.
  for (size_t i = 0; i < products.size() && i < places.size(); ++i) {
    if (token.IsCancellationRequested()) co_return;
    const ProductDef& product = products[i];
    if (!product.IsValid()) continue;
    IProductPlaceView* place = places[i];
    if (IsTaken(cache, i)) {
      if (isFirstTime) {
        co_await place->SetPurchasedState(true, true, token);
      } else if (!IsTaken(_lastCampaignCache, i)) {
        co_await WhenAll(WaitForPurchasedAnimation(place, token), place->SetPurchasedState(true, false, token));
      }
      if (token.IsCancellationRequested()) co_return;
    }
    SetupPlace(*place, product, token);
    if (isFirstTime) SetupProducts(*place, product);
    co_await place->SetLockState(false, true, token);
    if (token.IsCancellationRequested()) co_return;
    co_await place->Show(true, token);
  }
  if (!token.IsCancellationRequested()) _lastCampaignCache = cache;
}

}  // namespace Kelvane::Core
