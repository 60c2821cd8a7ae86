#pragma once

// A system library opened at its first use, so that starting the game waits neither for it nor for all it brings.
// It stays open until the program ends, for what it has set up may still be called on the way out.

#include <string>

namespace Kelvane {

class SharedLibrary {
 public:
  /// Throws Error, naming the file, when there is no such library.
  explicit SharedLibrary(std::string file);
  SharedLibrary(const SharedLibrary&) = delete;
  SharedLibrary& operator=(const SharedLibrary&) = delete;

  /// Of the type that the library's header declares. Throws Error, naming the symbol and the file, when it lacks it.
  template <class Function>
  Function* Find(const char* symbol) const {
    return reinterpret_cast<Function*>(Address(symbol));
  }

 private:
  void* Address(const char* symbol) const;

  std::string _file;
  void* _handle;
};

}  // namespace Kelvane

/// A member that holds the library's function of that name, as its header declares it.
#define KELVANE_IMPORT(library, name) decltype(&::name) name = (library).Find<decltype(::name)>(#name)
