/*
 * Keeps an indexed mesh in GL buffers and draws it plainly or instanced. Uploads and draws go
 * through Bind, which creates the GL objects on first use and declares the stored layouts then. An
 * upload must come before an instanced draw, which takes its index count from the last upload.
 */
#include "engine/render/gpu/geometry.hpp"

#include <bit>

#include <GLES3/gl3.h>

#include "engine/render/gpu/gpu.hpp"

namespace Kelvane {
namespace {

// An enumerator's value is its number of floats, except for `Bytes4`, whose value is 5 but whose
// size is 4 bytes.
int SizeOf(Attribute attribute) { return attribute == Attribute::Bytes4 ? 4 : static_cast<int>(attribute) * 4; }

/// GL takes an offset into the bound buffer in the guise of a pointer.
const void* AsPointer(std::uintptr_t offset) { return std::bit_cast<const void*>(offset); }

// Needs the vertex array bound, as that records these settings along with the buffer bound at each
// pointer call. For `Float3` then `Bytes4` the stride is 16 and the offsets are 0 and 12.
void Declare(GpuObject& buffer, const VertexLayout& layout, GLuint location, GLuint divisor) {
  buffer.Create();
  glBindBuffer(GL_ARRAY_BUFFER, buffer.Name());
  int stride = 0;
  for (const Attribute attribute : layout) stride += SizeOf(attribute);
  int offset = 0;
  for (const Attribute attribute : layout) {
    const bool isBytes = attribute == Attribute::Bytes4;
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, isBytes ? 4 : static_cast<int>(attribute), isBytes ? GL_UNSIGNED_BYTE : GL_FLOAT,
                          isBytes, stride, AsPointer(offset));
    glVertexAttribDivisor(location, divisor);
    offset += SizeOf(attribute);
    ++location;
  }
}

void Fill(GLenum target, const GpuObject& buffer, std::span<const std::byte> bytes, BufferUse use) {
  glBindBuffer(target, buffer.Name());
  glBufferData(target, std::ssize(bytes), bytes.data(), use == BufferUse::Static ? GL_STATIC_DRAW : GL_STREAM_DRAW);
}

void Count(int indexCount) {
  ++Gpu::Statistics().DrawCalls;
  Gpu::Statistics().Triangles += indexCount / 3;
}

}  // namespace

Geometry::Geometry(BufferUse use, VertexLayout vertexLayout, VertexLayout instanceLayout)
    : _use(use), _vertexLayout(std::move(vertexLayout)), _instanceLayout(std::move(instanceLayout)) {}

void Geometry::Bind() {
  const bool isNew = _array.Create();
  glBindVertexArray(_array.Name());
  if (!isNew) return;
  _indexCount = 0;
  _indices.Create();
  Declare(_vertices, _vertexLayout, 0, 0);
  // Instance fields take the locations after the vertex fields, and a divisor of 1 moves them on
  // once per instance.
  Declare(_instances, _instanceLayout, _vertexLayout.size(), 1);
}

void Geometry::UploadBytes(std::span<const std::byte> vertices, std::span<const std::uint32_t> indices) {
  const Gpu::DriverCall call;
  Bind();
  Fill(GL_ARRAY_BUFFER, _vertices, vertices, _use);
  // The vertex array remembers this binding, so Bind has to come first, or the indices would be
  // attached to another array.
  Fill(GL_ELEMENT_ARRAY_BUFFER, _indices, std::as_bytes(indices), _use);
  _indexCount = static_cast<int>(indices.size());
}

void Geometry::Draw(int firstIndex, int indexCount) {
  if (indexCount == 0) return;
  const Gpu::DriverCall call;
  Bind();
  glDrawElements(GL_TRIANGLES, indexCount, GL_UNSIGNED_INT, AsPointer(firstIndex * sizeof(std::uint32_t)));
  Count(indexCount);
}

void Geometry::DrawInstanceBytes(std::span<const std::byte> instances, int count) {
  if (count == 0) return;
  const Gpu::DriverCall call;
  Bind();
  Fill(GL_ARRAY_BUFFER, _instances, instances, BufferUse::Streamed);
  glDrawElementsInstanced(GL_TRIANGLES, _indexCount, GL_UNSIGNED_INT, nullptr, count);
  Count(_indexCount * count);
}

}  // namespace Kelvane
