#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Kelvane {

/// Values that one drawable takes in place of those of what it draws, by the names that the shaders give them.
class PropertyBlock {
 public:
  /// Which of its paints a model is drawn in: the slice n is its skin n + 1, where the model has that skin.
  static constexpr std::string_view Slice = "_Slice";

  void SetFloat(std::string_view name, float value);
  std::optional<float> GetFloat(std::string_view name) const;
  bool IsEmpty() const { return _floats.empty(); }
  void Clear() { _floats.clear(); }

  /// The skin that the slice names among `skinCount`, or `skin` without a slice or with one the model lacks.
  int SkinOf(int skin, int skinCount) const;

  friend bool operator==(const PropertyBlock&, const PropertyBlock&) = default;

 private:
  std::vector<std::pair<std::string, float>> _floats;
};

}  // namespace Kelvane
