#pragma once

#include <span>
#include <string>

#include "core/localization/localizer.hpp"

namespace Kelvane::Core {

/// Fills a key's one figure after the key's first letter: "d3".
class LettersLocalizer final : public ILocalizer {
 public:
  bool HasTranslate(const std::string&) const override { return true; }
  std::string TranslateWith(const std::string& key, std::span<const FormatArgument> arguments) const override {
    return key.substr(0, 1) + *TryFormatText("{0}", arguments);
  }
  std::string TranslateTime(TimeSpan, bool) const override { return ""; }
  Observable<> OnLocaleChanged() const override { return {}; }
  std::string LanguageCode() const override { return "en"; }
};

}  // namespace Kelvane::Core
