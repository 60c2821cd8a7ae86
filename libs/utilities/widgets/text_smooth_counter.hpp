#pragma once

#include <cstdint>
#include <string>

#include "engine/scene/component.hpp"

namespace Kelvane::Utilities {

/// Counts its node's label to a new number, fast at first and slower towards the end.
class TextSmoothCounter final : public Component {
 public:
  static void Describe(Type<TextSmoothCounter>& type);

  void SetValue(uint64_t value);
  void SetValueForce(uint64_t value);
  void Update() override;

 protected:
  void Awake() override { Show(std::to_string(_visualValue)); }

 private:
  void Show(const std::string& number) const;

  std::string _textFormat = "{0}";
  float _lerpTime = 1;
  uint64_t _visualValue = 0;
  uint64_t _targetValue = 0;
  double _setTime = 0;
};

}  // namespace Kelvane::Utilities
