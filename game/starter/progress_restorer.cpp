/*
 * Settles, once the saved sections are loaded, how many levels the player counts as having passed,
 * and raises the saved count when another source proposes more. Initialize gathers four proposals
 * (the save itself, the configured list, the farm's stars and a pending link), takes the highest
 * and hands it to TrySavePassedLevels, which alone writes the result and does nothing to the save
 * unless the count grows. A source with nothing to offer proposes 0, so it cannot win over real
 * progress. The helpers at the top read the hexadecimal secrets and the query inside a decrypted
 * link.
 */
#include "game/starter/progress_restorer.hpp"

#include <algorithm>
#include <array>

#include "core/analytics/analytics_service.hpp"
#include "core/campaigns/tovrik_campaigns.hpp"
#include "core/common/user_info.hpp"
#include "core/levels/level_provider_service.hpp"
#include "core/marketing/tovrik_config.hpp"
#include "core/profile/common_profile.hpp"
#include "core/profile/levels_info.hpp"
#include "core/profile/profile_section.hpp"
#include "core/wallet/wallet.hpp"
#include "engine/base/strings.hpp"
#include "game/data/boosters/paid_counter_type.hpp"
#include "game/data/current/locations_config_provider.hpp"
#include "game/data/launch/launch_source_helper.hpp"
#include "game/data/levels/player_progress.hpp"
#include "game/data/meta/locations_source.hpp"
#include "game/data/meta/meta_currency.hpp"
#include "game/data/meta/meta_progress.hpp"

