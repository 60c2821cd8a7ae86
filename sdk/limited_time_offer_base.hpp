#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/async/cancellation.hpp"
#include "engine/async/task.hpp"
#include "engine/base/date_time.hpp"
#include "engine/base/disposable.hpp"
#include "engine/reactive/subject.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/ref.hpp"
#include "sdk/model/lto_info.hpp"

namespace Kelvane {
class Button;
class Text;
}  // namespace Kelvane

namespace Kelvane::Tovrik {

class LtoView;

/// A badge of one offer spot: it follows the SDK's offer registry by itself, shows the offer's badge view with its
/// label or countdown while the offer runs, and hides when the offer goes or ends. A click is the derived badge's.
class LimitedTimeOfferBase : public Component {
 public:
  static void Describe(Type<LimitedTimeOfferBase>& type);

  const std::string& OfferSpot() const { return _offerSpot; }
  void SetOfferSpot(std::string spot) { _offerSpot = std::move(spot); }
  /// The offer shown, or none.
  const std::shared_ptr<LtoInfo>& Offer() const { return _offer; }
  /// The view last obtained is the spot's default rather than the offer's own creative.
  bool IsDefaultView() const { return _isDefaultView; }
  /// The offer's end less the current UTC time; zero without an offer.
  TimeSpan OfferTimeLeft() const;
  bool LastMinuteTimerIsActive() const;
  LtoView* View() const { return _ltoView.Get(); }
  /// Each time the badge's node becomes active.
  Observable<> Enabled() const { return _enabled; }

  void Update() override;

 protected:
  void Awake() override;
  void OnEnable() override { _enabled.OnNext(); }
  void OnDestroy() override;

  /// Whether a pending retry of the offer's own view may run now.
  virtual bool CanUpdateDefaultView() { return false; }
  virtual void OnButtonClick() = 0;
  virtual std::string GetFormattedTitle();
  /// Whole hours, minutes and seconds, none padded: "27:5:9".
  virtual std::string GetFormattedTimer();
  virtual void OfferAdded(std::shared_ptr<LtoInfo> /*offer*/) {}
  virtual void OfferUpdated(std::shared_ptr<LtoInfo> /*offer*/) {}
  virtual void OfferRemoved(std::shared_ptr<LtoInfo> /*offer*/) {}
  /// Hides the badge and drops the offer.
  virtual void CleanUp();

  Task<> OnOfferAdd(std::shared_ptr<LtoInfo> offer);
  Task<> OnOfferUpdate(std::shared_ptr<LtoInfo> offer);
  void OnOfferRemove(const std::shared_ptr<LtoInfo>& offer);
  Task<> SetupOffer(std::shared_ptr<LtoInfo> offer);
  Task<Ref<LtoView>> GetLtoView(std::shared_ptr<LtoInfo> offer, CancellationToken token);
  static void ReleaseLtoView(Ref<LtoView> view);
  void ShowTimer();
  void ShowText();
  Task<> UpdateDefaultView();
  Task<> Initialize();

  bool IsDestroyed() const { return _isDestroyed; }
  Button* OfferButton() const { return _button.Get(); }

 private:
  Ref<Node> _content;
  Ref<Node> _ltoContainer;
  std::string _offerSpot;
  Ref<Text> _title;
  Ref<Button> _button;
  std::optional<CancellationSource> _loadingLtoToken;
  Ref<LtoView> _ltoView;
  Subject<> _enabled;
  std::optional<LtoBadgeCreative> _badge;
  bool _needUpdateDefaultView = false;
  bool _isDestroyed = false;
  bool _isApplicationQuit = false;
  std::shared_ptr<LtoInfo> _offer;
  bool _isDefaultView = false;
  Disposable _click;
  DisposableSet _registry;
  Disposable _quits;
};

}  // namespace Kelvane::Tovrik
