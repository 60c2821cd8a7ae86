#pragma once

#include <string>

namespace Kelvane::Zovavod {

/// One record of an areas page list. The list picks a record's cell by its kind; the modes tab finds records by id.
struct IBaseAreasPageItemData {
  virtual ~IBaseAreasPageItemData() = default;
  virtual std::string Id() const = 0;
};

/// A regular area of the areas tab.
struct AreasPageItemData final : IBaseAreasPageItemData {
  std::string Id() const override { return LocationId; }

  std::string LocationId;
  /// From 1, its place in the played list.
  int AreaNumber = 0;
  std::string AreaName;
  /// A sprite's address; empty keeps the cell's picture.
  std::string Preview;
  int TotalTasks = 0;
  int CompletedTasks = 0;
  bool IsLocked = false;
  bool IsFinished = false;
  bool IsNew = false;
};

/// The space league's header at the top of the areas tab.
struct AreasPageSpaceItemData final : IBaseAreasPageItemData {
  std::string Id() const override { return "space"; }
};

/// One event mode of the modes tab.
struct AreasPageEventItemData final : IBaseAreasPageItemData {
  std::string Id() const override { return EventId; }

  std::string EventId;
  std::string AreaName;
  /// A sprite's address: the mode's location empty or finished.
  std::string Preview;
  /// Not held, or behind a level or restore lock.
  bool IsLocked = false;
  bool IsCurrent = false;
  bool IsFinished = false;
  /// Above 0: the regular level from which the mode is offered.
  int UnlockLevel = 0;
  /// Above 0: the passed regular levels that a held mode waits for.
  int RestoreLevel = 0;
  /// Free levels left.
  int PreviewLevels = 0;
  bool HasPreviewLevels = false;
  bool IsGlowEffect = false;
  /// The lock's bubble is open.
  bool IsLockedTutorial = false;
  bool IsLimitedMode = false;
};

/// The offer of several modes together.
struct AreasPageEventSpecialOfferItemData final : IBaseAreasPageItemData {
  std::string Id() const override { return "event_special_offer"; }
};

/// Leads back to the regular game while a mode is current.
struct AreasPageBackToDefaultItemData final : IBaseAreasPageItemData {
  std::string Id() const override { return "back_to_default_mode"; }
};

/// Names the regular game as the current one.
struct AreasPageCurrentDefaultItemData final : IBaseAreasPageItemData {
  std::string Id() const override { return "default_mode"; }
};

}  // namespace Kelvane::Zovavod
