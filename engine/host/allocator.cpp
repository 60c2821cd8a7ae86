#include "engine/host/allocator.hpp"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace Kelvane::Allocator {

void KeepLargeBlocksApart() {
#if defined(__GLIBC__)
  // Setting the threshold at all also stops the library from moving it.
  constexpr int LargeBlock = 256 * 1024;
  mallopt(M_MMAP_THRESHOLD, LargeBlock);
#endif
}

}  // namespace Kelvane::Allocator
