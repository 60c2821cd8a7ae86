/*
 * Feeds engine input to Dear ImGui, lets subscribers submit their windows, and draws the resulting
 * triangles over the screen. The constructor builds the font atlas and hooks up input and the
 * clipboard; after that, `Update` must finish a frame before `Draw` has anything to show, since
 * `Draw` reads the lists that `ImGui::Render` leaves behind. ImGui works in units from the top
 * left, the engine in pixels from the bottom left, so each crossing scales by `PixelsPerUnit` and
 * flips y.
 */
#include "tools/debug/gui/immediate_gui.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <vector>

#include <imgui.h>
#include <imgui_freetype.h>
#include <imgui_internal.h>

#include "engine/assets/assets.hpp"
#include "engine/async/time.hpp"
#include "engine/base/log.hpp"
#include "engine/host/host.hpp"
#include "engine/host/screen.hpp"
#include "engine/input/input.hpp"
#include "engine/render/gpu/geometry.hpp"
#include "engine/render/gpu/gpu.hpp"
#include "engine/render/gpu/shader.hpp"
#include "engine/render/gpu/texture.hpp"
#include "tools/debug/gui/gui_tools.hpp"

namespace Kelvane::Tools {
namespace {

// In GUI units. The atlas holds glyphs at 17 * 2 = 34 pixels, and `FontGlobalScale` of 1/2 lays
// them out at 17 again, so the two constants must keep going through both places.
constexpr float FontSize = 17;
/// Glyphs are drawn this much larger than their size in units, to stay sharp on a big screen.
constexpr float FontDetail = 2;

// Positions arrive in GUI units: (0, 0) lands on (-1, 1), the top left, and `size` on (1, -1).
// Colour is multiplied by alpha here, so the fragment shader can scale all four channels by one
// coverage value.
constexpr const char* VertexShader = R"(
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
uniform vec2 size;
out vec2 at;
out vec4 tint;
void main() {
  at = uv;
  tint = vec4(color.rgb * color.a, color.a);
  gl_Position = vec4(position / size * vec2(2, -2) + vec2(-1, 1), 0, 1);
})";

constexpr const char* FragmentShader = R"(
uniform sampler2D glyphs;
in vec2 at;
in vec4 tint;
out vec4 result;
void main() { result = tint * texture(glyphs, at).r; })";

// Both the constructor's key map and `FeedInput` run over this table, so a key left out never
// reaches ImGui. The letters serve shortcuts; typed text comes through `TakeIn` instead.
constexpr std::pair<ImGuiKey, std::string_view> KeyNames[] = {{ImGuiKey_Tab, "tab"},
                                                              {ImGuiKey_LeftArrow, "left"},
                                                              {ImGuiKey_RightArrow, "right"},
                                                              {ImGuiKey_UpArrow, "up"},
                                                              {ImGuiKey_DownArrow, "down"},
                                                              {ImGuiKey_Home, "home"},
                                                              {ImGuiKey_End, "end"},
                                                              {ImGuiKey_Delete, "delete"},
                                                              {ImGuiKey_Backspace, "backspace"},
                                                              {ImGuiKey_Enter, "return"},
                                                              {ImGuiKey_A, "a"},
                                                              {ImGuiKey_C, "c"},
                                                              {ImGuiKey_V, "v"},
                                                              {ImGuiKey_X, "x"},
                                                              {ImGuiKey_Z, "z"}};

// One factor serves both axes. A safe area 1140 pixels wide gives 3 pixels per unit.
float PixelsPerUnit() { return Screen::SafeArea().Size().x / ImmediateGui::Width; }

/// Strokes a lemniscate across the rectangle of the atlas, as a bold sign of infinity.
void DrawInfinity(unsigned char* pixels, int stride, const ImFontAtlasCustomRect& rect) {
  constexpr int Samples = 240;
  const float halfWidth = rect.Width * 0.5f;
  const float stroke = FontSize * FontDetail * 0.085f;
  // Keeps the stroke inside the rectangle. At 21 by 11 texels, stroke is 2.89 and reach 7.61; the
  // soft edge ends 1.95 beyond the curve, so the sign extends 9.56 of 10.5 sideways and, with the
  // 1.3 stretch below, 5.44 of 5.5 upwards. A larger stretch or stroke would be cut off.
  const float reach = halfWidth - stroke;
  std::vector<Vec2> curve;
  for (int sample = 0; sample < Samples; ++sample) {
    const float t = 2 * std::numbers::pi_v<float> * float(sample) / Samples;
    const float spread = 1 + std::sin(t) * std::sin(t);
    curve.emplace_back(reach * std::cos(t) / spread, reach * std::sin(t) * std::cos(t) / spread * 1.3f);
  }
  const Vec2 middle(halfWidth, rect.Height * 0.5f);
  for (int y = 0; y < rect.Height; ++y) {
    for (int x = 0; x < rect.Width; ++x) {
      const Vec2 at = Vec2(float(x) + 0.5f, float(y) + 0.5f) - middle;
      float nearest = std::numeric_limits<float>::max();
      for (const Vec2& point : curve) nearest = std::min(nearest, glm::distance(at, point));
      // Full within 0.945 texels of the curve, nothing beyond 1.945, and a linear fade between.
      // The samples lie far closer together than a texel, so the nearest one stands in for the
      // curve itself.
      const float cover = std::clamp(stroke / 2 + 0.5f - nearest, 0.f, 1.f);
      pixels[(rect.Y + y) * stride + rect.X + x] = static_cast<unsigned char>(cover * 255);
    }
  }
}

