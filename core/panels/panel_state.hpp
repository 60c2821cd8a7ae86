/*
 * Names a panel's four states and sorts them by direction: a panel in transition already counts as
 * what it is becoming, so Hiding is grouped with Hide.
 */
#pragma once

#include "engine/describe/enum_info.hpp"

namespace Kelvane::Core {

enum class PanelState { Hide, Show, Hiding, Showing };

inline void DescribeEnum(Enum<PanelState>& values) {
  using enum PanelState;
  values.Add(Hide, "Hide").Add(Show, "Show").Add(Hiding, "Hiding").Add(Showing, "Showing");
}

constexpr bool IsShownOrShowing(PanelState state) { return state == PanelState::Show || state == PanelState::Showing; }
constexpr bool IsHiddenOrHiding(PanelState state) { return !IsShownOrShowing(state); }

}  // namespace Kelvane::Core
