#pragma once

#include <string>

namespace Kelvane {

/// The frames of the program's own code (its namespace, and `main`) that lead to the caller, innermost first, one
/// function a line, those of the log left out. The names come from the program file's symbol table, read at the first
/// call; a stripped program gives an empty trace.
std::string OwnStackTrace();

}  // namespace Kelvane
