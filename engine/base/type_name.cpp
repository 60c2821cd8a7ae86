/*
 * Demangles a runtime type's name through the C++ ABI, then shortens it with `TypeKey`.
 */
#include "engine/base/type_name.hpp"

#include <cstdlib>
#include <memory>

#include <cxxabi.h>

#include "engine/base/type_id.hpp"

namespace Kelvane {

std::string SpelledName(const std::type_info& type) {
  int status = 0;
  // The demangler allocates with malloc, hence `std::free`. If it fails, the raw name is returned.
  const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                    std::free);
  return status == 0 && name ? name.get() : type.name();
}

std::string ShortNameOf(const std::type_info& type) {
  const std::string spelled = SpelledName(type);
  // `Name` returns a view into `spelled`, so it is copied before that string goes.
  return std::string(TypeKey{spelled}.Name());
}

}  // namespace Kelvane
