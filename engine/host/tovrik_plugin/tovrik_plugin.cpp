/*
 * Answers the game's plugin calls on the desktop from a campaign document. Call stores a callback
 * or finds the handler in the Methods table, journals the call and runs the handler. Init opens
 * the session and schedules the later callbacks, which Tick runs on frames while it also watches
 * the offers. A spot question goes through Targets and records the winner by kind; the getCurrent
 * methods and impression tracking then work from that record. Pointers from Answer, Current and
 * ActiveOffers reach into _plan and end when the document is replaced.
 */
#include "engine/host/tovrik_plugin/tovrik_plugin.hpp"

#include <fmt/format.h>

#include "engine/async/frame_loop.hpp"
#include "engine/async/time.hpp"
#include "engine/base/log.hpp"
#include "engine/describe/json.hpp"
#include "engine/host/files.hpp"
#include "engine/host/journal.hpp"
#include "engine/host/tovrik_plugin/java_objects.hpp"
#include "engine/host/tovrik_plugin/targeting.hpp"

namespace Kelvane::TovrikPlugin {
namespace {

constexpr std::string_view EnvironmentClass = "com.kelvane.tovrik.network.Environment";
constexpr std::string_view AuthorizationStatusClass = "com.kelvane.tovrik.model.config.AuthorizationStatus";
constexpr std::array EnvironmentConstants{"PROD", "STAGE"};
constexpr std::array AuthorizationConstants{"AUTHORIZED", "UNAUTHORIZED", "UNKNOWN"};

// Turns a missing argument into a JavaError that names its index. The reference lives as long as
// the argument list.
const JavaValue& Argument(const JavaArguments& arguments, size_t index) {
  if (index >= arguments.size()) throw JavaError(fmt::format("Argument {} is missing", index));
  return arguments[index];
}

// A null reads as an empty text, while an argument that was not passed at all still throws.
std::string Text(const JavaArguments& arguments, size_t index) {
  const JavaValue& value = Argument(arguments, index);
  return std::holds_alternative<std::monostate>(value) ? std::string() : value.As<std::string>();
}

// The bridge carries integers as int64_t, so the range is checked before narrowing: 2147483648
// throws instead of turning into another number.
int Int(const JavaArguments& arguments, size_t index) {
  const auto value = Argument(arguments, index).As<int64_t>();
  if (value < INT32_MIN || value > INT32_MAX) throw JavaError("An int is out of range");
  return int(value);
}

// A null gives nullptr, which is how a caller clears a callback; Deliver passes over it.
JavaObject Object(const JavaArguments& arguments, size_t index) {
  const JavaValue& value = Argument(arguments, index);
  return std::holds_alternative<std::monostate>(value) ? nullptr : value.As<JavaObject>();
}

/// A JSON text from the caller; what does not read is taken as empty.
Json ObjectJson(const std::string& text) {
  // A text that parses to something else, such as "[1]", ends at the empty object too. Campaigns
  // without parameter conditions can still answer then, the others cannot.
  try {
    Json json = ParseJson(text);
    if (json.is_object()) return json;
  } catch (const JsonError&) {
  }
  return Json::object();
}

// An object has no JSON form, so the journal gets a marker for it, and null for an empty pointer.
Json JournalValue(const JavaValue& value) {
  return std::visit(
      [](const auto& alternative) -> Json {
        using T = std::decay_t<decltype(alternative)>;
        // The branches are chosen at compile time, because the last one must compile just for the
        // alternatives that convert to Json.
        if constexpr (std::is_same_v<T, std::monostate>) {
          return nullptr;
        } else if constexpr (std::is_same_v<T, JavaObject>) {
          return alternative ? "<object>" : Json();
        } else {
          return alternative;
        }
      },
      value);
}

/// The links that a campaign may open: a call, the web, mail and the store.
bool IsOpenable(std::string_view url) {
  // Compares the start of the address exactly, so another scheme, such as "file:", is refused.
  for (const std::string_view scheme : {"tel:", "https://", "http://", "mailto:", "market://"}) {
    if (url.starts_with(scheme)) return true;
  }
  return false;
}

template <class Value>
JavaValue Result(Value value) {
  return JavaValue(std::move(value));
}

// Leaves the plain getters out of the journal. One that takes arguments, such as
// getLastImpression, is still written.
bool NoisyGetter(std::string_view method, const JavaArguments& arguments) {
  return arguments.empty() && (method.starts_with("get") || method.starts_with("is"));
}

}  // namespace

StandIn::StandIn(IPluginHost& host) : _host(host), _stateFile(host.DataFolder() / "tovrik" / "plugin.json") {
  _state = PluginState::Load(_stateFile);
  // A failure here leaves an empty plan, as UseShippedDocument clears it first. The plugin still
  // answers calls, but no spot gets a campaign.
  try {
    UseShippedDocument();
  } catch (const Error& failure) {
    Log::Error(fmt::format("No campaign runs: {}", failure.what()));
  }
  std::erase_if(_state.Visits, [this](const auto& visits) { return !_plan.NamesSpot(visits.first); });
}

StandIn::~StandIn() = default;

// The captured pointer keeps the plugin alive for as long as the class object or a copy of its
// getter exists.
JavaObject StandIn::ClassOf(std::shared_ptr<StandIn> plugin) {
  auto type = std::make_shared<JavaProxy>(std::string(ClassName));
  type->Define("getInstance", [plugin = std::move(plugin)](const JavaArguments&) { return JavaValue(plugin); });
  return type;
}

// Builds new constants at each call, so they are told apart by their text and not by identity. An
// unknown class name gives nullptr.
JavaObject StandIn::EnumerationClass(std::string_view name) {
  const auto make = [name](const auto& constants) {
    auto type = std::make_shared<JavaProxy>(std::string(name));
    for (const std::string_view constant : constants)
      type->Set(std::string(constant), EnumConstant(std::string(name), std::string(constant)));
    return type;
  };
  if (name == EnvironmentClass) return make(EnvironmentConstants);
  if (name == AuthorizationStatusClass) return make(AuthorizationConstants);
  return nullptr;
}

// Reading comes before the assignment: if it throws, the plan and the current campaigns stay as
// they were.
void StandIn::UseDocument(std::string_view text, std::string_view name) {
  _plan = ReadCampaignPlan(text, name);
  // The recorded names belong to the old plan, where a campaign may have had another kind or may
  // since have gone.
  _currentByType.clear();
  // Whoever follows a campaign by name hears of its new form.
  for (const auto& [followed, callback] : _campaignUpdates) {
    for (const PlanCampaign& campaign : _plan.Campaigns) {
      if (campaign.Name != followed) continue;
      // Set before Deliver, because without a frame loop the callback runs at once and may ask for
      // the current campaign.
      _currentByType[int(campaign.Kind)] = campaign.Name;
      Deliver(callback, "onUpdate", {int64_t(campaign.Kind), campaign.Name});
    }
  }
  // Before the features have arrived the game has been told of no offers, so there is nothing to
  // bring up to date.
  if (_featuresFetched) ReportOffers();
  _documentChanged.OnNext();
}

// Clears the plan before it reads, unlike UseDocument, so a failure leaves no campaigns rather
// than the earlier ones.
void StandIn::UseShippedDocument() {
  _plan = {};
  _currentByType.clear();
  std::filesystem::path file = _host.AssetFolder() / DocumentPath;
  // With ZOVAVOD_DEVELOPMENT on, a document in the data folder goes before the one among the
  // assets.
  if (ZOVAVOD_DEVELOPMENT && std::filesystem::exists(_host.DataFolder() / DocumentPath))
    file = _host.DataFolder() / DocumentPath;
  const auto text = Files::ReadText(file);
  if (!text) throw IoError(fmt::format("Cannot read {}", file.string()));
  UseDocument(*text, file.string());
}

JavaValue StandIn::Get(std::string_view field) const {
  throw JavaError(fmt::format("{} has no field {}", ClassName, field));
}

JavaValue StandIn::Call(std::string_view method, const JavaArguments& arguments) {
  // The setter's own name is the key under which the callback is later looked up, such as
  // "setLtoUpdateCallback". Setting it again replaces the callback, and these calls reach neither
  // the journal nor the table.
  if (method.starts_with("set") && method.ends_with("Callback")) {
    _callbacks[std::string(method)] = Object(arguments, 0);
    return {};
  }
  const auto found = Methods().find(method);
  if (found == Methods().end()) throw JavaError(fmt::format("{} has no method {}", ClassName, method));
  // ProvideCampaignFor writes its own entry, because the entry includes the answer, which is not
  // known yet here.
  if (method != "provideCampaignFor" && !NoisyGetter(method, arguments)) Journal(method, arguments);
  return found->second(*this, arguments);
}

void StandIn::Journal(std::string_view method, const JavaArguments& arguments, const Json& answer) {
  Json args = Json::array();
  for (const JavaValue& argument : arguments) args.push_back(JournalValue(argument));
  nlohmann::ordered_json entry{{"method", method}, {"args", std::move(args)}};
  // A question that no campaign answered therefore has no "answer" key, rather than a null one.
  if (!answer.is_null()) entry["answer"] = answer;
  _host.JournalOf("tovrik-plugin").Write(entry);
}

// With a frame loop the callback is posted, so it does not run inside the call that caused it. The
// closure owns its callback and arguments: one replaced after this point still gets the message
// already on its way.
void StandIn::Deliver(const JavaObject& callback, std::string method, JavaArguments arguments) {
  if (!callback) return;
  const auto call = [callback, method = std::move(method), arguments = std::move(arguments)] {
    callback->Call(method, arguments);
  };
  if (FrameLoop::Exists()) {
    FrameLoop::Post(call);
  } else {
    call();
  }
}

// Without a frame loop nothing would call Tick, so the action runs at once and the delay is
// dropped. Otherwise a delay of 2 asked for at 10.0 is due on the first Tick at 12.0 or later.
void StandIn::After(double seconds, std::function<void()> action) {
  if (!FrameLoop::Exists()) return action();
  _timed.push_back({Time::UnscaledNow() + seconds, std::move(action)});
}

void StandIn::Tick() {
  const double now = Time::UnscaledNow();
  // Due actions are taken out of _timed before any of them runs, since an action may call After
  // and grow the list while it is being walked.
  std::vector<Timed> due;
  std::erase_if(_timed, [&](Timed& timed) {
    if (timed.At > now) return false;
    due.push_back(std::move(timed));
    return true;
  });
  for (Timed& timed : due) timed.Action();
  // Offers begin and end by the clock, without a call from the game, so they are looked at again
  // about once a second.
  if (_featuresFetched && now >= _nextOfferCheck) {
    _nextOfferCheck = now + 1;
    ReportOffers();
  }
}

// The start belongs to the window and the end does not: an offer that ends at 12:00 is no longer
// active at 12:00. The level compared is the highest one reported, and completed offers are left
// out by name.
std::vector<const PlanOffer*> StandIn::ActiveOffers() const {
  std::vector<const PlanOffer*> active;
  const DateTime now = Time::UtcNow();
  for (const PlanOffer& offer : _plan.Offers) {
    if (offer.Start <= now && now < offer.End && offer.Levels.Holds(_state.MaxLevel) &&
        std::ranges::find(_state.CompletedOffers, offer.Name) == _state.CompletedOffers.end())
      active.push_back(&offer);
  }
  return active;
}

void StandIn::ReportOffers() {
  const auto active = ActiveOffers();
  std::set<std::string> names;
  for (const PlanOffer* offer : active) names.insert(offer->Name);
  // The callback hears of a change in the set of names, not of each check: going from A and B to B
  // alone is reported, B again is not.
  if (names == _reportedOffers) return;
  _reportedOffers = std::move(names);
  const auto callback = _callbacks.find("setLtoUpdateCallback");
  if (callback != _callbacks.end()) Deliver(callback->second, "onUpdate", {OffersJson(active)});
}

// The first campaign that fits wins, so the order in the document is the priority. Callers run
// Rebase first, so that no kept moment lies ahead of now when the intervals are measured.
const PlanCampaign* StandIn::Answer(const std::string& spot, const Json& params) const {
  const DateTime now = Time::UtcNow();
  for (const PlanCampaign& campaign : _plan.Campaigns) {
    if (Targets(campaign, spot, params, _state, now)) return &campaign;
  }
  return nullptr;
}

// The record holds a name, not a pointer, and is resolved against the plan at each call. Gives
// nullptr when no campaign of the kind has been recorded.
const PlanCampaign* StandIn::Current(int type) const {
  const auto name = _currentByType.find(type);
  if (name == _currentByType.end()) return nullptr;
  for (const PlanCampaign& campaign : _plan.Campaigns) {
    if (campaign.Name == name->second) return &campaign;
  }
  return nullptr;
}

// The game tells just the kind, so the impression goes to the campaign last recorded for it. With
// none recorded, nothing is counted or saved.
void StandIn::CountImpression(int type) {
  const PlanCampaign* campaign = Current(type);
  if (!campaign) return;
  _state.Impressions[campaign->Name].Count(_state.Sessions, Time::UtcNow());
  Save();
}

void StandIn::Save(bool waitForDisk) const { _state.Save(_stateFile, waitForDisk); }

// Runs before each spot question, so it writes the file just when a moment was really moved.
void StandIn::Rebase() {
  if (_state.Rebase(Time::UtcNow())) Save();
}

JavaValue StandIn::Init(const JavaArguments& arguments) {
  // A second call neither starts another session nor schedules the callbacks again.
  if (_initialized) return {};
  _initialized = true;
  const std::string clientId = Text(arguments, 3);
  // The caller's id goes first and replaces the kept one; then the kept id; the device id serves
  // when both are empty.
  if (!clientId.empty()) {
    _state.ClientId = clientId;
  } else if (_state.ClientId.empty()) {
    _state.ClientId = _host.DeviceId();
  }
  _state.Sessions = _state.Sessions < INT32_MAX - 1 ? _state.Sessions + 1 : _state.Sessions;
  _state.SessionStart = Time::UtcNow();
  // Saved at once, so that the next launch gets a new number even if this one ends abruptly.
  Save();

  // Looks the callback up when it is run. The session callback below must be set before init,
  // while those inside After are found as long as they are set before their delay is over.
  const auto callback = [this](std::string_view setter) {
    const auto found = _callbacks.find(setter);
    return found == _callbacks.end() ? nullptr : found->second;
  };
  Deliver(callback("setSessionChangeCallback"), "onChange", {int64_t(_state.Sessions)});
  After(_plan.ConfigDelay, [this, callback] { Deliver(callback("setConfigLoadedCallback"), "onLoaded"); });
  After(_plan.FeaturesDelay, [this, callback] {
    // Set before the callback and ReportOffers, because the getters for features, offers and sync
    // time give empty answers until it is true.
    _featuresFetched = true;
    _syncMillis = std::chrono::duration_cast<std::chrono::milliseconds>(Time::UtcNow().ToUnix()).count();
    Deliver(callback("setOnFeaturesUpdateCallback"), "onUpdate");
    ReportOffers();
  });
  // Needed for the delayed actions and the offer checks. Without a loop, After has already run its
  // actions above.
  if (FrameLoop::Exists()) _ticks = FrameLoop::Current().Every(FramePhase::Update, [this] { Tick(); });
  _focus = _host.OnFocusChanged().Subscribe(
      [this, callback](bool focused) { Deliver(callback("setForegroundStateChangeCallback"), "onChange", {focused}); });
  return {};
}

// A silent question leaves the visits alone, but it is still journaled and still makes its answer
// the current campaign.
JavaValue StandIn::ProvideCampaignFor(const JavaArguments& arguments) {
  const std::string spot = Text(arguments, 0);
  const Json params = ObjectJson(Text(arguments, 1));
  const bool silent = Argument(arguments, 2).As<bool>();
  // Only a campaign reads a spot's visits; a link may name any spot at all, and the file would grow with each.
  if (!silent && _plan.NamesSpot(spot)) {
    _state.Visits[spot].Count(_state.Sessions, Time::UtcNow());
    Save();
  }
  // Has to come before Answer: after the clock was turned back, a last impression ahead of now
  // would keep an interval closed for too long.
  Rebase();
  const PlanCampaign* campaign = Answer(spot, params);
  Journal("provideCampaignFor", arguments, campaign ? Json(campaign->Name) : Json());
  if (!campaign) return {};
  // This is what the getCurrent methods and trackImpression find later. There is one place for
  // each kind, so the next answer of the same kind takes it over.
  _currentByType[int(campaign->Kind)] = campaign->Name;
  return ProvidedCampaign(*campaign);
}

// Asks as ProvideCampaignFor does, but counts no visit and leaves the current campaign as it is.
// It is true when the named campaign would win the spot: one that fits but stands behind another
// that fits gives false.
JavaValue StandIn::IsCampaignAvailable(const JavaArguments& arguments) {
  Rebase();
  const PlanCampaign* campaign = Answer(Text(arguments, 1), ObjectJson(Text(arguments, 2)));
  return campaign && campaign->Name == Text(arguments, 0);
}

JavaValue StandIn::GetCurrentCampaign(const JavaArguments& arguments) {
  return GetCurrentUntypedCampaign(Int(arguments, 0));
}

JavaValue StandIn::GetCurrentUntypedCampaign(int type) {
  const PlanCampaign* campaign = Current(type);
  if (!campaign) return {};
  // A product outside its dates is not given, as a server leaves it out.
  PlanCampaign dated = *campaign;
  const DateTime now = Time::UtcNow();
  // Works on the copy, so a product whose dates come later is still in the plan when they do.
  std::erase_if(dated.Products, [now](const PlanProduct& product) { return !product.RunsAt(now); });
  return CampaignObject(dated);
}

JavaValue StandIn::SetGameMaxLevel(const JavaArguments& arguments) {
  // The highest level told: an event mode's track tells its own, lower one.
  const int level = std::max(Int(arguments, 0), 0);
  // With 12 known, a report of 9 changes nothing and writes no file. A negative level counts as 0.
  if (level <= _state.MaxLevel) return {};
  _state.MaxLevel = level;
  Save();
  // A higher level can bring an offer into its range of levels or take it out.
  if (_featuresFetched) ReportOffers();
  return {};
}

// The name and the spot are the second and third arguments; the first is not read. A name that the
// plan does not have gives null.
JavaValue StandIn::GetLastImpression(const JavaArguments& arguments) {
  const std::string name = Text(arguments, 1);
  for (const PlanCampaign& campaign : _plan.Campaigns) {
    if (campaign.Name == name) return ImpressionObject(campaign, _state, Text(arguments, 2));
  }
  return {};
}

// Looks among the active offers alone, so completing the same offer twice has no second effect:
// after the first time it is no longer active.
JavaValue StandIn::CompleteOffer(const JavaArguments& arguments) {
  const std::string name = Text(arguments, 0);
  const auto offers = ActiveOffers();
  const auto offer = std::ranges::find_if(offers, [&name](const PlanOffer* each) { return each->Name == name; });
  if (offer == offers.end()) return {};
  // The offer found stays valid past this, since its pointer reaches into the plan and not into
  // this list.
  _state.CompletedOffers.push_back(name);
  // A completed offer is bought: it is never offered again.
  Save(true);
  if (const auto callback = _callbacks.find("setLtoCompleteCallback"); callback != _callbacks.end())
    Deliver(callback->second, "onComplete", {OfferJson(**offer).dump()});
  // The set of active offers has just shrunk, so the update callback is told after the completion
  // callback.
  ReportOffers();
  return {};
}

// A refused address is logged, and the call still returns normally to the game.
JavaValue StandIn::OpenCampaignDestination(const JavaArguments& arguments) {
  const std::string url = Text(arguments, 0);
  if (IsOpenable(url)) {
    _host.OpenUrl(url);
  } else {
    Log::Warning(fmt::format("A campaign's destination is not opened: {}", url));
  }
  return {};
}

// Serves trackImpression, trackParentCampaignImpression and trackAdsImpression, which all pass the
// kind as their first argument.
JavaValue StandIn::TrackImpression(const JavaArguments& arguments) {
  CountImpression(Int(arguments, 0));
  return {};
}

// Keeps one callback for a campaign name, and a second subscription replaces the first. Nothing is
// sent now; the callback hears when a document with that campaign is next taken into use.
JavaValue StandIn::SubscribeCampaignUpdates(const JavaArguments& arguments) {
  _campaignUpdates[Text(arguments, 0)] = Object(arguments, 1);
  return {};
}

JavaValue StandIn::UnsubscribeCampaignUpdates(const JavaArguments& arguments) {
  _campaignUpdates.erase(Text(arguments, 0));
  return {};
}

// Built once, at the first call. The transparent std::less<> lets Call search by string_view
// without making a string. A name bound to nothing is accepted and gives an empty value, while a
// name without a row makes Call throw, so a new method needs its row here.
const std::map<std::string, StandIn::Method, std::less<>>& StandIn::Methods() {
  const auto nothing = [](StandIn&, const JavaArguments&) { return JavaValue(); };
  static const std::map<std::string, Method, std::less<>> methods{
      {"init", [](StandIn& self, const JavaArguments& args) { return self.Init(args); }},
      {"setup", nothing},
      {"reset", nothing},
      {"update", nothing},
      {"resetAndForceUpdate", nothing},
      {"tweakAnalyticsConfig", nothing},
      {"resetAnalyticsConfig", nothing},
      {"tweakCurrentLocale", nothing},
      {"setMediaSource", nothing},
      {"setGameMode", nothing},
      {"setGameLevel", nothing},
      {"setGameMaxLevel", [](StandIn& self, const JavaArguments& args) { return self.SetGameMaxLevel(args); }},
      {"setUserEmail", nothing},
      {"completeOffer", [](StandIn& self, const JavaArguments& args) { return self.CompleteOffer(args); }},
      {"openCampaignDestination",
       [](StandIn& self, const JavaArguments& args) { return self.OpenCampaignDestination(args); }},
      {"subscribeCampaignUpdates",
       [](StandIn& self, const JavaArguments& args) { return self.SubscribeCampaignUpdates(args); }},
      {"unsubscribeCampaignUpdates",
       [](StandIn& self, const JavaArguments& args) { return self.UnsubscribeCampaignUpdates(args); }},
      {"trackCustomEvent", nothing},
      {"trackImpression", [](StandIn& self, const JavaArguments& args) { return self.TrackImpression(args); }},
      {"trackParentCampaignImpression",
       [](StandIn& self, const JavaArguments& args) { return self.TrackImpression(args); }},
      {"trackProductsImpression", nothing},
      {"trackAdsImpression", [](StandIn& self, const JavaArguments& args) { return self.TrackImpression(args); }},
      {"trackImpressionFail", nothing},
      {"trackClick", nothing},
      {"trackAdsClick", nothing},
      {"trackProductClick", nothing},
      {"trackAdsProductClick", nothing},
      {"trackIncomeTransaction", nothing},
      {"trackExpenseTransaction", nothing},
      {"trackRewardGranted", nothing},
      {"trackFreeBonusGranted", nothing},
      {"trackOrdinaryProductUsed", nothing},
      {"getEnvironment",
       [](StandIn& self, const JavaArguments&) {
         return Result(EnumConstant(std::string(EnvironmentClass), self._environment));
       }},
      {"setEnvironment",
       [](StandIn& self, const JavaArguments& args) {
         // Reads the constant back through its toString, so an object from EnumerationClass fits.
         // A null keeps the earlier value.
         if (const JavaObject constant = Object(args, 0))
           self._environment = constant->Call("toString").As<std::string>();
         return JavaValue();
       }},
      {"getAuthorizationStatus",
       [](StandIn& self, const JavaArguments&) {
         return Result(EnumConstant(std::string(AuthorizationStatusClass), self._authorizationStatus));
       }},
      {"setAuthorizationStatus",
       [](StandIn& self, const JavaArguments& args) {
         if (const JavaObject constant = Object(args, 0))
           self._authorizationStatus = constant->Call("toString").As<std::string>();
         return JavaValue();
       }},
      {"isLoggingEnabled", [](StandIn& self, const JavaArguments&) { return Result(self._loggingEnabled); }},
      {"setLoggingEnabled",
       [](StandIn& self, const JavaArguments& args) {
         self._loggingEnabled = Argument(args, 0).As<bool>();
         return JavaValue();
       }},
      {"getReferrerId", [](StandIn& self, const JavaArguments&) { return Result(self._referrerId); }},
      {"setReferrerId",
       [](StandIn& self, const JavaArguments& args) {
         self._referrerId = Text(args, 0);
         return JavaValue();
       }},
      {"getAdjustId", [](StandIn& self, const JavaArguments&) { return Result(self._adjustId); }},
      {"setAdjustId",
       [](StandIn& self, const JavaArguments& args) {
         self._adjustId = Text(args, 0);
         return JavaValue();
       }},
      {"isPortraitOrientation", [](StandIn&, const JavaArguments&) { return Result(true); }},
      {"getClientId", [](StandIn& self, const JavaArguments&) { return Result(self._state.ClientId); }},
      {"getSessionNumber", [](StandIn& self, const JavaArguments&) { return Result(int64_t(self._state.Sessions)); }},
      {"isInitialized", [](StandIn& self, const JavaArguments&) { return Result(self._initialized); }},
      {"getAllDefaultFeatures",
       [](StandIn& self, const JavaArguments&) { return Result(self._plan.Features.Default.dump()); }},
      {"getAllFeatures",
       [](StandIn& self, const JavaArguments&) {
         // The current features count as fetched once their delay has passed;
         // getAllDefaultFeatures answers from the start.
         return Result(self._featuresFetched ? self._plan.Features.Current.dump() : std::string("{}"));
       }},
      {"getActiveLtoOffers",
       [](StandIn& self, const JavaArguments&) {
         return Result(self._featuresFetched ? OffersJson(self.ActiveOffers()) : std::string("[]"));
       }},
      {"getContextSyncTime",
       [](StandIn& self, const JavaArguments&) {
         // Null until the features arrive, as _syncMillis is set at that moment.
         return self._featuresFetched ? Result(SyncTimeObject(self._syncMillis)) : JavaValue();
       }},
      {"getLimits", [](StandIn& self, const JavaArguments&) { return Result(LimitsObject(self._plan.Limits)); }},
      {"provideCampaignFor", [](StandIn& self, const JavaArguments& args) { return self.ProvideCampaignFor(args); }},
      {"isCampaignAvailable", [](StandIn& self, const JavaArguments& args) { return self.IsCampaignAvailable(args); }},
      {"getLastImpression", [](StandIn& self, const JavaArguments& args) { return self.GetLastImpression(args); }},
      {"getContentList", [](StandIn&, const JavaArguments&) { return Result(std::string("[]")); }},
      {"getEarliestContent", nothing},
      {"getLatestContent", nothing},
      {"getCurrentSubscriptionCampaign",
       [](StandIn& self, const JavaArguments& args) { return self.GetCurrentCampaign(args); }},
      {"getCurrentExternalCampaign",
       [](StandIn& self, const JavaArguments& args) { return self.GetCurrentCampaign(args); }},
      {"getCurrentCrossPromoCampaign",
       [](StandIn& self, const JavaArguments& args) { return self.GetCurrentCampaign(args); }},
      {"getCurrentRewardedCampaign",
       [](StandIn& self, const JavaArguments& args) { return self.GetCurrentCampaign(args); }},
      {"getCurrentInAppCampaign",
       [](StandIn& self, const JavaArguments& args) { return self.GetCurrentCampaign(args); }},
      {"getCurrentBonusCampaign",
       [](StandIn& self, const JavaArguments& args) { return self.GetCurrentCampaign(args); }},
      {"getCurrentMixedCampaign",
       [](StandIn& self, const JavaArguments& args) { return self.GetCurrentCampaign(args); }},
      {"getCurrentInterstitialCampaign",
       [](StandIn& self, const JavaArguments&) {
         // The method's name fixes the kind, so no argument is read, unlike the getters above that
         // take it from the caller.
         return self.GetCurrentUntypedCampaign(int(CampaignKind::Interstitial));
       }},
      {"getCurrentNotificationCampaign",
       [](StandIn& self, const JavaArguments&) {
         return self.GetCurrentUntypedCampaign(int(CampaignKind::Notification));
       }},
      {"getCurrentBannerCampaign",
       [](StandIn& self, const JavaArguments&) { return self.GetCurrentUntypedCampaign(int(CampaignKind::Banner)); }},
  };
  return methods;
}

}  // namespace Kelvane::TovrikPlugin
