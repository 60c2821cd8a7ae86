/*
 * Makes, checks and deletes one OpenGL ES object of a chosen kind, and remembers the context it
 * was made in. `Create` acts when that context is not the current one, so its answer tells the
 * caller to fill the object anew. `Release` zeroes both name and context, after which `Create` can
 * make another.
 */
#include "engine/render/gpu/gpu_object.hpp"

#include <GLES3/gl3.h>

#include "engine/base/errors.hpp"
#include "engine/host/window.hpp"
#include "engine/render/gpu/gpu.hpp"

namespace Kelvane {

bool GpuObject::Create() {
  const int context = Window::CurrentContext();
  if (context == 0) throw Error("Nothing can be drawn without a graphics context");
  if (_context == context) return false;
  // An old name is dropped without deleting it: it belonged to a context that is no longer
  // current, and in this one the same number may stand for another object.
  _context = context;
  const Gpu::DriverCall call;
  switch (_kind) {
    case Kind::Texture:
      glGenTextures(1, &_name);
      break;
    case Kind::Program:
      _name = glCreateProgram();
      break;
    case Kind::Buffer:
      glGenBuffers(1, &_name);
      break;
    case Kind::VertexArray:
      glGenVertexArrays(1, &_name);
      break;
    case Kind::Framebuffer:
      glGenFramebuffers(1, &_name);
      break;
    case Kind::Renderbuffer:
      glGenRenderbuffers(1, &_name);
      break;
  }
  return true;
}

bool GpuObject::IsCurrent() const { return _name != 0 && _context == Window::CurrentContext(); }

void GpuObject::Release() {
  if (_name != 0 && _context == Window::CurrentContext()) {
    // A software rasteriser frees the object's storage here, which can take longer than making it did.
    const Gpu::DriverCall call;
    switch (_kind) {
      case Kind::Texture:
        glDeleteTextures(1, &_name);
        break;
      case Kind::Program:
        glDeleteProgram(_name);
        break;
      case Kind::Buffer:
        glDeleteBuffers(1, &_name);
        break;
      case Kind::VertexArray:
        glDeleteVertexArrays(1, &_name);
        break;
      case Kind::Framebuffer:
        glDeleteFramebuffers(1, &_name);
        break;
      case Kind::Renderbuffer:
        glDeleteRenderbuffers(1, &_name);
        break;
    }
  }
  _name = 0;
  _context = 0;
}

}  // namespace Kelvane
