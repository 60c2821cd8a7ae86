#pragma once

#include <set>
#include <string>

#include "engine/async/task.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/ref.hpp"

namespace Kelvane {
class Text;
}

namespace Kelvane::Core {

class ILocalizer;

/// Makes every label of one named group as large as the smallest of them settled on, so that a row of labels reads
/// as one.
class TextsGroupsElement final : public Component {
 public:
  static void Describe(Type<TextsGroupsElement>& type);
  void Construct(ILocalizer& localizer) { _localizer = &localizer; }

  Kelvane::Text* Text() const { return _text.Get(); }
  const std::string& GroupName() const { return _groupName; }
  /// The label's text when the group was last sized.
  const std::string& CachedText() const { return _cachedText; }

  static constexpr float LargestSize = 1000;

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDestroy() override;

 private:
  Task<> Resize();

  static std::set<TextsGroupsElement*>& Registry();

  std::string _groupName;
  Ref<Kelvane::Text> _text;
  std::string _cachedText;
  ILocalizer* _localizer = nullptr;
};

}  // namespace Kelvane::Core
