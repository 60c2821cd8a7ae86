#pragma once

#include <string>
#include <typeinfo>

namespace Kelvane {

/// The class of an object as it is written in the source, with its namespaces: "Kelvane::AssetError".
std::string SpelledName(const std::type_info& type);
/// The same without namespaces and enclosing classes: "AssetError".
std::string ShortNameOf(const std::type_info& type);

}  // namespace Kelvane
