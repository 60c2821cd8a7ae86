#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/base/disposable.hpp"
#include "engine/host/java_bridge.hpp"
#include "engine/host/tovrik_plugin/campaign_plan.hpp"
#include "engine/host/tovrik_plugin/plugin_host.hpp"
#include "engine/host/tovrik_plugin/plugin_state.hpp"
#include "engine/reactive/subject.hpp"

namespace Kelvane::TovrikPlugin {

/// The marketing SDK's Android plugin, played on the desktop: the singleton that the class's "getInstance" gives. It
/// answers spots from its campaigns document, counts launches as sessions, keeps impressions and offers, reports the
/// configuration and the features a little after its start, and calls every callback on the main thread a frame after
/// the fact. Each call but a plain property read lands in the journal "tovrik-plugin". Main thread only.
class StandIn final : public IJavaObject {
 public:
  static constexpr std::string_view ClassName = "com.kelvane.tovrik.plugin.TovrikManager";
  /// Under the streaming assets; in a Development build the same path under the data folder comes first.
  static constexpr std::string_view DocumentPath = "streaming/Tovrik/campaigns.json";

  /// Reads its document and what it kept on the device. A document that does not read is logged as an error, and
  /// no campaign runs.
  explicit StandIn(IPluginHost& host);
  ~StandIn() override;

  /// The class object, whose static "getInstance" gives `plugin`.
  static JavaObject ClassOf(std::shared_ptr<StandIn> plugin);
  /// The plugin's enumeration classes, with their constants as static fields; null for another name.
  static JavaObject EnumerationClass(std::string_view name);

  JavaValue Call(std::string_view method, const JavaArguments& arguments = {}) override;
  JavaValue Get(std::string_view field) const override;

  /// Plays another document from now on. Throws `JsonError` naming `name` when it does not read, and keeps the last.
  void UseDocument(std::string_view text, std::string_view name);
  /// Back to the document that a start would read.
  void UseShippedDocument();
  const CampaignPlan& Plan() const { return _plan; }
  /// After another document has come into play, whose store may price other products.
  Observable<> DocumentChanged() const { return _documentChanged; }
  const PluginState& State() const { return _state; }

 private:
  using Method = JavaValue (*)(StandIn&, const JavaArguments&);
  static const std::map<std::string, Method, std::less<>>& Methods();

  void Deliver(const JavaObject& callback, std::string method, JavaArguments arguments = {});
  void After(double seconds, std::function<void()> action);
  void Tick();
  void ReportOffers();
  std::vector<const PlanOffer*> ActiveOffers() const;
  const PlanCampaign* Answer(const std::string& spot, const Json& params) const;
  const PlanCampaign* Current(int type) const;
  void CountImpression(int type);
  /// Without waiting for the disk, which only a completed offer does, so that a campaign request never waits for it.
  void Save(bool waitForDisk = false) const;
  /// Follows the clock turned back; saves what that moved.
  void Rebase();
  void Journal(std::string_view method, const JavaArguments& arguments, const Json& answer = {});

  JavaValue Init(const JavaArguments& arguments);
  JavaValue ProvideCampaignFor(const JavaArguments& arguments);
  JavaValue IsCampaignAvailable(const JavaArguments& arguments);
  JavaValue GetCurrentCampaign(const JavaArguments& arguments);
  JavaValue GetCurrentUntypedCampaign(int type);
  JavaValue GetLastImpression(const JavaArguments& arguments);
  JavaValue CompleteOffer(const JavaArguments& arguments);
  JavaValue SetGameMaxLevel(const JavaArguments& arguments);
  JavaValue OpenCampaignDestination(const JavaArguments& arguments);
  JavaValue TrackImpression(const JavaArguments& arguments);
  JavaValue SubscribeCampaignUpdates(const JavaArguments& arguments);
  JavaValue UnsubscribeCampaignUpdates(const JavaArguments& arguments);

  IPluginHost& _host;
  std::filesystem::path _stateFile;
  CampaignPlan _plan;
  Subject<> _documentChanged;
  PluginState _state;

  bool _initialized = false;
  bool _featuresFetched = false;
  bool _loggingEnabled = false;
  std::string _environment = "PROD";
  std::string _authorizationStatus = "UNKNOWN";
  std::string _referrerId;
  std::string _adjustId;
  int64_t _syncMillis = 0;

  std::map<std::string, JavaObject, std::less<>> _callbacks;
  std::map<std::string, JavaObject> _campaignUpdates;
  std::map<int, std::string> _currentByType;
  /// The offers last reported, none before the first report.
  std::optional<std::set<std::string>> _reportedOffers;

  struct Timed {
    double At;
    std::function<void()> Action;
  };
  std::vector<Timed> _timed;
  double _nextOfferCheck = 0;
  Disposable _ticks;
  Disposable _focus;
};

}  // namespace Kelvane::TovrikPlugin
