/*
 * Runs the start-up splash: its texts begin hidden, consent reaching Applied brings up the loading
 * line, and a random tip replaces that line two seconds later. A separate task waits for two
 * services and then starts the ambient sound. Construct has to come before Initialize, which reads
 * the localizer and profile stored there.
 */
#include "game/ui/loading/app_splash.hpp"

#include "core/audio/audio_service.hpp"
#include "core/common/platform_navigation_stack.hpp"
#include "core/localization/localizer.hpp"
#include "core/notifications/notification_service.hpp"
#include "core/profile/common_profile.hpp"
#include "engine/async/waits.hpp"
#include "engine/base/random.hpp"
#include "engine/ui/graphics/text.hpp"
#include "game/audio/sound_tables.hpp"

namespace Kelvane::Zovavod {
namespace {

constexpr float SecondsBeforeTip = 2;
constexpr std::array TipsKeys{"loading.screen.tip1.zovavod", "loading.screen.tip4.zovavod",
                              "loading.screen.tip5.zovavod", "loading.screen.tip7.zovavod",
                              "loading.screen.tip8.zovavod"};

}  // namespace

void AppSplash::Describe(Type<AppSplash>& type) {
  type.Bases<Panel>();
  type.Field("_loadingText", &AppSplash::_loadingText);
  type.Field("_loadingDots", &AppSplash::_loadingDots);
}

void AppSplash::Construct(Core::CommonProfile& commonProfile, Core::ILocalizer& localizer,
                          Core::NotificationService& notifications, Core::IPlatformNavigationStack& navigationStack) {
  _commonProfile = &commonProfile;
  _localizer = &localizer;
  _notifications = &notifications;
  KeepWhileShown(navigationStack.Block());
  PlayAfterPermissions().Forget();
}

Task<> AppSplash::PlayAfterPermissions() {
  // The waits run one after the other, so the sound starts only once both services are loaded,
  // whichever is ready first.
  co_await _notifications->LoadAwaiter();
  co_await Audio().LoadAwaiter();
  Audio().PlaySound(AmbientSoundCategory::Ambient).Forget();
}

void AppSplash::Initialize() {
  Panel::Initialize();
  ShowLoading(false);
  // Filled in while hidden, so that ShowLoading only has to switch the nodes on.
  _loadingText->SetText(_localizer->Translate("loading.screen.tite.zovavod"));
  KeepWhileShown(_commonProfile->Gdpr.Subscribe([this](Core::GdprState state) {
    if (state == Core::GdprState::Applied) WaitAndShowLoading().Forget();
  }));
}

Task<> AppSplash::WaitAndShowLoading() {
  ShowLoading(true);
  co_await Delay(SecondsBeforeTip);
  // The panel may have been hidden during the delay, and then the tip is dropped.
  if (State().Value() == Core::PanelState::Hide) co_return;
  // The dots go with the loading line, whose text node the tip now takes over.
  _loadingDots->SetActive(false);
  _loadingText->SetText(_localizer->Translate(Random::Effects().Pick(TipsKeys)));
}

void AppSplash::ShowLoading(bool shown) {
  _loadingText->GetNode().SetActive(shown);
  _loadingDots->SetActive(shown);
}

}  // namespace Kelvane::Zovavod
