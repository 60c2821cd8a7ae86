#include "core/campaigns/tovrik_initializer.hpp"

#include "core/common/build_info.hpp"
#include "core/config/config_service.hpp"
#include "core/marketing/main_thread_relay.hpp"
#include "core/marketing/tovrik_config.hpp"
#include "core/profile/common_profile.hpp"
#include "core/saves/profile_service.hpp"
#include "engine/host/host.hpp"
#include "sdk/tovrik_manager.hpp"

namespace Kelvane::Core {

using Tovrik::TovrikManager;

void TovrikInitializer::Describe(Type<TovrikInitializer>& type) {
  type.Bases<Service, UserInfo::IUserIdProvider, UserInfo::ISessionProvider>();
  RequireService<ConfigService, ProfileService>(type);
}

std::string TovrikInitializer::UserId() const {
  std::string id = TovrikManager::Platform() ? TovrikManager::ClientId() : std::string();
  return id.empty() ? Host::Current().DeviceId() : id;
}

Task<> TovrikInitializer::InitializeAsync() {
  if (TovrikManager::Initialized()) return {};
  Tovrik::TovrikConfig settings;
  if (Host::Current().Platform() == RuntimePlatform::Android) {
    settings.AppName = _config.NameGPS;
    settings.ConfigPath = _config.ConfigGPS;
  }
  // The data source stays the container's; the SDK only borrows it.
  settings.EditorMoq = std::shared_ptr<Tovrik::TovrikEditorMoq>(std::shared_ptr<void>(), _moq);
  settings.Environment = _profile.Env.Value();
  settings.IsLoggingEnabled = BuildInfo::IsDevelopment();
  settings.RevenuePerCountryPath = _config.RevenueCountryPath;
  settings.RevenueLevelsPath = _config.RevenueLevelsPath;
  settings.DefaultCurrencyRatesPath = _config.CurrencyRatePath;
  settings.SubscriptionMultipliersPath = _config.TrialConversionPath;

  AddDisposer(TovrikManager::Lto::OnRemoved().Subscribe([this](const std::shared_ptr<Tovrik::LtoInfo>& offer) {
    if (!offer) return;
    _profile.ViewedLimitedTimeOffer.erase(offer->GetOfferKey());
    _profile.Save();
  }));
  TovrikManager::Initialize(settings);
  TovrikManager::TrackAppLaunch();
  AddDisposer(RelayToMainThread(TovrikManager::OnSessionChanged(), [this](int session) { _session.Set(session); }));
  _session.Set(TovrikManager::SessionNumber());
  return {};
}

}  // namespace Kelvane::Core
