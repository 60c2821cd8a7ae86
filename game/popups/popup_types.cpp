/*
 * Pairs the values of the three result enums with their names, for use in described fields such as
 * the `_result` of BaseButtonForPopups. A new result needs its entry here too.
 */
#include "game/popups/popup_types.hpp"

#include "engine/describe/enum_info.hpp"

namespace Kelvane::Zovavod {

void DescribeEnum(Enum<WinResult>& values) { values.Add(WinResult::Continue, "Continue"); }

void DescribeEnum(Enum<PauseResult>& values) {
  using enum PauseResult;
  values.Add(MainMenu, "MainMenu").Add(Continue, "Continue").Add(Restart, "Restart");
}

void DescribeEnum(Enum<LoseResult>& values) {
  using enum LoseResult;
  values.Add(Restart, "Restart")
      .Add(PlayOn, "PlayOn")
      .Add(Revive, "Revive")
      .Add(MainMenu, "MainMenu")
      .Add(Close, "Close");
}

}  // namespace Kelvane::Zovavod
