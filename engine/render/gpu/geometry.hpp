#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/render/gpu/gpu_object.hpp"

namespace Kelvane {

/// One field of a vertex. `Bytes4` is four bytes that the shader sees as 0 to 1.
enum class Attribute { Float = 1, Float2 = 2, Float3 = 3, Float4 = 4, Bytes4 };
using VertexLayout = std::vector<Attribute>;

enum class BufferUse { Static, Streamed };

/// Indexed triangles on the GPU, optionally drawn once for each of a list of instances. The fields of a layout are
/// tightly packed and take the shader's locations in order, those of the instance after those of the vertex.
class Geometry {
 public:
  Geometry(BufferUse use, VertexLayout vertexLayout, VertexLayout instanceLayout = {});

  /// Both need the graphics context: call them while drawing.
  template <class Vertex>
  void Upload(const std::vector<Vertex>& vertices, std::span<const std::uint32_t> indices) {
    UploadBytes(std::as_bytes(std::span(vertices)), indices);
  }
  template <class Instance>
  void DrawInstances(const std::vector<Instance>& instances) {
    DrawInstanceBytes(std::as_bytes(std::span(instances)), static_cast<int>(instances.size()));
  }

  void Draw() { Draw(0, _indexCount); }
  void Draw(int firstIndex, int indexCount);

 private:
  void Bind();
  void UploadBytes(std::span<const std::byte> vertices, std::span<const std::uint32_t> indices);
  void DrawInstanceBytes(std::span<const std::byte> instances, int count);

  BufferUse _use;
  VertexLayout _vertexLayout;
  VertexLayout _instanceLayout;
  int _indexCount = 0;
  GpuObject _array{GpuObject::Kind::VertexArray};
  GpuObject _vertices{GpuObject::Kind::Buffer};
  GpuObject _indices{GpuObject::Kind::Buffer};
  GpuObject _instances{GpuObject::Kind::Buffer};
};

}  // namespace Kelvane
