#pragma once

#include <optional>
#include <string>

#include "engine/ui/graphics/graphic.hpp"
#include "engine/ui/text/text_layout.hpp"
#include "engine/ui/theme/theme.hpp"

namespace Kelvane {

/// A rich-text label. It is shaped when its text changes and set again only when its frame does.
class Text final : public Graphic {
 public:
  Text();
  static void Describe(Type<Text>& type);

  /// With its tags.
  const std::string& GetText() const { return _content; }
  void SetText(std::string content);
  const std::string& StyleName() const { return _styleName; }
  /// The font of its style, in which it draws.
  const Font& GetFont() const;
  /// Throws for a name that the theme does not have.
  void SetStyle(std::string name);

  /// As it is set now: its size, and the font size that it settled on.
  const TextLayout& Layout();
  /// The size that it needs at its full font size, wrapped at `width`.
  Vec2 Measure(float width);
  std::string PlainText() { return Shaped().PlainText(); }
  /// The target of the link under a pixel of the screen.
  std::optional<std::string> LinkAt(Vec2 pixel);

  void Arrange() override;

  float FontSize = 48;
  /// Lets the text shrink, down to `MinFontSize`, until it fits.
  bool AutoSize = true;
  float MinFontSize = 24;
  /// From (0, 0), bottom left, to (1, 1), top right.
  Vec2 Alignment{0.5f};
  bool Wrap = true;
  /// The rectangle takes the size of the text.
  bool FitWidth = false;
  bool FitHeight = false;

 protected:
  void PaintWhole(Painter& painter, const Rect& bounds) override;

 private:
  const ShapedText& Shaped();
  TextFrame FrameOf(Vec2 size) const;
  Color EdgeOfBoxBelow() const;

  std::shared_ptr<const Theme> _theme = Theme::Current();
  std::string _content;
  std::string _styleName;
  const TextStyle* _style = nullptr;
  std::optional<ShapedText> _shaped;
  std::optional<TextFrame> _layoutFrame;
  TextLayout _layout;
  std::optional<TextFrame> _measuredFrame;
  Vec2 _measure{0};
};

}  // namespace Kelvane