Bitmap BuildFont(ImFontAtlas& atlas) {
  std::string font = Assets::Current().ReadFile("fonts/body.woff");
  ImFontConfig config;
  // The bytes belong to `font`; by default the atlas would take ownership and free them itself.
  config.FontDataOwnedByAtlas = false;
  atlas.FontBuilderIO = ImGuiFreeType::GetBuilderForFreeType();
  const float pixels = FontSize * FontDetail;
  ImFont* body = atlas.AddFontFromMemoryTTF(font.data(), int(font.size()), pixels, &config);
  // The game's fonts have no sign of infinity, which the tools' texts use; it is drawn on the baseline's math axis.
  const int infinity = atlas.AddCustomRectFontGlyph(body, 0x221E, int(pixels * 0.62f), int(pixels * 0.34f),
                                                    pixels * 0.72f, ImVec2(pixels * 0.05f, pixels * 0.39f));

  unsigned char* texels = nullptr;
  IVec2 size;
  // This call builds and packs the atlas, so the font, its builder and the custom glyph must be
  // registered before it, and the glyph's rectangle has a position only after it. The texels stay
  // the atlas's own, hence the copy into a bitmap.
  atlas.GetTexDataAsAlpha8(&texels, &size.x, &size.y);
  DrawInfinity(texels, size.x, *atlas.GetCustomRectByIndex(infinity));
  Bitmap bitmap(size, PixelFormat::Grey);
  std::copy_n(texels, bitmap.Bytes().size(), bitmap.Bytes().begin());
  return bitmap;
}

void SetUpStyle(ImGuiStyle& style) {
  style.WindowPadding = {6, 6};
  style.FramePadding = {6, 3};
  style.ItemSpacing = {5, 4};
  style.IndentSpacing = 10;
  style.FrameRounding = 4;
  style.GrabRounding = 4;
  style.WindowBorderSize = 0;
  style.AntiAliasedLinesUseTex = false;
}

void SetUpClipboard(ImGuiIO& io) {
  io.SetClipboardTextFn = [](void*, const char* text) { Host::Current().SetClipboard(text); };
  io.GetClipboardTextFn = [](void*) {
    // ImGui reads the returned pointer after the callback has ended, so the text must outlive the
    // call; it holds until the next paste replaces it.
    static std::string text;
    text = Host::Current().Clipboard();
    return text.c_str();
  };
}

/// Whether a window that took input in the last frame covers the pixel, so that a press there is the window's alone.
bool CoversPress(Vec2 pixel) {
  const ImGuiContext* context = ImGui::GetCurrentContext();
  if (!context) return false;
  const Vec2 point = Vec2(pixel.x, float(Screen::Size().y) - pixel.y) / PixelsPerUnit();
  return std::ranges::any_of(context->Windows, [point](const ImGuiWindow* window) {
    return window->Active && !window->Hidden && !(window->Flags & ImGuiWindowFlags_NoInputs) &&
           window->Rect().Contains({point.x, point.y});
  });
}

}  // namespace

struct ImmediateGui::Painter {
  void Paint(const ImDrawList& list) {
    // The vertices go up as ImGui lays them out, so the attributes of `Triangles` must match
    // `ImDrawVert` as well as the shader's locations. Indices are widened to 32 bits.
    Triangles.Upload(std::vector(list.VtxBuffer.begin(), list.VtxBuffer.end()),
                     std::vector<uint32_t>(list.IdxBuffer.begin(), list.IdxBuffer.end()));
    const float height = float(Screen::Size().y);
    for (const ImDrawCmd& command : list.CmdBuffer) {
      const Vec4 clip =
          Vec4(command.ClipRect.x, command.ClipRect.y, command.ClipRect.z, command.ClipRect.w) * PixelsPerUnit();
      // With 3 pixels per unit and a screen 2000 high, a clip from y 100 to 200 becomes 300 to 600
      // from the top, which is 1400 to 1700 from the bottom; the flip swaps the two edges.
      Gpu::Apply({.Scissor = Rect{{clip.x, height - clip.w}, {clip.z, height - clip.y}}});
      Triangles.Draw(int(command.IdxOffset), int(command.ElemCount));
    }
  }

  // Must stay the first member: the constructor initialises the painter by position, with the
  // glyph texture alone.
  Texture Glyphs;
  Shader Program{VertexShader, FragmentShader};
  Geometry Triangles{BufferUse::Streamed, {Attribute::Float2, Attribute::Float2, Attribute::Bytes4}};
};

