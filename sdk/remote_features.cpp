/*
 * Sorts the members of two JSON objects into one map per type and answers lookups by name, trying
 * the current set before the default. Setup fills both sets in the one shared state and subscribes
 * to the platform's update event. Each such event enqueues Update on the scheduler, which reads
 * the current text again and raises OnFeaturesUpdated if it held any member. The Get methods build
 * on the TryGet ones and turn a miss into an ArgumentError.
 */
#include <map>

#include <nlohmann/json.hpp>

#include "engine/base/log.hpp"
#include "sdk/facade_detail.hpp"
#include "sdk/task_scheduler.hpp"
#include "sdk/tovrik_manager.hpp"

// The remote features: the platform's two JSON texts read into typed maps, the current before the default.

namespace Kelvane::Tovrik {
namespace {

struct FeatureSet {
  std::map<std::string, bool, std::less<>> Booleans;
  std::map<std::string, double, std::less<>> Numbers;
  std::map<std::string, std::string, std::less<>> Strings;

  void Clear() {
    Booleans.clear();
    Numbers.clear();
    Strings.clear();
  }

  /// Whether the text held an object with at least one member.
  bool Parse(const std::string& text) {
    // Cleared before any check, so a text that is empty or does not parse leaves an empty set, not
    // the former values.
    Clear();
    if (text.empty()) return false;
    // The ordered kind keeps nested members in the order of the text, which shows when Store dumps
    // an object to a string.
    nlohmann::ordered_json json;
    // Held rather than logged in the handler, so that the message with the text comes first and
    // one branch also serves valid JSON that is no object, such as [1].
    std::exception_ptr failure;
    try {
      json = nlohmann::ordered_json::parse(text);
    } catch (...) {
      failure = std::current_exception();
    }
    if (failure || !json.is_object()) {
      TovrikManager::LogError("Can't parse json with features to Dictionary<string, object>. See error below\n" + text);
      if (failure) Log::Exception(failure);
      return false;
    }
    for (const auto& [key, value] : json.items()) Store(key, value);
    // An empty object is no error: it logs nothing, yet counts as not parsed.
    return !json.empty();
  }

