/*
 * Serves remote values from a map that a test fills, by way of one typed lookup behind the four
 * getters.
 */
#pragma once

#include <map>
#include <string>

#include "core/config/remote_config.hpp"
#include "engine/describe/value_type.hpp"
#include "engine/reactive/subject.hpp"

namespace Kelvane::Core {

class FakeRemoteConfig final : public IRemoteConfig {
 public:
  Observable<> OnFeaturesUpdated() const override { return Updated; }
  std::optional<bool> TryGetBool(const std::string& key) const override { return Find<bool>(key); }
  std::optional<int64_t> TryGetInteger(const std::string& key) const override { return Find<int64_t>(key); }
  std::optional<double> TryGetReal(const std::string& key) const override { return Find<double>(key); }
  std::optional<std::string> TryGetText(const std::string& key) const override { return Find<std::string>(key); }

  // A change here announces nothing; a test raises Updated itself once the values are in.
  std::map<std::string, Scalar> Values;
  Subject<> Updated;

 private:
  // Gives a value only if the key exists and holds exactly this type. There is no conversion: a
  // stored int64_t 2 is found by TryGetInteger, while TryGetReal gives nothing.
  template <class T>
  std::optional<T> Find(const std::string& key) const {
    const auto entry = Values.find(key);
    const T* value = entry == Values.end() ? nullptr : std::get_if<T>(&entry->second);
    return value ? std::optional(*value) : std::nullopt;
  }
};

}  // namespace Kelvane::Core
