/*
 * Holds the vocabulary that popups, their buttons and the controller share: the kinds, the results
 * and the interface for stepping aside.
 */
#pragma once

#include "engine/describe/type_fwd.hpp"

namespace Kelvane::Zovavod {

/// The kinds under which open popups are registered.
enum class PopupType {
  // The numbers are written out and have gaps, such as 8 to 10 and 17, so a kind added in between
  // does not shift the others.
  Pause = 0,
  Reward = 1,
  Win = 2,
  LoseWithRevive = 3,
  LoseAfterRevive = 4,
  LosePlayOn = 5,
  InAppSuccess = 6,
  LoaderPopup = 7,
  ColoredChest = 11,
  Alert = 12,
  Chest = 13,
  LocationTasks = 14,
  NewArea = 15,
  NoConnection = 16,
  NotEnoughStars = 18,
  AreaCompleted = 19,
  CompleteAllAreas = 20,
  Leaderboard = 21,
  EnterSpaceLeague = 22,
  ClaimRewards = 23,
  NewLocations = 24,
  SpaceRestart = 27,
  ClaimComebackRewards = 28,
  TleCompleted = 29,
  TleCompleteAllAreas = 30,
  ZovavodPassSuccess = 31,
  Collection = 32,
  PrepareToExchangeCardsPopup = 33,
  ExchangeCardsPopup = 34,
  ExchangeCardsInfoPopup = 35,
  ExchangeWildCardPopup = 36,
  ClaimWildCardPopup = 37,
  CollectionsIntro = 38,
};

template <class T>
struct PopupResult {
  // Without a value it is the enum's zero, which for LoseResult is Restart and for PauseResult
  // MainMenu.
  T Result{};
};

enum class WinResult { Continue };
enum class PauseResult { MainMenu, Continue, Restart };
enum class LoseResult { Restart, PlayOn, Revive, MainMenu, Close };
void DescribeEnum(Enum<WinResult>& values);
void DescribeEnum(Enum<PauseResult>& values);
void DescribeEnum(Enum<LoseResult>& values);

/// A popup that can step aside while another is over it, without closing.
class IZovavodPopup {
 public:
  virtual ~IZovavodPopup() = default;

  virtual void Restore() = 0;
  // It can come again while the popup is already hidden: the controller calls it on all popups
  // below each new one, so the lowest of three gets it twice.
  virtual void TemporaryHide() = 0;
};

}  // namespace Kelvane::Zovavod