 private:
  // A name lives in one map at most, hence the three erasures before the type is chosen. Integers
  // go through double too, so those beyond 2^53 may be rounded: 9007199254740993 is kept as
  // 9007199254740992.
  void Store(const std::string& key, const nlohmann::ordered_json& value) {
    Booleans.erase(key);
    Numbers.erase(key);
    Strings.erase(key);
    if (value.is_boolean()) {
      Booleans[key] = value.get<bool>();
    } else if (value.is_number()) {
      Numbers[key] = value.get<double>();
    } else if (value.is_string()) {
      Strings[key] = value.get<std::string>();
    } else {
      // Arrays, objects and null stay reachable as compact JSON text: [1, 2] is read back by
      // TryGetString as "[1,2]", and null as "null".
      Strings[key] = value.dump();
    }
  }
};

struct FeaturesState {
  FeatureSet Default;
  FeatureSet Current;
  // Turns true at the first current text with a member and stays so through later failures; only
  // ResetFeatures lowers it.
  bool IsCurrentFeaturesParsed = false;
  TaskScheduler* Scheduler = nullptr;
  Disposable Updates;
  SdkEvent<> OnFeaturesUpdated;
};

FeaturesState& State() {
  static FeaturesState state;
  return state;
}

// Both maps are of one type, so a current value of another type does not hide the default: with
// "on" as current and true as default, TryGetBool gives true and TryGetString gives "on". A miss
// overwrites `value` with an empty one.
template <class Value>
bool Find(const std::map<std::string, Value, std::less<>>& current,
          const std::map<std::string, Value, std::less<>>& fallback, const std::string& name, Value& value) {
  for (const auto* map : {&current, &fallback}) {
    if (const auto found = map->find(name); found != map->end()) {
      value = found->second;
      return true;
    }
  }
  value = Value();
  return false;
}

void Update() {
  FeaturesState& state = State();
  TovrikPlatformAPI* platform = TovrikManager::Platform();
  if (!platform || !state.Current.Parse(platform->CurrentFeatures())) return;
  // Set before the raise, so that listeners already see the flag and the new values.
  state.IsCurrentFeaturesParsed = true;
  state.OnFeaturesUpdated.Raise();
}

}  // namespace

void Detail::ResetFeatures() {
  FeaturesState& state = State();
  // The subscription goes first, so that no further platform event enqueues an Update. Listeners
  // of OnFeaturesUpdated are kept.
  state.Updates.Dispose();
  state.Default.Clear();
  state.Current.Clear();
  state.IsCurrentFeaturesParsed = false;
  state.Scheduler = nullptr;
}

void TovrikManager::Features::Setup(TaskScheduler& scheduler) {
  FeaturesState& state = State();
  TovrikPlatformAPI& platform = Detail::Guarded("Features.Setup");
  state.Scheduler = &scheduler;
  state.Default.Parse(platform.DefaultFeatures());
  // The first read sets the flag without raising OnFeaturesUpdated; whoever subscribes later
  // checks IsCurrentFeaturesParsed.
  if (state.Current.Parse(platform.CurrentFeatures())) state.IsCurrentFeaturesParsed = true;
  // A raise runs on the raising thread, so the listener only enqueues and leaves the parsing to
  // the scheduler. It holds the scheduler by reference, which must therefore outlive the
  // subscription.
  state.Updates =
      platform.OnFeaturesUpdated.Subscribe([&scheduler] { scheduler.Enqueue(Update, "[OnFeaturesUpdated]"); });
}

bool TovrikManager::Features::TryGetBool(const std::string& featureName, bool& value) {
  Detail::Guarded("TryGetBool");
  return Find(State().Current.Booleans, State().Default.Booleans, featureName, value);
}

bool TovrikManager::Features::TryGetDouble(const std::string& featureName, double& value) {
  Detail::Guarded("TryGetDouble");
  return Find(State().Current.Numbers, State().Default.Numbers, featureName, value);
}

bool TovrikManager::Features::TryGetLong(const std::string& featureName, int64_t& value) {
  Detail::Guarded("TryGetLong");
  double number = 0;
  value = 0;
  if (!Find(State().Current.Numbers, State().Default.Numbers, featureName, number)) return false;
  // Truncated toward zero; a number beyond the 64-bit range, which has no truncation, is held at its nearer end.
  constexpr double Limit = 9223372036854775808.0;
  // Limit is 2^63, one more than INT64_MAX, so it is already out of range, while -2^63 still fits;
  // hence >= above and < below. Casting an out-of-range double is undefined. 2.9 gives 2, -2.9
  // gives -2 and 1e19 gives INT64_MAX.
  value = number >= Limit ? INT64_MAX : number < -Limit ? INT64_MIN : static_cast<int64_t>(number);
  return true;
}

bool TovrikManager::Features::TryGetString(const std::string& featureName, std::string& value) {
  Detail::Guarded("TryGetString");
  return Find(State().Current.Strings, State().Default.Strings, featureName, value);
}

bool TovrikManager::Features::GetBool(const std::string& featureName) {
  Detail::Guarded("GetBool");
  bool value = false;
  if (!TryGetBool(featureName, value)) throw ArgumentError("Can't find Boolean feature " + featureName);
  return value;
}

int64_t TovrikManager::Features::GetLong(const std::string& featureName) {
  Detail::Guarded("GetLong");
  int64_t value = 0;
  if (!TryGetLong(featureName, value)) throw ArgumentError("Can't find Int64 feature " + featureName);
  return value;
}

double TovrikManager::Features::GetDouble(const std::string& featureName) {
  Detail::Guarded("GetDouble");
  double value = 0;
  if (!TryGetDouble(featureName, value)) throw ArgumentError("Can't find Double feature " + featureName);
  return value;
}

std::string TovrikManager::Features::GetString(const std::string& featureName) {
  Detail::Guarded("GetString");
  std::string value;
  if (!TryGetString(featureName, value)) throw ArgumentError("Can't find String feature " + featureName);
  return value;
}

// The reference stays good across ResetFeatures, since the state is static and its event is never
// replaced.
SdkEvent<>& TovrikManager::Features::OnFeaturesUpdated() { return State().OnFeaturesUpdated; }
bool TovrikManager::Features::IsCurrentFeaturesParsed() { return State().IsCurrentFeaturesParsed; }

}  // namespace Kelvane::Tovrik
