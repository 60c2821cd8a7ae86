#pragma once

#include <optional>
#include <span>
#include <string>

#include "engine/async/task.hpp"
#include "engine/async/waits.hpp"
#include "engine/base/date_time.hpp"
#include "engine/base/format.hpp"
#include "engine/reactive/observable.hpp"

namespace Kelvane::Core {

/// Gives the player's language's text for a lower-case dotted key.
class ILocalizer {
 public:
  virtual ~ILocalizer() = default;

  virtual bool HasTranslate(const std::string& key) const = 0;
  /// The text with its "{0}" items filled. A missing key gives the tables' text for a missing translation.
  virtual std::string TranslateWith(const std::string& key, std::span<const FormatArgument> arguments) const = 0;
  /// "01:02:03" when short, and otherwise the two largest units: "1h 2m ".
  virtual std::string TranslateTime(TimeSpan time, bool isShort) const = 0;
  virtual Observable<> OnLocaleChanged() const = 0;
  /// The language of the texts: "en", "de".
  virtual std::string LanguageCode() const = 0;

  template <class... Arguments>
  std::string Translate(const std::string& key, const Arguments&... arguments) const {
    return TranslateWith(key, std::vector<FormatArgument>{FormatArgument(arguments)...});
  }

  /// The same, looked up in the next frame's update. A lookup that throws fails the task.
  template <class... Arguments>
  Task<std::string> TranslateAsync(std::string key, Arguments... arguments) const {
    co_await NextFrame();
    co_return Translate(key, arguments...);
  }

  /// What `Translate` gives, a missing key's text included; nothing when that text is empty or the lookup throws.
  template <class... Arguments>
  std::optional<std::string> TryTranslate(const std::string& key, const Arguments&... arguments) const {
    std::string text;
    try {
      text = Translate(key, arguments...);
    } catch (...) {
      return std::nullopt;
    }
    return text.empty() ? std::nullopt : std::optional(std::move(text));
  }

  /// The key's text, or the key itself when it has none, so that a ready text may stand in for a key.
  template <class... Arguments>
  std::string TextOrKey(const std::string& key, const Arguments&... arguments) const {
    std::string text = HasTranslate(key) ? Translate(key, arguments...) : "";
    return text.empty() ? key : text;
  }

  /// "2/5", starting again at every multiple of the target; "free" for a target of 0.
  std::string LocalizeRewardGoal(int value, int target) const {
    return target == 0 ? Translate("button.free.short") : FormatText("{0}/{1}", value % target, target);
  }
};

}  // namespace Kelvane::Core
