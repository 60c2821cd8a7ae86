#include "tools/driver/random_player.hpp"

#include <array>
#include <map>
#include <set>

#include "core/wallet/wallet.hpp"
#include "engine/di/container.hpp"
#include "engine/input/input.hpp"
#include "engine/scene/world.hpp"
#include "engine/ui/inspection.hpp"
#include "game/core_game/movement/collision_detector.hpp"
#include "game/core_game/movement/free_animals.hpp"
#include "game/core_game/rules/level_stack.hpp"
#include "game/data/current/locations_config_provider.hpp"
#include "game/data/events/time_limited_events_currency.hpp"
#include "game/data/events/time_limited_events_progress.hpp"
#include "game/data/levels/level_info.hpp"
#include "game/data/meta/locations_source.hpp"
#include "game/data/meta/meta_config.hpp"
#include "game/data/meta/meta_currency.hpp"
#include "game/data/meta/meta_progress.hpp"
#include "game/data/rewards/currency_type.hpp"
#include "tools/driver/level_player.hpp"
#include "tools/driver/live_level.hpp"
#include "tools/driver/session.hpp"

namespace Kelvane::Tools {

using namespace Zovavod;

namespace {

constexpr int InputsBetweenWayChecks = 200;
constexpr size_t RememberedInputs = 12;

std::vector<Inspection::Widget> Controls() {
  std::vector<Inspection::Widget> controls = Inspection::Widgets();
  std::erase_if(controls, [](const Inspection::Widget& widget) { return !widget.Tappable; });
  return controls;
}

Movables Pieces() {
  const auto level = LiveLevel::Find();
  Movables pieces = level ? level->Info().Movables : Movables();
  std::erase_if(pieces, [](const auto& movable) { return !IsSwipeable(movable->PropType); });
  return pieces;
}

/// It takes swipes, and something on it is waiting for one.
bool IsLevelPlayable() {
  const auto level = LiveLevel::Find();
  const Movables pieces = Pieces();
  const auto isIdle = [](const auto& piece) { return piece->State() == ElementState::Idle; };
  return level && level->TakesSwipes() && !pieces.empty() && std::ranges::all_of(pieces, isIdle);
}

template <class T>
T* FindInApp() {
  const auto& scenes = World::Current().Scenes();
  return scenes.empty() || !scenes.front()->GetContainer() ? nullptr : scenes.front()->GetContainer()->TryResolve<T>();
}

/// What the player's bought tasks cost, by the farm's own list; none before the list is read.
/// The mode whose stars are counted: "" for the farm's, else the current event mode's.
std::string CurrentMode() {
  const auto* events = FindInApp<TimeLimitedEventsProgress>();
  return events ? events->CurrentEvent.Value() : std::string();
}

/// The stars held, and those spent on the tasks bought, of the farm or of the current mode.
std::optional<std::pair<int, int>> StarsHeldAndSpent(const std::string& mode) {
  const auto* locations = FindInApp<LocationsConfigProvider>();
  const LocationsSource* source = !locations     ? nullptr
                                  : mode.empty() ? locations->LocationsSource()
                                                 : locations->EventsLocationsSource();
  if (!source) return std::nullopt;
  int spent = 0;
  if (mode.empty()) {
    const auto* progress = FindInApp<MetaProgress>();
    const auto* stars = FindInApp<MetaCurrency>();
    if (!progress || !stars) return std::nullopt;
    for (const LocationSetup& area : source->Locations) {
      const bool finished = progress->IsLocationFinished(area.Id);
      for (const TaskSetup& task : area.Tasks)
        if (finished || (area.Id == progress->CurrentLocation.Id && progress->CurrentLocation.IsTaskCompleted(task.Id)))
          spent += task.CostInStars.Stars();
    }
    return std::pair(stars->StarsAmount().Value(), spent);
  }
  auto* events = FindInApp<TimeLimitedEventsProgress>();
  auto* stars = FindInApp<TimeLimitedEventsCurrency>();
  if (!events || !stars || !events->HasEventProgress(mode)) return std::nullopt;
  const LocationProgressModel& location = events->GetEventProgress(mode).CurrentLocation;
  for (const LocationSetup& area : source->Locations) {
    if (area.Id != mode) continue;
    for (const TaskSetup& task : area.Tasks)
      if (location.IsTaskCompleted(task.Id)) spent += task.CostInStars.Stars();
  }
  return std::pair(stars->StarsAmount().Value(), spent);
}

/// The farm's screen takes taps: its pages lead to a level.
bool IsFarmReady() {
  return std::ranges::any_of(Controls(), [](const Inspection::Widget& control) {
    return control.Path.starts_with("Meta/Canvas/MainScreen/");
  });
}

bool HasUnpairedAnimal(const LiveLevel& level) {
  const Movables stacked = level.Get<LevelStack>().AnimalsWithPending();
  std::set<std::shared_ptr<Movable>> movables(stacked.begin(), stacked.end());
  movables.insert(level.Info().Movables.begin(), level.Info().Movables.end());
  std::map<std::pair<int, int>, int> counts;
  for (const auto& movable : movables) {
    if (IsAnimal(*movable)) ++counts[{movable->VariantType, static_cast<int>(movable->SkinName)}];
  }
  return std::ranges::any_of(counts, [](const auto& kind) { return kind.second % 2 != 0; });
}

}  // namespace

bool ErrorsOfInputs::IsAnswerToInput(std::string_view error) const {
  // What the game says of an offline start: the remote settings and the consent's update both wait for the network.
  constexpr std::array<std::string_view, 2> OfflineStart{
      "[Tovrik.RemoteConfig]: Won't wait for config fetch because there is no internet connection - use default config",
      "Consent Information Updated with error: No network connection"};
  return _offlineSinceStart &&
         std::ranges::any_of(OfflineStart, [&](std::string_view text) { return error.find(text) != error.npos; });
}

RandomPlayer::Tally RandomPlayer::Play(int inputs) {
  // The debug menu has buttons that throw on purpose.
  _session.Options().HasDebugTools = false;
  JumpToLevel();
  for (_inputs = 1; _inputs <= inputs; ++_inputs) {
    MakeInput();
    _session.RunFrames(_random.Chance(0.025f) ? _random.Range(30, 180) : _random.Range(0, 8));
    if (Host::Current().IsQuitRequested()) RestartApp();
    CountOutcome();
    CheckInvariants();
    CheckStars();
    if (_inputs % InputsBetweenWayChecks == 0) FindWayToLevel();
  }
  return _tally;
}

void RandomPlayer::MakeInput() {
  struct Choice {
    /// In a thousand, while a level is being played and at other times.
    int InLevel, Elsewhere;
    std::string (RandomPlayer::*Make)();
  };
  static constexpr Choice Choices[] = {
      {310, 60, &RandomPlayer::SwipePiece},       {500, 0, &RandomPlayer::SwipeFreePiece},
      {30, 40, &RandomPlayer::SwipeAnywhere},     {60, 440, &RandomPlayer::TapControl},
      {20, 200, &RandomPlayer::DoubleTapControl}, {40, 120, &RandomPlayer::TapAnywhere},
      {10, 70, &RandomPlayer::PressBack},         {12, 35, &RandomPlayer::LeaveAndReturn},
      {10, 25, &RandomPlayer::SwitchNetwork},     {5, 7, &RandomPlayer::RestartApp},
      {3, 3, &RandomPlayer::JumpToLevel},
  };
  const bool inLevel = LiveLevel::CurrentState() == PlayState::Playing;
  int roll = _random.Range(0, 1000);
  const Choice* choice = Choices;
  while ((roll -= inLevel ? choice->InLevel : choice->Elsewhere) >= 0) ++choice;

  _recent.push_back((this->*choice->Make)());
  if (_recent.size() > RememberedInputs) _recent.pop_front();
}

std::string RandomPlayer::SwipePiece() {
  const Movables pieces = Pieces();
  if (pieces.empty()) return SwipeAnywhere();
  const std::shared_ptr<Movable> piece = _random.Pick(pieces);
  return Swipe(*piece, _random.Chance(0.3f) ? GetOpposite(piece->Direction) : piece->Direction);
}

std::string RandomPlayer::SwipeFreePiece() {
  const LiveLevel level = LiveLevel::Find().value();
  const auto& detector = level.Get<CollisionDetector>();
  const Movables free = GetFreeAnimals(level.Info().Movables, detector);
  if (free.empty()) return SwipePiece();
  auto piece = FindFirst(free, [&](const auto& animal) { return level.Get<ILevelStack>().CheckIfCanMerge(*animal); });
  if (!piece) piece = _random.Pick(free);
  return Swipe(*piece, FindFreeWay(*piece, detector).value());
}

std::string RandomPlayer::Swipe(const Movable& piece, Direction direction) {
  LevelPlayer(_session).Swipe(piece, direction);
  return fmt::format("move {} {}", piece.Id, NameOf(direction));
}

std::string RandomPlayer::SwipeAnywhere() {
  const Vec2 from = AnyPoint();
  _session.Swipe(from, AnyPoint());
  return "swipe anywhere";
}

std::string RandomPlayer::TapControl() {
  const std::vector<Inspection::Widget> controls = Controls();
  if (controls.empty()) return TapAnywhere();
  const Inspection::Widget& control = _random.Pick(controls);
  _session.Tap(control.Bounds.Center());
  return "tap " + control.Path;
}

std::string RandomPlayer::DoubleTapControl() {
  const std::string first = TapControl();
  _session.Tap(Input::PointerPosition());
  return first + " twice";
}

std::string RandomPlayer::TapAnywhere() {
  _session.Tap(AnyPoint());
  return "tap anywhere";
}

std::string RandomPlayer::PressBack() {
  _session.PressKey(std::string(Input::BackKey));
  return "key escape";
}

std::string RandomPlayer::LeaveAndReturn() {
  Host::Current().SetFocused(false);
  _session.RunFrames(_random.Range(0, 20));
  Host::Current().SetFocused(true);
  return "focus off and on";
}

std::string RandomPlayer::SwitchNetwork() {
  Host::Current().SetNetworkReachable(!Host::Current().IsNetworkReachable());
  _expectedErrors.NetworkSwitched(Host::Current().IsNetworkReachable());
  return "switch network";
}

std::string RandomPlayer::RestartApp() {
  ++_tally.Restarts;
  _farmShownSinceStart = false;
  _session.Quit();
  _session.RunFrames(_random.Range(1, 30));
  _expectedErrors.Started(Host::Current().IsNetworkReachable());
  return "restart";
}

std::string RandomPlayer::JumpToLevel() {
  // Half of the time among the first levels, where each mechanic and booster is taught. Always within the campaign:
  // past it the farm leads into the space league, where a player stays and no task is bought.
  const int level = _random.Range(1, _random.Chance(0.5f) ? 61 : 301);
  _session.Quit();
  _session.Options().Level = level;
  _session.RunSeconds(1);
  _expectedErrors.Started(Host::Current().IsNetworkReachable());
  auto& wallet = World::Current().Scenes().front()->GetContainer()->Resolve<Core::Wallet>();
  for (int booster = 0; booster <= static_cast<int>(CurrencyType::TimerClock); ++booster) {
    wallet.Set(static_cast<CurrencyType>(booster), _random.Range(0, 12), "debug");
  }
  // Another player, whose stars are counted afresh once the start has paid what it pays.
  _session.RunSeconds(2);
  _starsTotal.reset();
  _starsOwed = 0;
  _wasPlaying = false;
  _wasInLevel = false;
  _farmShownSinceStart = false;
  return fmt::format("restart --level {}", level);
}

void RandomPlayer::CountOutcome() {
  const PlayState state = LiveLevel::CurrentState();
  const bool isOver = state == PlayState::Won || state == PlayState::Lost;
  if (!std::exchange(_wasOver, isOver) && isOver) ++(state == PlayState::Won ? _tally.Wins : _tally.Losses);
  // A level pays its stars once, when it is won, which may show a moment later or be cut short by a quit; a level
  // entered may owe them until the next one is. A level restored with its last pair on the way to the stack may be
  // won before it is ever seen being played.
  const bool isPlaying = state == PlayState::Playing;
  const bool isEntered = state != PlayState::None;
  const bool hasStarted = !std::exchange(_wasPlaying, isPlaying) && isPlaying;
  if ((!std::exchange(_wasInLevel, isEntered) && isEntered) || hasStarted) {
    if (CurrentMode().empty()) {
      if (const auto* config = FindInApp<MetaConfig>()) _starsOwed = config->DefaultStarsAccrual;
    } else if (const auto* stars = FindInApp<TimeLimitedEventsCurrency>()) {
      _starsOwed = stars->EventConfig().IncreaseCurrencyCount;
    }
  }
}

void RandomPlayer::CheckStars() {
  // Each mode keeps stars of its own, so the books start again when the player changes mode.
  if (const std::string mode = CurrentMode(); mode != _starsMode) {
    _starsMode = mode;
    _starsTotal.reset();
  }
  // The farm's first screen after a start may recount its stars up to what its areas need, after a start in a mode too.
  if (_starsMode.empty() && !_farmShownSinceStart) {
    if (!IsFarmReady()) return;
    _farmShownSinceStart = true;
  }
  const auto purse = StarsHeldAndSpent(_starsMode);
  if (!purse) return;
  const auto [held, spent] = *purse;
  const int total = held + spent;
  if (_starsTotal) {
    if (spent < _starsSpent) Fail(fmt::format("bought tasks fell from {} stars' worth to {}", _starsSpent, spent));
    if (total < *_starsTotal) Fail(fmt::format("stars held and spent fell from {} to {}", *_starsTotal, total));
    if (total - *_starsTotal > _starsOwed)
      Fail(fmt::format("stars rose by {}, more than the level played since pays", total - *_starsTotal));
    _starsOwed -= total - *_starsTotal;
    if (spent > _starsSpent) ++_tally.Purchases;
  }
  _starsTotal = total;
  _starsSpent = spent;
}

void RandomPlayer::CheckInvariants() {
  _session.ForgetErrors([this](const std::string& error) { return _expectedErrors.IsAnswerToInput(error); });
  if (const auto errors = _session.Errors(); !errors.empty()) Fail("the game logged \"" + errors.front() + '"');
  const PlayState state = LiveLevel::CurrentState();
  const bool isOn = state == PlayState::Playing || state == PlayState::Paused;
  if (isOn && HasUnpairedAnimal(*LiveLevel::Find())) Fail("an animal has no partner");
}

void RandomPlayer::FindWayToLevel() {
  constexpr int Attempts = 40;
  // Longer than a shock lasts.
  constexpr float SecondsToSettle = 30;
  for (int attempt = 0; attempt < Attempts; ++attempt) {
    const auto takesSwipes = [] { return LiveLevel::Find() && LiveLevel::Find()->TakesSwipes(); };
    _session.RunUntil([&] { return IsLevelPlayable() || !takesSwipes(); }, SecondsToSettle);
    if (IsLevelPlayable() || IsFarmReady()) return;
    if (takesSwipes()) Fail("the level neither ends nor comes to rest");
    // As a player would: the back key closes the popup on top, and otherwise a control may lead on. Taps alone find
    // the way out of a popup full of controls, such as a set's nine card locks, only by luck.
    if (attempt % 2 == 0)
      PressBack();
    else
      TapControl();
    _session.RunSeconds(1);
    if (Host::Current().IsQuitRequested()) RestartApp();
  }
  Fail("no input leads back to a level or to the farm");
}

Vec2 RandomPlayer::AnyPoint() {
  const int x = _random.Range(0, Screen::Size().x);
  return Vec2(x, _random.Range(0, Screen::Size().y));
}

void RandomPlayer::Fail(std::string_view problem) const {
  const auto level = LiveLevel::Find();
  throw Error(fmt::format("After {} inputs, on level {}, {}. The last were: {}", _inputs,
                          level ? level->Info().LevelNumber : 0, problem, fmt::join(_recent, "; ")));
}

}  // namespace Kelvane::Tools