namespace Kelvane::Zovavod {
namespace {

/// The session's start spot carries it, true when this start put levels back.
constexpr std::string_view ProgressReturnedParam = "progress_returned";

// Takes two digits per byte, in either case: "0aFF" gives the bytes 10 and 255. Empty text gives
// an empty list, not nullopt; an odd length or a foreign character rejects the whole text.
std::optional<Crypto::Bytes> FromHex(std::string_view text) {
  if (text.size() % 2 != 0) return std::nullopt;
  Crypto::Bytes bytes;
  for (size_t index = 0; index < text.size(); index += 2) {
    uint8_t byte = 0;
    const auto [end, error] = std::from_chars(text.data() + index, text.data() + index + 2, byte, 16);
    // The end has to be checked as well as the error, because from_chars stops at the first
    // character that is no digit and still succeeds: "1g" would otherwise pass as 1.
    if (error != std::errc() || end != text.data() + index + 2) return std::nullopt;
    bytes.push_back(byte);
  }
  return bytes;
}

// Turns "a%20b+c" into "a b c". A percent sign followed by two characters that are not
// hexadecimal, as in "%zz", is copied as it stands.
std::string UrlDecode(std::string_view text) {
  std::string decoded;
  for (size_t index = 0; index < text.size(); ++index) {
    if (text[index] == '+') {
      decoded += ' ';
    } else if (const auto byte = text[index] == '%' ? FromHex(text.substr(index + 1, 2)) : std::nullopt)
      decoded += static_cast<char>((*byte)[0]), index += 2;
    else
      decoded += text[index];
  }
  return decoded;
}

/// The value of the first pair of that name in a URL query.
std::optional<std::string> QueryValue(std::string_view query, std::string_view name) {
  // The query is split before anything is decoded, so that an encoded "&" or "=" inside a value
  // does not cut the pair in two.
  for (const std::string& pair : Strings::Split(query, '&')) {
    const size_t equals = pair.find('=');
    // Without an equals sign the position is npos and the whole pair is the name; its value is
    // then empty, which differs from the nullopt of a missing name.
    if (UrlDecode(std::string_view(pair).substr(0, equals)) != name) continue;
    return equals == std::string::npos ? "" : UrlDecode(std::string_view(pair).substr(equals + 1));
  }
  return std::nullopt;
}

}  // namespace

void RestoreItem::Describe(Type<RestoreItem>& type) {
  type.Field("id", &RestoreItem::ClientId);
  type.Field("lvl", &RestoreItem::Level).Range(0, Core::MostSavedCount);
}

void RestoreInfo::Describe(Type<RestoreInfo>& type) { type.Field("items", &RestoreInfo::Items); }

void RestorerConfig::Describe(Type<RestorerConfig>& type) {
  type.Bases<ConfigSection>();
  type.Field("RestoreInfo", &RestorerConfig::RestoreInfo).Remote("restore_by_level");
  type.Field("LevelProgressLinkPassword", &RestorerConfig::LevelProgressLinkPassword);
  type.Field("LevelProgressLinkSalt", &RestorerConfig::LevelProgressLinkSalt);
  type.Field("LevelProgressLinkIv", &RestorerConfig::LevelProgressLinkIv);
}

// A salt or IV that is not valid hexadecimal comes out as empty bytes, the same as one that is not
// set.
LinkSecrets RestorerConfig::GetLinkSecrets() const {
  return {.Password = LevelProgressLinkPassword,
          .Salt = FromHex(LevelProgressLinkSalt).value_or(Crypto::Bytes()),
          .Iv = FromHex(LevelProgressLinkIv).value_or(Crypto::Bytes())};
}

ProgressRestorer::ProgressRestorer(Core::UserInfo& userInfo, Core::CommonProfile& commonProfile,
                                   PlayerProgress& playerProgress, RestorerConfig& config, MetaProgress& metaProgress,
                                   MetaCurrency& metaCurrency, Core::LevelProviderService& levelProvider,
                                   LocationsConfigProvider& locationsConfig, LaunchSourceHelper& launchSourceHelper,
                                   Core::AnalyticsService& analytics, Core::Wallet& wallet,
                                   Core::TovrikCampaigns& campaigns, Core::TovrikConfig& tovrikConfig)
    : _userInfo(userInfo),
      _commonProfile(commonProfile),
      _playerProgress(playerProgress),
      _config(config),
      _metaProgress(metaProgress),
      _metaCurrency(metaCurrency),
      _levelProvider(levelProvider),
      _locationsConfig(locationsConfig),
      _launchSourceHelper(launchSourceHelper),
      _analytics(analytics),
      _wallet(wallet),
      _campaigns(campaigns),
      _tovrikConfig(tovrikConfig) {}

// Looks the track up with find, so that reading does not add an entry to the profile; a profile
// without levels and one without the common track both count as 0.
int ProgressRestorer::PassedLevels() const {
  if (!_commonProfile.LevelsInfo) return 0;
  const auto common = _commonProfile.LevelsInfo->find(Core::DefaultLevelsName::Common);
  return common == _commonProfile.LevelsInfo->end() ? 0 : common->second.PassedLevels.Value();
}

Task<> ProgressRestorer::Initialize() {
  co_await _commonProfile.WaitForSection();
  co_await _playerProgress.WaitForSection();
  co_await _metaProgress.WaitForSection();
  const std::string& userId = _userInfo.Id;
  const int passed = PassedLevels();
  // Stars come from purchases, offers, chests and gifts too, so the farm's estimate counts them as levels won. It
  // stands in only for a save that has lost its levels.
  const int byArea = passed == 0 ? GetLevelByLocation() : 0;
  // The order breaks ties, so the save stands first. With 40 passed and both the list and the link
  // proposing 55, the source is Config. A negative estimate from the farm cannot win, since the
  // save then proposes 0.
  const std::array<std::pair<RestoreSource, int>, 4> proposals{{
      {RestoreSource::None, passed},
      {RestoreSource::Config, GetLevelByClientId(_config.RestoreInfo, userId)},
      {RestoreSource::Area, byArea},
      {RestoreSource::Deeplink, GetLevelByDeepLink(userId)},
  }};
  // The first of the highest wins.
  const auto best = std::ranges::max_element(proposals, std::ranges::less(), &std::pair<RestoreSource, int>::second);
  // Called even when the save itself wins, because the campaign parameter has to be set on starts
  // that restore nothing too.
  TrySavePassedLevels(best->second, best->first);
  // Completed last, so whoever awaits Restored sees the count already written. If the start fails
  // after this point, Initialize runs again and finds the task complete, hence the Try form.
  _restored.TrySetResult();
}

// Matches the id without regard to case and takes the first entry, so a later duplicate has no
// effect.
int ProgressRestorer::GetLevelByClientId(const std::optional<RestoreInfo>& restoreInfo, std::string_view clientId) {
  if (!restoreInfo || !restoreInfo->Items) return 0;
  const auto item = std::ranges::find_if(*restoreInfo->Items, [clientId](const RestoreItem& item) {
    return Strings::EqualsIgnoringCase(item.ClientId, clientId);
  });
  return item == restoreInfo->Items->end() ? 0 : item->Level;
}

// Adds the stars spent to the stars held. What was spent is not stored here, so it is taken as the
// number of levels less the cost of every task still to buy, which holds as far as the tasks
// together cost one star per level.
int ProgressRestorer::GetLevelByLocation() const {
  const LocationProgressModel& current = _metaProgress.CurrentLocation;
  const LocationsSource* locations = _locationsConfig.LocationsSource();
  if (current.Id.empty() || !locations) return 0;
  int open = 0;
  for (const TaskSetup& task : _locationsConfig.GetMetaAllNonCompletedTasks().value_or(std::vector<TaskSetup>()))
    open += task.CostInStars.Stars();
  int ahead = 0;
  for (const LocationSetup& location : locations->Locations) {
    // The current location's unfinished tasks are already counted in open, and a finished location
    // has nothing left to buy.
    if (location.Id == current.Id || _metaProgress.IsLocationFinished(location.Id)) continue;
    for (const TaskSetup& task : location.Tasks) ahead += task.CostInStars.Stars();
  }
  const int levels = _levelProvider.GetLevelsCount(Core::DefaultLevelsName::Common);
  int stars = _metaCurrency.StarsAmount().Value();
  // A purchase that a kill cut short has its task saved as bought and its stars not yet taken; the farm takes them
  // when it starts, and until then they would count as the stars of one more level won.
  const UnsettledPurchase& unsettled = _metaProgress.Unsettled;
  _wallet.Currencies.KeepCounter(PaidCounterType::TaskPurchases);
  // The clamp keeps the deduction within what is held: with 3 stars and a cost of 5, 3 are taken
  // and 0 remain.
  const int paid = _wallet.Currencies.Get(PaidCounterType::TaskPurchases).Value();
  if (!unsettled.TaskId.empty() && current.IsTaskCompleted(unsettled.TaskId) && !unsettled.IsPaid(paid))
    stars -= std::clamp(unsettled.Cost.Stars(), 0, std::max(stars, 0));
  // With 100 levels, 5 stars held, 20 open and 60 ahead, the estimate is 25. Extra stars can push
  // the sum past the last level, so it is capped there.
  return std::min(levels, levels + stars - open - ahead);
}

int ProgressRestorer::GetLevelByDeepLink(std::string_view clientId) {
  // A reference, so that the exchange below empties the helper's own field. A link without the
  // command is left there untouched.
  std::string& link = _launchSourceHelper.LastDeepLinkParam;
  if (link.empty() || !Strings::ContainsIgnoringCase(link, LinkCommand)) return 0;
  const std::string payload = Strings::Replace(std::exchange(link, ""), LinkCommand, "");
  const std::string query = EncryptionUtils::DecryptString(payload, _config.GetLinkSecrets());
  if (query.empty()) return 0;
  // A level that is not a whole number, or too large for one, is no level.
  const int level = Strings::Parse<int>(QueryValue(query, "lv").value_or("")).value_or(0);
  // The link counts only for the player it names: "id=ab12&lv=30" gives 30 to the client "AB12"
  // and 0 to anyone else.
  const std::optional<std::string> id = QueryValue(query, "id");
  return id && Strings::EqualsIgnoringCase(*id, clientId) ? level : 0;
}

void ProgressRestorer::TrySavePassedLevels(int level, RestoreSource source) {
  const int passed = PassedLevels();
  // Campaigns of the session's start can tell a player whose progress support has just put back.
  const bool restores = level > passed;
  _campaigns.SetParam(_tovrikConfig.SessionStartedEvent, std::string(ProgressReturnedParam), restores);
  if (!restores) return;
  _analytics.LogEvent(ProgressRestoredEvent(passed, level, source));
  if (!_commonProfile.LevelsInfo) _commonProfile.LevelsInfo.emplace();
  Core::LevelsInfo& common = (*_commonProfile.LevelsInfo)[Core::DefaultLevelsName::Common];
  common.LevelAttempts.Set(1);
  // Both counters get the same value, since the restored levels count as passed and as completed
  // alike.
  common.PassedLevels.Set(level);
  common.CompletedLevelsCount.Set(level);
  // A level saved midway belongs to the old count, so it is dropped before both sections are
  // saved.
  _playerProgress.ClearSavedLevel();
  _commonProfile.Save();
  _playerProgress.Save();
}

}  // namespace Kelvane::Zovavod
