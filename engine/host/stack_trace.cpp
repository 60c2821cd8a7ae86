#include "engine/host/stack_trace.hpp"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include <cxxabi.h>
#include <elf.h>
#include <execinfo.h>
#include <fcntl.h>
#include <link.h>
#include <sys/mman.h>
#include <sys/stat.h>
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

  bool Read() {
    struct stat status;
    if (fstat(_file, &status) != 0 || status.st_size < static_cast<off_t>(sizeof(Elf64_Ehdr))) return false;
    const size_t size = static_cast<size_t>(status.st_size);
    // Mapped only while the program's own functions are picked out, and never copied.
    void* mapped = mmap(nullptr, size, PROT_READ, MAP_PRIVATE, _file, 0);
    if (mapped == MAP_FAILED) return false;
    const bool read = Pick(std::string_view(static_cast<const char*>(mapped), size));
    munmap(mapped, size);
    return read;
  }

  /// From the program file's symbol table, the functions whose names are the program's own.
  bool Pick(std::string_view file) {
    const auto at = [&](uint64_t offset, uint64_t count, uint64_t each) -> const void* {
      return offset <= file.size() && count <= (file.size() - offset) / each ? file.data() + offset : nullptr;
    };
    const auto* header = static_cast<const Elf64_Ehdr*>(at(0, 1, sizeof(Elf64_Ehdr)));
    if (!header || file.substr(0, SELFMAG) != ELFMAG || header->e_ident[EI_CLASS] != ELFCLASS64 ||
        header->e_shentsize != sizeof(Elf64_Shdr)) {
      return false;
    }
    const auto* sections = static_cast<const Elf64_Shdr*>(at(header->e_shoff, header->e_shnum, sizeof(Elf64_Shdr)));
    if (!sections) return false;
    const std::span<const Elf64_Shdr> all(sections, header->e_shnum);
    const auto table = std::ranges::find(all, static_cast<Elf64_Word>(SHT_SYMTAB), &Elf64_Shdr::sh_type);
    if (table == all.end() || table->sh_link >= all.size()) return false;
    const Elf64_Shdr& strings = all[table->sh_link];
    const auto* symbols =
        static_cast<const Elf64_Sym*>(at(table->sh_offset, table->sh_size / sizeof(Elf64_Sym), sizeof(Elf64_Sym)));
    const auto* names = static_cast<const char*>(at(strings.sh_offset, strings.sh_size, 1));
    if (!symbols || !names || strings.sh_size == 0 || names[strings.sh_size - 1] != '\0') return false;

    for (const Elf64_Sym& symbol : std::span(symbols, table->sh_size / sizeof(Elf64_Sym))) {
      if (ELF64_ST_TYPE(symbol.st_info) != STT_FUNC || symbol.st_size == 0 || symbol.st_shndx == SHN_UNDEF ||
          symbol.st_name >= strings.sh_size) {
        continue;
      }
      const std::string_view name(names + symbol.st_name);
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
