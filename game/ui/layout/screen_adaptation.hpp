#pragma once

#include <vector>

#include "engine/scene/node.hpp"
#include "engine/ui/layout/grid_layout.hpp"

namespace Kelvane {
class Image;
}  // namespace Kelvane

namespace Kelvane::Zovavod {

/// A grid whose last, incomplete line is aligned on its own.
class CenteredGridLayoutGroup final : public GridLayout {
 private:
  bool AlignsLastLine() const override { return true; }
};

/// Takes its parent's width up to a limit. Where that cuts it, it takes twice the parent's height.
class ExpandWidthToMaxLayout final : public Component {
 public:
  static void Describe(Type<ExpandWidthToMaxLayout>& type);

  void ForceReSize();
  void Update() override;

 protected:
  void OnEnable() override { ForceReSize(); }

 private:
  /// Its own parent, unless given.
  Ref<RectTransform> _parentRect;
  float _maxWidth = 0;
  /// Follows the parent every frame.
  bool _needUpdate = true;
};

/// Repeats a picture up its rectangle at one pixel a unit.
class RawImageTileToHeightMatcher final : public Component {
 public:
  static void Describe(Type<RawImageTileToHeightMatcher>& type);

  void Recalculate();

 private:
  Ref<RectTransform> _rectTransform;
  Ref<Image> _rawImage;
};

/// What to do on screens within a range of aspect ratios, each a width and a height.
struct ResolutionSettings {
  static void Describe(Type<ResolutionSettings>& type);

  bool Matches(float aspectRatio) const;

  IVec2 MinAspectRatio{0};
  IVec2 MaxAspectRatio{0};
  Vec3 Scale{1};
  Vec3 Shift{0};
};

/// Applies the first of its settings that matches the screen, when it starts.
class ChangeUIByResolution : public Component {
 public:
  static void Describe(Type<ChangeUIByResolution>& type);

 protected:
  void Start() override;
  virtual void Apply(const ResolutionSettings& settings) = 0;

 private:
  std::vector<ResolutionSettings> _shiftSettings;
};

class ChangeUIScaleByResolution final : public ChangeUIByResolution {
 private:
  void Apply(const ResolutionSettings& settings) override { GetNode().SetLocalScale(settings.Scale); }
};

/// Only vertically.
class ChangeUIPositionByResolution final : public ChangeUIByResolution {
 private:
  void Apply(const ResolutionSettings& settings) override {
    GetNode().SetLocalPosition(GetNode().LocalPosition() + Axis::Up * settings.Shift.y);
  }
};

}  // namespace Kelvane::Zovavod
