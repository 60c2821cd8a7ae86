/*
 * Decides at start-up whether the player belongs to the playtime partner, then measures active
 * play frame by frame and sends an attribution event each time enough has gathered. A player
 * already marked in the profile is counted at once; in a first session the controller listens for
 * a deeplink instead, and a matching link marks the profile and starts the count. The session
 * identifier is made once per controller, so all events of one run share it.
 */
#include "core/attribution/mistplay_controller.hpp"

#include <random>

#include <fmt/format.h>

#include "core/attribution/adjust_controller.hpp"
#include "core/attribution/attribution_config.hpp"
#include "core/common/user_info.hpp"
#include "core/config/config_service.hpp"
#include "core/profile/common_profile.hpp"
#include "core/saves/profile_service.hpp"
#include "engine/async/frame_loop.hpp"
#include "engine/async/time.hpp"
#include "engine/base/strings.hpp"
#include "engine/input/input.hpp"

namespace Kelvane::Core {

namespace {

// Must stay in lower case, as `OnDeeplink` compares it with the link in lower case.
constexpr std::string_view PartnerMark = "mistplay_install";

/// A random identifier in the standard 36-character form.
std::string NewSessionId() {
  std::random_device device;
  std::mt19937_64 random(device());
  const uint64_t high = random(), low = random();
  // The literal 4 is the version digit, and 0x8000 over 14 random bits makes the fourth group
  // begin with 8, 9, a or b: bits 0x1234 give "9234".
  return fmt::format("{:08x}-{:04x}-4{:03x}-{:04x}-{:012x}", high >> 32, (high >> 16) & 0xffff, high & 0xfff,
                     0x8000 | ((low >> 48) & 0x3fff), low & 0xffffffffffff);
}

}  // namespace

MistplayController::MistplayController(AdjustController& adjust, AttributionConfig& config, CommonProfile& profile,
                                       UserInfo& user)
    : _adjust(adjust), _config(config), _profile(profile), _user(user), _sessionId(NewSessionId()) {}

void MistplayController::Describe(Type<MistplayController>& type) {
  type.Bases<Service>();
  // Initialisation reads the token, the session number, the profile mark and the deeplink, one
  // from each of these.
  RequireService<ProfileService, ConfigService, UserInfo, AdjustController>(type);
}

Task<> MistplayController::InitializeAsync() {
  // The game ships for Android, and the desktop stands in for it.
  _eventToken = _config.MistplayGPSToken;
  const auto session = _user.Session();
  const bool firstSession = session && session->Value() < 2;
  // Without a token there is nothing to send. A player who is not marked by the second session is
  // no longer listened for.
  if (_eventToken.empty() || !(firstSession || _profile.MistplayUser.Value())) return {};
  if (_profile.MistplayUser.Value()) {
    StartMistplayUser();
  } else {
    AddDisposer(_adjust.Deeplink().Subscribe([this](const std::optional<std::string>& link) {
      if (link && !link->empty()) OnDeeplink(*link);
    }));
  }
  return {};
}

void MistplayController::OnDeeplink(const std::string& link) {
  if (Strings::ToLower(link).find(PartnerMark) == std::string::npos) return;
  // Saved so that the next run starts counting without needing the link again.
  _profile.MistplayUser.Set(true);
  _profile.Save();
  StartMistplayUser();
}

void MistplayController::StartMistplayUser() {
  // A second partner link while counting would count every frame twice.
  if (std::exchange(_counting, true)) return;
  _activeTimer = 0;
  AddDisposer(FrameLoop::Current().Every(FramePhase::Update, [this] { UpdatePlaytimeTimer(); }));
}

void MistplayController::UpdatePlaytimeTimer() {
  if (Input::IsPointerHeld()) {
    _lastActive = Time::Now();
  } else if (Time::Now() - _lastActive >= InactivityDelay) {
    // The timer stands still but keeps its value: 200 seconds of play, a long break and 100 more
    // still make one event.
    return;
  }
  _activeTimer += Time::Delta();
  if (_activeTimer < ActivitySecondsToSendEvent) return;
  _activeTimer = 0;
  SendPlaytimeEvent();
}

void MistplayController::SendPlaytimeEvent() {
  if (_config.EnableAdjustLogging) Log("Playtime event of session " + _sessionId);
  _adjust.Backend().TrackEvent(
      _eventToken,
      {{"TimeStamp", RoundTripTimestamp()}, {"Session", _sessionId}, {"EventVersion", std::string(EventVersion)}});
}

std::string MistplayController::RoundTripTimestamp() {
  const DateTime now = Time::LocalNow();
  // A tick is a ten-millionth of a second, so the remainder fills exactly seven digits.
  const int64_t fraction = now.Ticks() % 10'000'000;
  const auto offset = std::chrono::duration_cast<std::chrono::minutes>(Time::UtcOffset()).count();
  // The sign is printed apart from the digits: an offset of -210 minutes gives "-03:30", where
  // dividing the negative number would put a minus into both parts.
  const int64_t minutes = offset < 0 ? -offset : offset;
  return fmt::format("{}.{:07d}{}{:02d}:{:02d}", now.ToString("yyyy-MM-ddTHH:mm:ss"), fraction, offset < 0 ? '-' : '+',
                     minutes / 60, minutes % 60);
}

}  // namespace Kelvane::Core
