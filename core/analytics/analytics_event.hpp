#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/fixed_text.hpp"
#include "engine/base/ordered_map.hpp"
#include "engine/describe/enum_info.hpp"

namespace Kelvane::Core {

using EventParameters = OrderedMap<std::string, std::string>;

/// A parameter's value: a text, a whole number, or an enumeration value by its description.
struct EventValue {
  EventValue(std::string text) : Text(std::move(text)) {}
  EventValue(std::string_view text) : Text(text) {}
  EventValue(const char* text) : Text(text) {}
  template <std::integral Number>
    requires(!std::is_same_v<Number, bool>)
  EventValue(Number number) : Text(std::to_string(number)) {}
  template <DescribedEnum E>
  EventValue(E value) : Text(DescriptionOf(value)) {}

  /// "on" or "off".
  static EventValue Switch(bool on) { return on ? "on" : "off"; }

  std::string Text;
};

/// Something that the player did, as it is reported. Event classes derive from `Event`.
class AnalyticsEvent {
 public:
  explicit AnalyticsEvent(std::string name) : _name(std::move(name)) {}
  virtual ~AnalyticsEvent() = default;

  const std::string& Name() const { return _name; }
  /// Sent at most once per install.
  virtual bool IsUnique() const { return false; }

  const EventParameters& GetParams() const { return _parameters; }
  void AddParam(std::string_view name, EventValue value) { _parameters[std::string(name)] = std::move(value.Text); }
  /// A copy that still names this event's class, with `extra` added to its parameters.
  AnalyticsEvent WithParams(const EventParameters& extra) const;
  /// "name (ClassName) with params:", then "Empty" or a "key: value" line per parameter.
  std::string ToString() const;

 private:
  std::string _name;
  EventParameters _parameters;
  /// Of the event this one was copied from; empty when it is itself.
  std::string _className;
};

/// An event that is sent, recorded and excluded as "<name>_<index>".
class AnalyticsEventWithIndex : public AnalyticsEvent {
 public:
  AnalyticsEventWithIndex(const std::string& name, int index)
      : AnalyticsEvent(name + "_" + std::to_string(index)), Index(index) {}

  const int Index;
};

/// An event class as the tools list it. Installers bind one for each class.
struct EventSchema {
  std::string_view Name;
  std::vector<std::string_view> Parameters;
};

/// An event's wire name and parameter keys, said once: `using BuyEvent = Event<"buy", "source", "id">;`. Derive from it
/// to give the parameters their types.
template <FixedText WireName, FixedText... Keys>
class Event : public AnalyticsEvent {
  template <FixedText>
  using ValueFor = EventValue;

 public:
  explicit Event(ValueFor<Keys>... values) : AnalyticsEvent(std::string(WireName)) {
    (AddParam(Keys, std::move(values)), ...);
  }

  static EventSchema Schema() { return {WireName, {Keys...}}; }
};

/// An event named after what it is about: the tag "wildwest" and the mark "level_open" give "wildwest_level_open".
/// The tag comes first among the constructor's values.
template <FixedText Mark, FixedText... Keys>
class TaggedEvent : public AnalyticsEvent {
  template <FixedText>
  using ValueFor = EventValue;

 public:
  TaggedEvent(const std::string& tag, ValueFor<Keys>... values)
      : AnalyticsEvent(tag + "_" + std::string(Mark)), Tag(tag) {
    (AddParam(Keys, std::move(values)), ...);
  }

  /// Listed by its mark.
  static EventSchema Schema() { return {Mark, {Keys...}}; }

  const std::string Tag;
};

/// An event that is sent at most once per install.
template <FixedText WireName, FixedText... Keys>
class UniqueEvent : public Event<WireName, Keys...> {
 public:
  using Event<WireName, Keys...>::Event;
  bool IsUnique() const override { return true; }
};

/// For installers.
template <class... Events>
void BindEventSchemas(auto& container) {
  (container.BindValue(Events::Schema()), ...);
}

}  // namespace Kelvane::Core
