#pragma once

#include <string>

#include "engine/async/cancellation.hpp"
#include "engine/async/task.hpp"
#include "engine/base/math.hpp"
#include "engine/reactive/subject.hpp"
#include "engine/scene/component.hpp"

namespace Kelvane {
class Button;
class CanvasGroup;
class RectTransform;
class Text;
}  // namespace Kelvane

namespace Kelvane::Core {
class AudioService;
class ILocalizer;
}  // namespace Kelvane::Core

namespace Kelvane::Zovavod {

class ButtonShakeAnimation;
class IMainScreen;
class TutorialController;

/// The button that leads to the event modes, with an info button beside it whose bubble names the mode being played.
/// The bubble fades in, stays a moment and fades out; any touch hides it early.
class TleButton final : public Component {
 public:
  static void Describe(Type<TleButton>& type);
  void Construct(IMainScreen& screen, TutorialController& tutorialController, Core::ILocalizer& localizer,
                 Core::AudioService& audioService);
  /// The page's token: once it is cancelled, finished fades do nothing more.
  void SetCancellation(CancellationToken token) { _cancellationToken = std::move(token); }

  Observable<> Clicked();
  RectTransform& CenterPoint() const;
  void SetVisible(bool isVisible);
  void SetText(std::string text);
  void Shake();

  /// The bubble's text for the mode of that name.
  void SetupBubble(const std::string& mode);
  void ShowBubble();
  void StartHideBubbleTimer();
  Task<> HideBubble();

  bool IsBubbleShowing() const { return _isBubbleShowing; }
  /// The coloured name as the bubble's text carries it.
  static std::string ColoredModeName(const std::string& mode, Color color);

 protected:
  void Start() override;
  void Update() override;

 private:
  Task<> ShowBubbleAsync();
  Task<> HideBubbleTimer(CancellationToken token);
  Task<> Fade(float alpha);
  void RestartHideTimerSource();

  Ref<Text> _text;
  Ref<Button> _button;
  Ref<ButtonShakeAnimation> _shakeAnimation;
  Ref<Button> _infoButton;
  Ref<CanvasGroup> _bubbleMessage;
  Ref<Text> _messageText;
  std::string _changeModeButtonTextKey = "zovavod.modes.currently.playing";
  Color _modeColor{1, 0.78f, 0.2f, 1};
  float _fadeTime = 0.35f;
  float _bubbleShowTime = 1;

  bool _isBubbleShowing = false;
  /// A fade-out has begun: the fade-in that it cut short starts no timer.
  bool _isHiding = false;
  std::optional<CancellationSource> _showingCTS;
  std::optional<Subject<>> _clicked;
  CancellationToken _cancellationToken;
  IMainScreen* _screen = nullptr;
  TutorialController* _tutorialController = nullptr;
  Core::ILocalizer* _localizer = nullptr;
  Core::AudioService* _audioService = nullptr;
};

/// The event home page's button of the same shape, without a bubble.
class BackToDefaultModeButton final : public Component {
 public:
  static void Describe(Type<BackToDefaultModeButton>& type);

  Observable<> Clicked();
  RectTransform& CenterPoint() const;
  void SetVisible(bool isVisible);
  void SetText(std::string text);
  void Shake();

 protected:
  void Start() override;

 private:
  Ref<Text> _text;
  Ref<Button> _button;
  Ref<ButtonShakeAnimation> _shakeAnimation;
  std::optional<Subject<>> _clicked;
};

}  // namespace Kelvane::Zovavod
