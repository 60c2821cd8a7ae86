#include "engine/render/renderer.hpp"

#include <algorithm>

#include "engine/async/time.hpp"
#include "engine/host/screen.hpp"
#include "engine/host/window.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/drawable.hpp"
#include "engine/render/gpu/gpu.hpp"
#include "engine/render/portrait.hpp"
#include "engine/render/sprite.hpp"
#include "engine/scene/node.hpp"
#include "engine/scene/roster.hpp"

namespace Kelvane {
namespace {

constexpr LayerMask SceneryLayers = MaskOf(Layer::Scenery);
/// Canvases paint what is on the interface's layer.
constexpr LayerMask LiveLayers = ~(SceneryLayers | MaskOf(Layer::UI));

Renderer* current = nullptr;

/// Half a second.
constexpr int FramesBeforeLettingSamplesGo = 30;
/// A sixth of a second: a camera moved on the fixed step holds still in one frame of six, which is no rest.
constexpr int FramesOfRest = 10;

RenderTarget& ScreenSized(std::optional<RenderTarget>& target, RenderTargetOptions options) {
  if (!target || target->Size() != Screen::Size()) target.emplace(Screen::Size(), options);
  return *target;
}

std::vector<Drawable*> DrawablesOn(LayerMask layers) {
  std::vector<Drawable*> drawables = Roster<Drawable>::All();
  std::erase_if(drawables, [&](Drawable* drawable) { return !(MaskOf(drawable->GetNode().GetLayer()) & layers); });
  return drawables;
}

/// The cameras in the order in which their worlds are drawn, each with its overlays after it; then null, for the
/// overlays drawn after every camera.
std::vector<const Camera*> Passes() {
  std::vector<const Camera*> passes;
  if (const Camera* main = Camera::Main()) {
    passes.push_back(main);
    for (const Ref<Camera>& stacked : main->Stack) {
      if (stacked && stacked->IsActiveAndEnabled()) passes.push_back(stacked.Get());
    }
  }
  passes.push_back(nullptr);
  return passes;
}

/// In the order in which they are drawn.
std::vector<Overlay*> OverlaysOf(const Camera* camera) {
  std::vector<Overlay*> overlays = Roster<Overlay>::All();
  std::erase_if(overlays, [&](const Overlay* overlay) {
    return overlay->TargetCamera() != camera || (camera && !camera->Sees(overlay->GetNode().GetLayer()));
  });
  std::ranges::stable_sort(overlays, {}, &Overlay::SortingOrder);
  return overlays;
}

template <class T>
void Digest(std::size_t& digest, const T& value) {
  digest = digest * 31 + std::hash<std::string_view>()({reinterpret_cast<const char*>(&value), sizeof value});
}

}  // namespace

Renderer::Renderer() { current = this; }

Renderer::~Renderer() { current = nullptr; }

std::shared_ptr<Texture> Renderer::CaptureBlurred(const BlurOptions& options) {
  if (!current || Window::CurrentContext() == 0) return nullptr;
  return current->_screen.Blur(current->DrawFrame(), options);
}

bool Renderer::CaptureScreenshot(const std::filesystem::path& file) {
  if (!current || Window::CurrentContext() == 0) return false;
  current->Photograph().SavePng(file);
  return true;
}

std::shared_ptr<Texture> Renderer::BlurLastFrame() {
  if (!current || current->_frameNumber != Time::FrameCount() - 1) return nullptr;
  return current->_screen.Blur(*current->_frame, {});
}

std::shared_ptr<Texture> Renderer::CopyLastFrame() {
  if (!current || current->_frameNumber != Time::FrameCount() - 1) return nullptr;
  RenderTarget copy(current->_frame->Size());
  current->_frame->CopyTo(copy);
  return copy.Picture();
}

void Renderer::PaintAhead() {
  for (const Camera* camera : Passes()) {
    for (Overlay* overlay : OverlaysOf(camera)) overlay->PaintAhead();
  }
}

RenderTarget& Renderer::DrawFrame() {
  _frameNumber = Time::FrameCount();
  Portrait::PaintPending(_queue);
  // Their pictures are shown by what the screen draws.
  for (const Camera* camera : Roster<Camera>::All()) {
    if (camera->Target()) DrawIntoPicture(*camera);
  }
  ScreenSized(_frame, {.HasDepth = true});
  const std::vector<const Camera*> passes = Passes();
  std::vector<std::vector<Overlay*>> overlays;
  for (const Camera* camera : passes) overlays.push_back(OverlaysOf(camera));

  // Nothing drawn before the last overlay that covers the screen would show.
  size_t firstPass = 0;
  size_t firstOverlay = 0;
  bool covered = false;
  for (size_t pass = passes.size(); pass-- > 0 && !covered;) {
    const auto cover = std::ranges::find_if(overlays[pass].rbegin(), overlays[pass].rend(),
                                            [](const Overlay* overlay) { return overlay->CoversScreen(); });
    if (cover == overlays[pass].rend()) continue;
    covered = true;
    firstPass = pass;
    firstOverlay = static_cast<size_t>(std::distance(cover, overlays[pass].rend())) - 1;
  }

  if (covered) {
    // The frame shows a cover, not the world, so it is no picture of what lies behind.
    _frameNumber.reset();
    // Nor does the scenery draw under it, so samples that it kept as it moved would never be let go.
    if (!Multisampling) _samples.reset();
    _frame->Bind();
    // A stacked camera after the cover may test against the depth of the world it left out.
    Gpu::ClearDepth();
  } else if (!passes.front()) {
    _frame->Bind();
    Gpu::Clear({0, 0, 0, 1});
  }
  for (size_t pass = firstPass; pass < passes.size(); ++pass) {
    const Camera* camera = passes[pass];
    if (camera && !(covered && pass == firstPass)) {
      if (pass == 0) {
        DrawBase(*camera);
      } else {
        DrawStacked(*camera);
      }
    }
    const size_t first = pass == firstPass ? firstOverlay : 0;
    for (size_t overlay = first; overlay < overlays[pass].size(); ++overlay) overlays[pass][overlay]->Draw();
  }
  return *_frame;
}

Bitmap Renderer::Photograph() {
  const bool multisampling = std::exchange(Multisampling, true);
  const bool waits = std::exchange(Sprite::WaitsForPictures, true);
  do {
    DrawFrame();
  } while (Portrait::AnyPending());
  Sprite::WaitsForPictures = waits;
  Multisampling = multisampling;
  return _frame->Read();
}

void Renderer::DrawBase(const Camera& camera) {
  const RenderView view = camera.View();
  const Scenery scenery = SceneryOf(camera, view);
  const auto drawables = DrawablesOn(camera.CullingMask & LiveLayers);
  // Depth does not come along when the samples are merged.
  const bool sharesDepth =
      std::ranges::any_of(camera.Stack, [](const auto& above) { return above && !above->ClearDepth; });
  const bool smooth = Multisampling && camera.Multisampling && !drawables.empty() && !sharesDepth;

  _queue.Begin(view, smooth ? ScreenSized(_samples, {.HasDepth = true, .Multisampled = true}) : *_frame);
  if (scenery.Picture) {
    Gpu::ClearDepth();
    // By day a plain copy does, which costs a software rasteriser next to nothing.
    if (!smooth && camera.Light.IsEven() && camera.Light.OutsideColor == Color{}) {
      scenery.Picture->CopyTo(*_frame);
    } else {
      _screen.PaintGround(*scenery.Picture->Picture(), view, camera.Light);
    }
  } else {
    Gpu::Clear(camera.Background);
    if (!scenery.Live.empty()) {
      // As its picture would be: unlit, and under everything else.
      Paint(scenery.Live, {});
      Gpu::ClearDepth();
    }
  }
  Paint(drawables, camera.Light);
  if (smooth) _samples->CopyTo(*_frame);
}

void Renderer::DrawIntoPicture(const Camera& camera) {
  _queue.Begin(camera.View(), *camera.Target());
  Gpu::Clear(camera.Background);
  Paint(DrawablesOn(camera.CullingMask & (LiveLayers | SceneryLayers)), camera.Light);
  for (Overlay* overlay : OverlaysOf(&camera)) overlay->Draw();
}

void Renderer::DrawStacked(const Camera& camera) {
  if (const auto drawables = DrawablesOn(camera.CullingMask & LiveLayers); !drawables.empty()) {
    _queue.Begin(camera.View(), *_frame);
    if (camera.ClearDepth) Gpu::ClearDepth();
    Paint(drawables, camera.Light);
  }
}

Renderer::Scenery Renderer::SceneryOf(const Camera& camera, const RenderView& view) {
  auto drawables = DrawablesOn(camera.CullingMask & SceneryLayers);
  if (drawables.empty()) return {};

  std::size_t digest = 0;
  Digest(digest, view.ViewProjection);
  Digest(digest, view.Size);
  for (const Drawable* drawable : drawables) {
    Digest(digest, drawable->Revision());
    Digest(digest, drawable->GetNode().WorldMatrix());
  }
  const bool changed = std::exchange(_sceneryDigest, digest) != digest;
  const int heldBefore = std::exchange(
      _framesSceneryHeld, changed ? 0 : std::min(_framesSceneryHeld + 1, FramesBeforeLettingSamplesGo + 1));
  // Scenery that changes frame after frame, as under a cutscene's or a swaying camera, would be drawn afresh each frame
  // anyway. Where the world is drawn without samples and by day it is then drawn with the world, so that a software
  // rasteriser neither makes samples for it nor keeps them; its picture is made again once it has held still a while.
  const bool byDay = camera.Light.IsEven() && camera.Light.OutsideColor == Color{};
  const bool wasLive = std::exchange(_sceneryLive, false);
  const bool multisampling = Multisampling && camera.Multisampling;
  if (!multisampling && byDay && (wasLive ? _framesSceneryHeld < FramesOfRest : changed && heldBefore < FramesOfRest)) {
    _samples.reset();
    _sceneryLive = true;
    return {.Live = std::move(drawables)};
  }
  if (changed || wasLive) {
    _queue.Begin(view, ScreenSized(_samples, {.HasDepth = true, .Multisampled = true}));
    Gpu::Clear(camera.Background);
    Paint(drawables, {});
    _samples->CopyTo(ScreenSized(_scenery, {.TextureSampling = Sampling::Nearest}));
  } else if (!multisampling && _framesSceneryHeld == FramesBeforeLettingSamplesGo) {
    // Only the scenery draws with samples then, and they are let go once it holds still.
    _samples.reset();
  }
  return {.Picture = &*_scenery};
}

void Renderer::Paint(const std::vector<Drawable*>& drawables, const Lighting& lighting) {
  for (const Drawable* drawable : drawables) drawable->Draw(_queue);
  _queue.Paint(lighting);
}

}  // namespace Kelvane
