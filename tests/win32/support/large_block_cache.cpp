// Linked into the Windows test executables only. Under wine every heap block of 512 KiB or more
// is mapped afresh and each new page faults, so tests that build and drop whole screens in loops
// spend most of their time there. Freed large blocks are kept here and handed out again to the
// next request that fits, so their pages stay mapped.
//
// The allocator is process-wide by nature: its one cache lives behind a function-local static.

#include <array>
#include <cstddef>
#include <cstdlib>
#include <mutex>
#include <new>

namespace {

constexpr std::size_t kLargeBlock = 256 * 1024;
constexpr std::size_t kGranule = 64 * 1024;           // large sizes round up to this
constexpr std::size_t kMostCachedBytes = 512u << 20;  // what the cache may hold at once
constexpr std::size_t kHeader = alignof(std::max_align_t) > 16 ? alignof(std::max_align_t) : 16;

struct BlockCache {
  std::mutex mutex;
  std::array<void*, 64> blocks{};  // block starts (header included); null = free slot
  std::size_t cachedBytes = 0;
};

BlockCache& Cache() {
  static BlockCache cache;
  return cache;
}

std::size_t& CapacityOf(void* block) {
  return *static_cast<std::size_t*>(block);
}

// The smallest cached block that holds `capacity` without wasting more than a quarter.
void* TakeCached(std::size_t capacity) {
  BlockCache& cache = Cache();
  std::lock_guard<std::mutex> lock(cache.mutex);
  void** best = nullptr;
  for (void*& block : cache.blocks) {
    if (block == nullptr) continue;
    const std::size_t have = CapacityOf(block);
    if (have < capacity || have > capacity + capacity / 4) continue;
    if (best == nullptr || have < CapacityOf(*best)) best = &block;
  }
  if (best == nullptr) return nullptr;
  void* block = *best;
  *best = nullptr;
  cache.cachedBytes -= CapacityOf(block);
  return block;
}

bool KeepCached(void* block) {
  BlockCache& cache = Cache();
  std::lock_guard<std::mutex> lock(cache.mutex);
  if (cache.cachedBytes + CapacityOf(block) > kMostCachedBytes) return false;
  for (void*& slot : cache.blocks) {
    if (slot != nullptr) continue;
    slot = block;
    cache.cachedBytes += CapacityOf(block);
    return true;
  }
  return false;
}

void* Allocate(std::size_t size) noexcept {
  std::size_t capacity = size == 0 ? 1 : size;
  if (capacity >= kLargeBlock) {
    capacity = (capacity + kGranule - 1) / kGranule * kGranule;
    if (void* block = TakeCached(capacity)) return static_cast<char*>(block) + kHeader;
  }
  void* block = std::malloc(kHeader + capacity);
  if (block == nullptr) return nullptr;
  CapacityOf(block) = capacity;
  return static_cast<char*>(block) + kHeader;
}

void Free(void* p) noexcept {
  if (p == nullptr) return;
  void* block = static_cast<char*>(p) - kHeader;
  if (CapacityOf(block) >= kLargeBlock && KeepCached(block)) return;
  std::free(block);
}

void* AllocateOrThrow(std::size_t size) {
  void* p = Allocate(size);
  if (p == nullptr) throw std::bad_alloc();
  return p;
}

}  // namespace

void* operator new(std::size_t size) {
  return AllocateOrThrow(size);
}
void* operator new[](std::size_t size) {
  return AllocateOrThrow(size);
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  return Allocate(size);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
  return Allocate(size);
}
void operator delete(void* p) noexcept {
  Free(p);
}
void operator delete[](void* p) noexcept {
  Free(p);
}
void operator delete(void* p, std::size_t) noexcept {
  Free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
  Free(p);
}
void operator delete(void* p, const std::nothrow_t&) noexcept {
  Free(p);
}
void operator delete[](void* p, const std::nothrow_t&) noexcept {
  Free(p);
}
