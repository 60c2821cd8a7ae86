#include "engine/host/stack_trace.hpp"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string_view>
#include <vector>

#include <cxxabi.h>
#include <elf.h>
#include <execinfo.h>
#include <fcntl.h>
#include <link.h>
#include <unistd.h>

namespace Kelvane {
namespace {

/// Mangled names of the program's own functions: members and free functions of its namespace, and what is local to
/// them, such as lambdas.
bool IsOwnSymbol(std::string_view name) {
  for (const std::string_view prefix : {"_ZN7Kelvane", "_ZNK7Kelvane", "_ZZN7Kelvane", "_ZZNK7Kelvane"}) {
    if (name.starts_with(prefix)) return true;
  }
  return name == "main";
}

/// The functions of the program file that are its own, from its full symbol table: unlike the dynamic one, it also
/// names functions that are local to a source file, and it needs no exported symbols. It keeps where each name is in
/// the file, not the name, and the file open.
class OwnFunctions {
 public:
  static const OwnFunctions& Get() {
    static const OwnFunctions functions;
    return functions;
  }

  /// The mangled name of the function that holds the address, or empty.
  std::string NameAt(uintptr_t address) const {
    if (address < _loadBias) return {};
    const uintptr_t inFile = address - _loadBias;
    auto after = std::ranges::upper_bound(_functions, inFile, {}, &Function::Start);
    if (after == _functions.begin()) return {};
    const Function& function = *--after;
    if (inFile >= function.Start + function.Size) return {};
    std::string name(function.NameSize, '\0');
    return pread(_file, name.data(), name.size(), function.Name) == static_cast<ssize_t>(name.size()) ? name
                                                                                                      : std::string();
  }

 private:
  struct Function {
    uintptr_t Start;
    uint32_t Size;
    uint32_t NameSize;
    /// In the file.
    off_t Name;
  };

  OwnFunctions() {
    // The program is the first object that the dynamic linker lists, and its bias is where it was loaded.
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void* bias) {
          *static_cast<uintptr_t*>(bias) = info->dlpi_addr;
          return 1;
        },
        &_loadBias);
    _file = open("/proc/self/exe", O_RDONLY | O_CLOEXEC);
    if (_file >= 0 && !Read()) {
      close(_file);
      _file = -1;
    }
  }

  template <class T>
  bool ReadAt(off_t offset, T* into, size_t count) const {
    const size_t size = count * sizeof(T);
    return pread(_file, into, size, offset) == static_cast<ssize_t>(size);
  }

  bool Read() {
    Elf64_Ehdr header;
    if (!ReadAt(0, &header, 1) || std::string_view(reinterpret_cast<char*>(header.e_ident), SELFMAG) != ELFMAG ||
        header.e_ident[EI_CLASS] != ELFCLASS64 || header.e_shentsize != sizeof(Elf64_Shdr)) {
      return false;
    }
    std::vector<Elf64_Shdr> sections(header.e_shnum);
    if (!ReadAt(static_cast<off_t>(header.e_shoff), sections.data(), sections.size())) return false;
    const auto table = std::ranges::find(sections, static_cast<Elf64_Word>(SHT_SYMTAB), &Elf64_Shdr::sh_type);
    if (table == sections.end() || table->sh_link >= sections.size()) return false;
    const Elf64_Shdr& strings = sections[table->sh_link];

    // Both are let go once the program's own functions have been picked out.
    std::vector<Elf64_Sym> symbols(table->sh_size / sizeof(Elf64_Sym));
    std::string names(strings.sh_size, '\0');
    if (!ReadAt(static_cast<off_t>(table->sh_offset), symbols.data(), symbols.size()) ||
        !ReadAt(static_cast<off_t>(strings.sh_offset), names.data(), names.size())) {
      return false;
    }
    for (const Elf64_Sym& symbol : symbols) {
      if (ELF64_ST_TYPE(symbol.st_info) != STT_FUNC || symbol.st_size == 0 || symbol.st_shndx == SHN_UNDEF ||
          symbol.st_name >= names.size()) {
        continue;
      }
      const std::string_view name(names.c_str() + symbol.st_name);
      if (!IsOwnSymbol(name)) continue;
      _functions.push_back({symbol.st_value, static_cast<uint32_t>(symbol.st_size), static_cast<uint32_t>(name.size()),
                            static_cast<off_t>(strings.sh_offset + symbol.st_name)});
    }
    std::ranges::sort(_functions, {}, &Function::Start);
    return true;
  }

  uintptr_t _loadBias = 0;
  int _file = -1;
  std::vector<Function> _functions;
};

std::string Demangled(std::string_view mangled) {
  const std::string name(mangled);
  int status = 0;
  const std::unique_ptr<char, void (*)(void*)> plain(abi::__cxa_demangle(name.c_str(), nullptr, nullptr, &status),
                                                     std::free);
  return status == 0 && plain ? std::string(plain.get()) : name;
}

}  // namespace

std::string OwnStackTrace() {
  void* frames[64];
  const int count = backtrace(frames, std::size(frames));
  const OwnFunctions& functions = OwnFunctions::Get();
  std::string trace;
  for (int index = 0; index < count; ++index) {
    // A return address follows the call, which may be the last instruction of its function.
    const std::string mangled = functions.NameAt(reinterpret_cast<uintptr_t>(frames[index]) - 1);
    if (mangled.empty()) continue;
    const std::string name = Demangled(mangled);
    if (name.starts_with("Kelvane::OwnStackTrace") || name.starts_with("Kelvane::Log::")) continue;
    if (!trace.empty()) trace += '\n';
    trace += name;
  }
  return trace;
}

}  // namespace Kelvane
