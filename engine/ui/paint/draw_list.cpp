#include "engine/ui/paint/draw_list.hpp"

#include <algorithm>

namespace Kelvane {

void DrawList::Add(const PaintMaterial& material, std::span<const PaintVertex> polygon) {
  if (polygon.size() < 3) return;
  if (material != _elementMaterial) EndElement();
  if (_elementIndices.empty()) {
    _elementMaterial = material;
    _elementBounds = {polygon[0].Position, polygon[0].Position};
  }
  const auto first = static_cast<uint32_t>(_vertices.size());
  for (const PaintVertex& vertex : polygon) {
    _vertices.push_back(vertex);
    _elementBounds = {glm::min(_elementBounds.Min, vertex.Position), glm::max(_elementBounds.Max, vertex.Position)};
  }
  for (uint32_t corner = 2; corner < polygon.size(); ++corner) {
    _elementIndices.insert(_elementIndices.end(), {first, first + corner - 1, first + corner});
  }
}

void DrawList::SettleEffects() {
  // As the picture shader does it, for premultiplied colours. A vertex is settled once, however many triangles use it.
  const auto settle = [](PaintVertex& vertex) {
    if (vertex.Effects == Vec2(0)) return;
    std::array<float, 4> tint;
    std::ranges::copy(vertex.Tint, tint.begin());
    const float light = Lerp(0.3f * tint[0] + 0.59f * tint[1] + 0.11f * tint[2], tint[3], 0.15f);
    for (size_t channel = 0; channel < 3; ++channel) {
      const float grey = Lerp(tint[channel], light, vertex.Effects.x);
      vertex.Tint[channel] = static_cast<uint8_t>(std::clamp(Lerp(grey, tint[3], vertex.Effects.y), 0.f, 255.f) + 0.5f);
    }
    vertex.Effects = Vec2(0);
  };
  for (size_t index = 0; index < _batchCount; ++index) {
    const Batch& batch = _batches[index];
    if (batch.Material.Shader == PaintShader::Picture) continue;
    for (const uint32_t vertex : batch.Indices) settle(_vertices[vertex]);
  }
}

void DrawList::EndElement() {
  if (_elementIndices.empty()) return;
  if (_view && !_view->Overlaps(_elementBounds)) {
    _elementIndices.clear();
    return;
  }
  Batch& batch = BatchForElement();
  batch.Indices.insert(batch.Indices.end(), _elementIndices.begin(), _elementIndices.end());
  batch.Covered.push_back(_elementBounds);
  _elementIndices.clear();
}

DrawList::Batch& DrawList::BatchForElement() {
  const auto liesUnder = [this](const Rect& bounds) { return bounds.Overlaps(_elementBounds); };
  Batch* earliest = nullptr;
  // The element is drawn after the last batch that it covers, and anywhere after that is the same picture.
  size_t after = 0;
  for (size_t index = _batchCount; index-- > 0;) {
    Batch& batch = _batches[index];
    if (batch.Material == _elementMaterial) earliest = &batch;
    if (std::ranges::any_of(batch.Covered, liesUnder)) {
      after = index + 1;
      break;
    }
  }
  if (earliest) return *earliest;

  // A new batch goes as early as it may, so that what is painted over the element later can still join the batches
  // that come after it: the labels of a row of cards over pictures of their own, for one.
  if (_batchCount == _batches.size()) _batches.emplace_back();
  const auto first = _batches.begin();
  std::rotate(first + static_cast<std::ptrdiff_t>(after), first + static_cast<std::ptrdiff_t>(_batchCount),
              first + static_cast<std::ptrdiff_t>(_batchCount) + 1);
  ++_batchCount;
  Batch& batch = _batches[after];
  batch.Material = _elementMaterial;
  batch.Indices.clear();
  batch.Covered.clear();
  return batch;
}

void DrawList::Clear() {
  _vertices.clear();
  _elementIndices.clear();
  _batchCount = 0;
}

}  // namespace Kelvane
