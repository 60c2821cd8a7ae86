#pragma once

#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/scene/component.hpp"
#include "sdk/bundle/product_places.hpp"

namespace Kelvane {
class Text;
}

namespace Kelvane::Core {

/// A label that a campaign fills: its format's "{0}", "{1}", ... take the items of the screen's list of its id.
struct DynamicLabel {
  static void Describe(Type<DynamicLabel>& type);

  std::string Id;
  Ref<Text> Label;
  /// The label's own text when empty.
  std::string Format;
};

/// The labels of a creative that the screen's "dynamic_labels" fill.
class DynamicLabelsContainer final : public Component {
 public:
  static void Describe(Type<DynamicLabelsContainer>& type);

  /// Label id to a list of arguments; labels without an entry keep their text. The items are shown as written.
  void UpdateDynamicLabels(const nlohmann::ordered_json& data);

 private:
  std::vector<DynamicLabel> _dynamicLabels;
};

/// The framework's product places of bundle creatives. Beside the SDK's, a place plays a lock press and a button
/// pulse, and may have no movement sound.
class ProductPlaceView final : public Tovrik::ProductPlaceView {
 public:
  static void Describe(Type<ProductPlaceView>& type);

  bool HasAnimationSound() const override { return _hasAnimationSound; }
  Task<> TryLockPressAnimation(CancellationToken token) override;
  void TryPulseButtonAnimation() override;

 protected:
  std::vector<std::pair<std::string, std::string>> Triggers() const override;

 private:
  bool _hasAnimationSound = true;
};

/// An item view whose amount, as well as its label, follows a pattern, which `CacheProductItemLabels` gives both.
class ProductItemView final : public Tovrik::ProductItemView {
 public:
  static void Describe(Type<ProductItemView>& type);
  void SetAmount(int amount) override;

  /// The amount's pattern, like the label's.
  std::string CountLocalizationEntry;
};

class ProductsContainer final : public Tovrik::ProductsContainer {
 public:
  static void Describe(Type<ProductsContainer>& type) { type.Bases<Tovrik::ProductsContainer>(); }
};

}  // namespace Kelvane::Core
