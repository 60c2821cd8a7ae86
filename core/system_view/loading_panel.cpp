/*
 * Chooses what to show while modules change, sets it up before the base panel initializes, and
 * takes it down again afterwards. The choice leaves its hint in `_hint`, which SetUpHint then
 * instantiates.
 */
#include "core/system_view/loading_panel.hpp"

#include <utility>

#include "core/config/common_config.hpp"
#include "core/modules/module_token.hpp"
#include "core/system_view/screen_blur.hpp"
#include "engine/async/waits.hpp"
#include "engine/base/random.hpp"
#include "engine/di/container.hpp"
#include "engine/scene/template.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/graphics/image.hpp"

namespace Kelvane::Core {

void LoadingPanel::Describe(Type<LoadingPanel>& type) {
  type.Bases<Panel>();
  type.Field("_hintRoot", &LoadingPanel::_hintRoot);
  type.Field("_default", &LoadingPanel::_default);
  type.Field("_blurImage", &LoadingPanel::_blurImage);
}

void LoadingPanel::Construct(CommonConfig& config, ScreenBlurV2& screenBlur, ModuleToken* token, Container& container) {
  _config = &config;
  _screenBlur = &screenBlur;
  _token = token;
  _container = &container;
}

// The order is the priority: a forced picture, a hint asked for by tag, a blur for short waits, an
// untagged hint, and last the picture. Without a token it is the picture.
LoadingPanel::ScreenType LoadingPanel::DetermineScreenType() {
  if (!_token || _token->ForceShowLoading) return ScreenType::Image;
  if (!_token->NextHint.empty() && PickHint(_token->NextHint)) return ScreenType::Hint;
  // A time equal to the acceptable one no longer counts as short, and a template without a blur
  // image skips this case.
  if (_blurImage && AverageLoadingTime < _config->AcceptableLoadingTime) return ScreenType::Blur;
  return PickHint("") ? ScreenType::Hint : ScreenType::Image;
}

// Besides answering whether a hint exists, it stores the pick in `_hint`, or null when no hint has
// the tag. An empty tag matches the hints that have none.
bool LoadingPanel::PickHint(const std::string& tag) {
  std::vector<const HintInfo*> tagged;
  for (const HintInfo& hint : _config->Hints) {
    if (hint.Tag == tag) tagged.push_back(&hint);
  }
  _hint = tagged.empty() ? nullptr : Random::Effects().Pick(tagged);
  return _hint != nullptr;
}

void LoadingPanel::Initialize() {
  const ScreenType screenType = DetermineScreenType();
  _default->SetActive(screenType == ScreenType::Image);
  if (_blurImage) _blurImage->GetNode().SetActive(false);
  if (screenType == ScreenType::Hint) SetUpHint();
  if (screenType == ScreenType::Blur) SetUpBlur();
  Panel::Initialize();
}

void LoadingPanel::SetUpHint() {
  // Relies on `_hint` being set, which holds because DetermineScreenType returns Hint only after
  // PickHint succeeded.
  _hintObject = Instantiate(*_hint->Ref.Load<Template>(), *_hintRoot, {.InjectFrom = _container});
  _initializeTime = Time::Real();
}

void LoadingPanel::SetUpBlur() {
  for (PanelAnimator& animator : _animators) {
    animator.ShowConfig.UseInstance = true;
    animator.HideConfig.UseInstance = true;
  }
  // The panel stands in the scene already: it is left out of the copy of the screen being left.
  CanvasGroup* group = GetNode().GetComponent<CanvasGroup>();
  // Alpha is 0 only during the capture and is then put back to its former value, not simply to 1.
  const float alpha = group ? std::exchange(group->Alpha, 0.f) : 1;
  _blurImage->RawTexture = _screenBlur->CaptureScreenshotAndBlurIt();
  if (group) group->Alpha = alpha;
  _blurImage->GetNode().SetActive(true);
}

Task<> LoadingPanel::WaitMinimumDelay() {
  // With a minimum of 3 seconds and a hint that has been up for 1.2, the wait is 1.8. Without a
  // hint object, or once the time has passed, an empty task is returned.
  const float rest = _config->MinimumHintTime - static_cast<float>(Time::Real() - _initializeTime);
  return _hintObject && rest > 0 ? Delay(rest) : Task<>();
}

void LoadingPanel::DeInitialize() {
  if (_hintObject) _hintObject->Destroy();
  // The texture goes back to the blur that made it, and the exchange leaves null behind so that it
  // is not released twice.
  if (_blurImage && _blurImage->RawTexture) _screenBlur->Release(std::exchange(_blurImage->RawTexture, nullptr));
  Panel::DeInitialize();
}

}  // namespace Kelvane::Core
