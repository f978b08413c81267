#include "platform/desktop/heap.h"

#include <malloc.h>
#include <sys/mman.h>

#include <cstdlib>

namespace {

constexpr int kHugePageBytes = 2 << 20;
constexpr int kLaunchBytes = 5 * kHugePageBytes;

}  // namespace

void ReserveLaunchHeap() {
  // So that the block is part of the heap, and stays there once it is freed.
  mallopt(M_MMAP_THRESHOLD, 2 * kLaunchBytes);
  mallopt(M_TRIM_THRESHOLD, 2 * kLaunchBytes);
  void* block = std::aligned_alloc(kHugePageBytes, kLaunchBytes);
  if (block != nullptr) madvise(block, kLaunchBytes, MADV_HUGEPAGE);
  std::free(block);
}
