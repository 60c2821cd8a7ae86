/*
 * Shapes a tagged string, sets it in a frame and hands the result to a TextPainter. Each stage is
 * cached: a new text or style drops the shaping, fresh shaping drops both stored frames, and a
 * frame unlike its stored one brings a new arrangement. Layout and Measure store separate frames,
 * so measuring at one size does not undo the layout at another.
 */
#include "engine/ui/graphics/text.hpp"

#include <algorithm>
#include <utility>

#include "engine/scene/node.hpp"
#include "engine/ui/graphics/box.hpp"
#include "engine/ui/graphics/text_painter.hpp"

namespace Kelvane {
namespace {

constexpr float Unbounded = 1e6;

}  // namespace

Text::Text() { SetStyle("body"); }

void Text::Describe(Type<Text>& type) {
  type.Bases<Graphic>();
  type.Property("Text", &Text::GetText, &Text::SetText);
  type.Property("Style", &Text::StyleName, &Text::SetStyle);
  type.Field("FontSize", &Text::FontSize);
  type.Field("AutoSize", &Text::AutoSize);
  type.Field("MinFontSize", &Text::MinFontSize);
  type.Field("Alignment", &Text::Alignment);
  type.Field("Wrap", &Text::Wrap);
  type.Field("FitWidth", &Text::FitWidth);
  type.Field("FitHeight", &Text::FitHeight);
}

void Text::SetText(std::string content) {
  if (content == _content) return;
  _content = std::move(content);
  _shaped.reset();
}

const Font& Text::GetFont() const { return *_style->Font; }

void Text::SetStyle(std::string name) {
  // The lookup comes first, so a name that throws leaves the old style and shaping in place. The
  // pointer leads into the theme, which `_theme` keeps alive.
  _style = &_theme->TextNamed(name);
  _styleName = std::move(name);
  _shaped.reset();
}

const ShapedText& Text::Shaped() {
  if (!_shaped) {
    _shaped.emplace(_content, *_style->Font);
    // Frames do not hold the text, so an equal frame would otherwise pass off the old layout as
    // that of the new text.
    _layoutFrame.reset();
    _measuredFrame.reset();
  }
  return *_shaped;
}

TextFrame Text::FrameOf(Vec2 size) const {
  // Without AutoSize both font sizes are equal, which leaves no room to shrink. The minimum also
  // never exceeds FontSize.
  return {.Size = size,
          .Alignment = Alignment,
          .FontSize = FontSize,
          .MinFontSize = AutoSize ? std::min(MinFontSize, FontSize) : FontSize,
          .Wrap = Wrap,
          .LineHeight = _style->LineHeight,
          .Tracking = _style->Tracking};
}

const TextLayout& Text::Layout() {
  // Has to come before the comparison below, since it may reset the stored frame.
  const ShapedText& shaped = Shaped();
  const TextFrame frame = FrameOf(GetRect().Size());
  // Stores the new frame and compares the old one. An empty optional equals no frame, so the first
  // call arranges.
  if (std::exchange(_layoutFrame, frame) != frame) _layout = shaped.Arrange(frame);
  return _layout;
}

Vec2 Text::Measure(float width) {
  const ShapedText& shaped = Shaped();
  const TextFrame frame = FrameOf({width, Unbounded});
  if (std::exchange(_measuredFrame, frame) != frame) _measure = shaped.Arrange(frame).Size;
  return _measure;
}

std::optional<std::string> Text::LinkAt(Vec2 pixel) {
  const TextLayout& layout = Layout();
  // Layout has shaped the text by now, so `_shaped` holds a value.
  return _shaped->LinkAt(layout, GetRect().OnScreen().ToLocal(pixel) - GetRect().Bounds().Min);
}

void Text::Arrange() {
  if (!FitWidth && !FitHeight) return;
  const Vec2 size = GetRect().Size();
  // With FitWidth the text is measured without a width limit, and the height is then that of
  // unwrapped text.
  const Vec2 needed = Measure(FitWidth ? Unbounded : size.x);
  GetRect().SetSize({FitWidth ? needed.x : size.x, FitHeight ? needed.y : size.y});
}

Color Text::EdgeOfBoxBelow() const {
  const Box* box = GetNode().GetComponentInParent<Box>();
  return box ? box->Style().Edge : Color{0, 0, 0};
}

void Text::PaintWhole(Painter& painter, const Rect& bounds) {
  const TextLayout& layout = Layout();
  TextPainter{*_theme, *_style, _shaped->Runs(), layout, bounds.Min, EdgeOfBoxBelow()}.Paint(painter);
}

}  // namespace Kelvane
