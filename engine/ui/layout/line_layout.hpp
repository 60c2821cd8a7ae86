#pragma once

#include "engine/ui/layout/layout_group.hpp"

namespace Kelvane {

/// Lines its children up along one axis, each at its own size, and shares the room to spare out among the flexible.
class LineLayout : public LayoutGroup {
 public:
  static void Describe(Type<LineLayout>& type);

  float Spacing = 0;

 protected:
  explicit LineLayout(int axis) : _axis(axis) {}

  Vec2 ContentSize(const Children& children) const override;
  void PlaceChildren(const Children& children) const override;

 private:
  void ShareSpareRoom(const Children& children) const;

  int _axis;
};

/// From left to right.
class RowLayout : public LineLayout {
 public:
  RowLayout() : LineLayout(0) {}
  static void Describe(Type<RowLayout>& type);
};

/// From top to bottom.
class ColumnLayout final : public LineLayout {
 public:
  ColumnLayout() : LineLayout(1) {}
};

}  // namespace Kelvane
