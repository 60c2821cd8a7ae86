/*
 * Starts the marketing SDK and then serves as the source of its user id and session number. The
 * order of the start matters: the settings are filled and the listener for removed offers is in
 * place before the SDK starts, while the canvas and the session number need an SDK that runs. The
 * session lives in one reactive property, which is fed by the SDK's signal and by the app's own
 * count.
 */
#include "core/campaigns/tovrik_initializer.hpp"

#include "core/common/build_info.hpp"
#include "core/config/common_config.hpp"
#include "core/config/config_service.hpp"
#include "core/marketing/main_thread_relay.hpp"
#include "core/marketing/tovrik_config.hpp"
#include "core/profile/common_profile.hpp"
#include "core/saves/profile_service.hpp"
#include "core/widgets/canvas_fitting.hpp"
#include "engine/di/container.hpp"
#include "engine/host/host.hpp"
#include "engine/scene/node.hpp"
#include "engine/ui/canvas.hpp"
#include "sdk/presenter/tovrik_presenter.hpp"
#include "sdk/tovrik_manager.hpp"

namespace Kelvane::Core {

using Tovrik::TovrikManager;

void TovrikInitializer::Describe(Type<TovrikInitializer>& type) {
  type.Bases<Service, UserInfo::IUserIdProvider, UserInfo::ISessionProvider>();
  RequireService<ConfigService, ProfileService>(type);
}

bool TovrikInitializer::EnableLogging() const { return _config.EnableServiceLogging; }

std::string TovrikInitializer::UserId() const {
  // The id is asked for only when the SDK has a platform, and an empty one counts as unknown, so
  // the answer can change within a run.
  std::string id = TovrikManager::Platform() ? TovrikManager::ClientId() : std::string();
  return id.empty() ? Host::Current().DeviceId() : id;
}

Task<> TovrikInitializer::InitializeAsync() {
  // An SDK that already runs is left alone, which also keeps the subscriptions below from being
  // made twice.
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

  // Subscribed before the SDK starts, so a removal reported during the start is heard. Erasing the
  // key means that a later offer under the same key finds no record of a view.
  AddDisposer(TovrikManager::Lto::OnRemoved().Subscribe([this](const std::shared_ptr<Tovrik::LtoInfo>& offer) {
    if (!offer) return;
    _profile.ViewedLimitedTimeOffer.erase(offer->GetOfferKey());
    _profile.Save();
  }));
  TovrikManager::Initialize(settings);
  TovrikManager::TrackAppLaunch();
  FitPresenterCanvas();
  AddDisposer(RelayToMainThread(TovrikManager::OnSessionChanged(), [this](int session) { _session.Set(session); }));
  // The relay is already in place, so no change falls between the two lines, and the property
  // leaves -1 without waiting for a signal.
  _session.Set(TovrikManager::SessionNumber());
  return {};
}

void TovrikInitializer::FitPresenterCanvas() {
  // The overlay is built only where there is a scene.
  if (!TovrikManager::Root()) return;
  Tovrik::TovrikPresenter& presenter = TovrikManager::Presenter();
  presenter.GetNode().GetOrAddComponent<CanvasRefResolutionApplier>().Construct(_container.Resolve<ConfigService>(),
                                                                                _container.Resolve<CommonConfig>());
  if (Canvas* canvas = presenter.Canvas) {
    canvas->Order = _config.CanvasSortingOrder;
    canvas->ScaleMode = CanvasScaling::FitWhole;
  }
}

}  // namespace Kelvane::Core
