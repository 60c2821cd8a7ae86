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

void DrawList::EndElement() {
  if (_elementIndices.empty()) return;
  Batch& batch = BatchForElement();
  batch.Indices.insert(batch.Indices.end(), _elementIndices.begin(), _elementIndices.end());
  batch.Covered.push_back(_elementBounds);
  _elementIndices.clear();
}

DrawList::Batch& DrawList::BatchForElement() {
  const auto liesUnder = [this](const Rect& bounds) { return bounds.Overlaps(_elementBounds); };
  Batch* earliest = nullptr;
  for (size_t index = _batchCount; index-- > 0;) {
    Batch& batch = _batches[index];
    if (batch.Material == _elementMaterial) earliest = &batch;
    if (std::ranges::any_of(batch.Covered, liesUnder)) break;
  }
  if (earliest) return *earliest;

  if (_batchCount == _batches.size()) _batches.emplace_back();
  Batch& batch = _batches[_batchCount++];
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
