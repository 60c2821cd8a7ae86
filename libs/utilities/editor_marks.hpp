#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "engine/base/color_text.hpp"
#include "engine/base/math.hpp"

// Marks for `FieldInfo::Mark` that the debug menu's editors honour.

namespace Kelvane::Utilities {

/// The editor offers only the enumeration's values that pass.
struct EnumCondition {
  template <class E>
  explicit EnumCondition(bool (*test)(E)) : Passes([test](int64_t number) { return test(E(number)); }) {}

  std::function<bool(int64_t)> Passes;
};

/// The label beside each entry of a list.
struct MembersName {
  std::string Label;
};

/// Drawn above the member, each in the order of the member's marks: a label, a blank or a rule.
struct GUIToolsDrawer {
  enum class Kind { Label, Space, Separator };
  enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };
  enum class Anchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
  };

  /// A label; a font size of 0 is the usual one.
  explicit GUIToolsDrawer(std::string label, FontStyle style = FontStyle::Normal, Anchor anchor = Anchor::MiddleLeft,
                          int fontSize = 0)
      : Type(Kind::Label), Text(std::move(label)), Style(style), Alignment(anchor), FontSize(fontSize) {}
  /// A blank so many units high.
  explicit GUIToolsDrawer(float space) : Type(Kind::Space), Height(space) {}
  /// A rule in a colour of the basic named ones, such as "red"; grey for a name that is none of them.
  static GUIToolsDrawer Separator(std::string_view knownColor) {
    GUIToolsDrawer rule(0.f);
    rule.Type = Kind::Separator;
    rule.Tint = NamedColor(knownColor).value_or(Color{0.5f, 0.5f, 0.5f});
    return rule;
  }

  Kind Type;
  std::string Text;
  FontStyle Style = FontStyle::Normal;
  Anchor Alignment = Anchor::MiddleLeft;
  int FontSize = 0;
  float Height = 0;
  Color Tint;
};

}  // namespace Kelvane::Utilities