ImmediateGui::ImmediateGui() : _context(ImGui::CreateContext()) {
  ImGui::SetCurrentContext(_context);
  ImGuiIO& io = ImGui::GetIO();
  io.IniFilename = nullptr;
  io.FontGlobalScale = 1 / FontDetail;
  // Maps each key to its own number, which lets `FeedInput` index `KeysDown` directly by
  // `ImGuiKey`.
  for (const auto& [key, name] : KeyNames) io.KeyMap[key] = key;
  SetUpClipboard(io);
  SetUpStyle(ImGui::GetStyle());
  _painter.reset(new Painter{Texture(BuildFont(*io.Fonts))});
  _input = Input::OnEvent().Subscribe([this](const InputEvent& event) { TakeIn(event); });
  Input::SetOverlayHit(CoversPress);
}

ImmediateGui::~ImmediateGui() {
  // The hit test looks into the ImGui context, so it is unhooked before the context goes.
  Input::SetOverlayHit(nullptr);
  ImGui::DestroyContext(_context);
}

Disposable ImmediateGui::Add(std::function<void()> draw) {
  return _pass.Subscribe([draw = std::move(draw)] {
    try {
      draw();
    } catch (...) {
      Log::Exception(std::current_exception());
      // Closes whatever windows, trees and pushed styles `draw` left open when it threw; otherwise
      // the next subscriber would draw inside them and the frame would end unbalanced.
      ImGui::ErrorCheckEndFrameRecover(nullptr);
    }
  });
}

Rect ImmediateGui::SafeArea(int bottomPixels) {
  const Rect area = Screen::SafeArea();
  const float height = float(Screen::Size().y);
  // A negative inset counts as 0, and one taller than the area stops at its top, so the height
  // never turns negative. For a screen 2100 high, a safe area from 60 to 2040, 3 pixels per unit
  // and an inset of 300, the result runs from y 20 to 580.
  const float bottom = std::min(area.Min.y + float(std::max(bottomPixels, 0)), area.Max.y);
  return {Vec2(area.Min.x, height - area.Max.y) / PixelsPerUnit(), Vec2(area.Max.x, height - bottom) / PixelsPerUnit()};
}

Vec2 ImmediateGui::ScreenPoint(Vec2 point) {
  const Vec2 pixels = point * PixelsPerUnit();
  return {pixels.x, float(Screen::Size().y) - pixels.y};
}

void ImmediateGui::Update() {
  ImGui::SetCurrentContext(_context);
  // Input must be in place before `NewFrame`, which works out hovering, clicks and key presses
  // from it.
  FeedInput();
  ImGui::NewFrame();
  GUITools::BeginPass();
  _pass.OnNext();
  ImGui::Render();
}

void ImmediateGui::Draw() {
  const ImDrawData* data = ImGui::GetDrawData();
  if (!data || data->TotalIdxCount == 0) return;
  _painter->Program.Use();
  _painter->Program.Set("size", Vec2(data->DisplaySize.x, data->DisplaySize.y));
  _painter->Glyphs.Bind();
  for (const ImDrawList* list : std::span(data->CmdLists, data->CmdListsCount)) _painter->Paint(*list);
}

void ImmediateGui::TakeIn(const InputEvent& event) {
  ImGuiIO& io = _context->IO;
  if (const auto* text = std::get_if<TextEvent>(&event)) io.AddInputCharactersUTF8(text->Text.c_str());
  // Adds up, as several wheel events may come between two frames; ImGui clears the sum when a
  // frame ends.
  if (const auto* wheel = std::get_if<WheelEvent>(&event)) io.MouseWheel += wheel->Turn.y;
}

void ImmediateGui::FeedInput() {
  ImGuiIO& io = _context->IO;
  const Vec2 size = Vec2(Screen::Size()) / PixelsPerUnit();
  const Vec2 pointer = Input::PointerPosition() / PixelsPerUnit();
  io.DisplaySize = {size.x, size.y};
  // ImGui asserts that time moves forward between frames, so a delta of zero is raised to a tiny
  // step.
  io.DeltaTime = std::max(Time::UnscaledDelta(), 1e-4f);
  io.MousePos = {pointer.x, size.y - pointer.y};
  // A press that ends within its own frame still counts as down for that frame.
  io.MouseDown[0] =
      Input::IsPointerHeld() || Input::WasPointerPressed() || Input::IsOverlayHeld() || Input::WasOverlayPressed();
  // As with the pointer, a key tapped and released within one frame still counts as down for it.
  for (const auto& [key, name] : KeyNames) io.KeysDown[key] = Input::IsKeyHeld(name) || Input::WasKeyPressed(name);
  io.KeyCtrl = Input::IsKeyHeld("left ctrl") || Input::IsKeyHeld("right ctrl");
  io.KeyShift = Input::IsKeyHeld("left shift") || Input::IsKeyHeld("right shift");
}

}  // namespace Kelvane::Tools
