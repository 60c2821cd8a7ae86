#pragma once

#include <string>

#include "engine/reactive/subject.hpp"
#include "engine/ui/graphics/text.hpp"

namespace Kelvane::Zovavod {

/// A fill whose width shows a value from 0 to 1, with a label.
class ProgressBar final : public Component {
 public:
  struct Change {
    float Value;
    bool Animated;
  };

  static void Describe(Type<ProgressBar>& type);

  /// Without a text the label shows the percentage.
  void SetProgress(float progress, const std::string& text, float updateTime);
  Observable<Change> OnProgressChanged() const { return _progressListener; }
  Text& Label() const { return *_label; }

 private:
  Ref<RectTransform> _fill;
  /// The fill's width at 1, and at 0.
  Vec2 _fillBorders{697, 55.8f};
  Ref<Text> _label;
  Subject<Change> _progressListener;
};

}  // namespace Kelvane::Zovavod
