/*
 * Opens a shared library with dlopen and looks up its symbols, turning failures into Error.
 */
#include "engine/host/shared_library.hpp"

#include <dlfcn.h>
#include <fmt/format.h>

#include "engine/base/errors.hpp"

namespace Kelvane {

// With RTLD_NOW, a library whose own functions cannot be resolved fails here, not at a later call.
SharedLibrary::SharedLibrary(std::string file)
    : _file(std::move(file)), _handle(dlopen(_file.c_str(), RTLD_NOW | RTLD_LOCAL)) {
  if (!_handle) throw Error(fmt::format("{} cannot be loaded: {}", _file, dlerror()));
}

void* SharedLibrary::Address(const char* symbol) const {
  dlerror();
  void* address = dlsym(_handle, symbol);
  if (!address) throw Error(fmt::format("{} has no {}", _file, symbol));
  return address;
}

}  // namespace Kelvane
