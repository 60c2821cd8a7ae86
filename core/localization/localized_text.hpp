#pragma once

#include <string>

#include "engine/scene/component.hpp"

namespace Kelvane::Core {

class ILocalizer;

/// Keeps its node's label in the player's language. Templates say `"key": "..."`.
class LocalizedText final : public Component {
 public:
  static void Describe(Type<LocalizedText>& type);
  void Construct(ILocalizer& localizer);
  const std::string& Key() const { return _key; }

 private:
  std::string _key;
  Disposable _localeChanges;
};

}  // namespace Kelvane::Core
