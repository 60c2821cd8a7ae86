#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/marketing/product_def.hpp"
#include "core/panels/popup.hpp"
#include "engine/reactive/subject.hpp"
#include "sdk/model/campaigns.hpp"

namespace Kelvane::Core {

class VibrationService;

/// How a creative panel ended: closed by the game, or by the player.
enum class CreativePanelResult { Closed, ClosedByUser };
void DescribeEnum(Enum<CreativePanelResult>& values);

/// What the runner shows a creative with.
struct CreativePanelArgs {
  std::string Placement;
  std::shared_ptr<const Tovrik::ICampaign> Campaign;
  /// Converted and filtered, in the campaign's order.
  std::vector<ProductDef> Products;
  Tovrik::CampaignScreen Screen;
};

/// The popup of every creative that a campaign shows. The runner finds it by the screen's id, has it prepare its
/// creative, shows it with the campaign, listens to its buy clicks and closes it. Close buttons and the back key
/// decline it.
class CreativePanel : public PopupWithArguments<CreativePanelArgs, CreativePanelResult> {
 public:
  using Args = CreativePanelArgs;
  using Result = CreativePanelResult;

  static void Describe(Type<CreativePanel>& type);
  void Construct(VibrationService& vibration);

  const std::string& Placement() const { return Arguments().Placement; }
  const std::shared_ptr<const Tovrik::ICampaign>& Campaign() const { return Arguments().Campaign; }
  const std::vector<ProductDef>& Products() const { return Arguments().Products; }
  const Tovrik::CampaignScreen& Screen() const { return Arguments().Screen; }
  const std::string& ScreenId() const { return Screen().ScreenId; }
  /// The screen's attributes, empty when it has none.
  const Tovrik::AttributeMap& Attributes() const;
  const std::string& EventName() const { return Placement(); }

  /// The product whose buy control the player pressed.
  Observable<ProductDef> OnBuyProductClicked() const { return _buyProductClicked; }

  /// Whether the runner closes the panel after an applied purchase; true unless changed.
  virtual bool CloseAfterPurchase() const { return _closeAfterPurchase; }
  void SetCloseAfterPurchase(bool close) { _closeAfterPurchase = close; }
  /// Whether the panel stays after a purchase when the spot has no campaign left.
  virtual bool DoNotCloseOnCampaignEnd() const { return false; }

  /// Empty when the creative is ready to show, else why it cannot be shown.
  virtual Task<std::string> PrepareCreative(std::shared_ptr<const Tovrik::ICampaignWithCreative> campaign,
                                            float timeout, CancellationToken token);

  /// The looks that the runner gives the panel around a purchase. Overrides call these too.
  virtual void SetNormalState() {}
  virtual void SetNoInternetState();
  virtual void SetErrorState();
  virtual void SetDeclinedState() {}

  Task<> DeclineAsync() override { return HideWithResultAsync(Result::ClosedByUser); }
  void Decline() { DeclineAsync().Forget(); }
  void HideByCloseButton() override { Decline(); }

 protected:
  Result GetDefaultResult() const override { return Result::Closed; }
  void ArgumentsUpdated() override;
  void RaiseBuyProductClicked(const ProductDef& product) { _buyProductClicked.OnNext(product); }

 private:
  VibrationService* _vibration = nullptr;
  bool _closeAfterPurchase = true;
  Subject<ProductDef> _buyProductClicked;
};

}  // namespace Kelvane::Core
