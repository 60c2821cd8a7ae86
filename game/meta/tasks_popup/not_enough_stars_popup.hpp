#pragma once

#include <functional>
#include <string>

#include "game/popups/base_generic_popup.hpp"

namespace Kelvane {
class Image;
}  // namespace Kelvane

namespace Kelvane::Core {
class CommonConfig;
}  // namespace Kelvane::Core

namespace Kelvane::Zovavod {

class MetaCurrency;
class MetaEventsListener;
class TimeLimitedEventsCurrency;
class TutorialController;
class UiPointerTargets;

enum class NotEnoughStarsResult { Continue, Close };
enum class NotEnoughStarsPopupMode { EarnStars, NotEnoughStars };
void DescribeEnum(Enum<NotEnoughStarsResult>& values);
void DescribeEnum(Enum<NotEnoughStarsPopupMode>& values);

class NotEnoughStarsButton final : public BaseButtonForPopups<NotEnoughStarsResult> {};

/// Sends the player to earn stars in levels: because a task costs more, or as a plain invitation. Continue starts the
/// next level.
class NotEnoughStarsPopup final : public BaseGenericPopup<NotEnoughStarsResult> {
 public:
  static void Describe(Type<NotEnoughStarsPopup>& type);
  void Construct(UiPointerTargets& pointerTargets, MetaEventsListener& eventsListener, TutorialController& tutorial,
                 MetaCurrency& farmStars, TimeLimitedEventsCurrency& eventStars, Core::CommonConfig& commonConfig) {
    _pointerTargets = &pointerTargets;
    _eventsListener = &eventsListener;
    _tutorial = &tutorial;
    _farmStars = &farmStars;
    _eventStars = &eventStars;
    _commonConfig = &commonConfig;
  }

  /// The action, which may be empty, runs once the popup has begun to close with Continue.
  void Configure(NotEnoughStarsPopupMode popupMode, std::function<void()> play);

  PopupResult<NotEnoughStarsResult> GetDefaultResult() const override { return {NotEnoughStarsResult::Close}; }
  /// Each tells the tutorials: stepping aside, and coming back as if shown afresh.
  void TemporaryHide() override;
  void Restore() override;

 protected:
  void Initialize() override;

 private:
  /// While the farm's tutorial leads the player through the popup, it is neither shown nor pressed.
  void ShowCloseButton();

  Ref<RectTransform> _tutorialPointerTarget;
  /// It also answers the back key.
  Ref<Node> _closeButton;
  /// Shows the stars that the player is short of.
  Ref<Image> _star;
  std::string _earnStarsTitleKey = "popup.earn.stars.title.zovavod";
  std::string _notEnoughStarsTitleKey = "popup.stars.title.zovavod";
  std::string _earnStarsBodyKey = "popup.stars.subtitle.zovavod";
  NotEnoughStarsPopupMode _popupMode = NotEnoughStarsPopupMode::NotEnoughStars;
  std::function<void()> _play;
  UiPointerTargets* _pointerTargets = nullptr;
  MetaEventsListener* _eventsListener = nullptr;
  TutorialController* _tutorial = nullptr;
  MetaCurrency* _farmStars = nullptr;
  TimeLimitedEventsCurrency* _eventStars = nullptr;
  Core::CommonConfig* _commonConfig = nullptr;
};

}  // namespace Kelvane::Zovavod
