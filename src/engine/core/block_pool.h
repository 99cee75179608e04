/// Memory for things that come and go by the thousand: blocks of one size, cut in address order from large slabs
/// and kept for the next ones when freed, so that a walk over things made together walks memory in order.
/// Slabs are never given back. Main thread only.
#pragma once

#include <cstddef>
#include <vector>

namespace kestrun {

class BlockPool {
public:
    /// Each block starts on a multiple of `alignment`, which must be a power of two that divides `blockSize`.
    BlockPool(size_t blockSize, size_t alignment);
    BlockPool(const BlockPool&) = delete;
    BlockPool& operator=(const BlockPool&) = delete;

    void* Take();
    void Give(void* block);

    /// For a component, whose types vary in size: a block of at least `size` bytes, or one from the heap for a
    /// large one. `Release` must be given the same size.
    static void* TakeSized(size_t size);
    static void ReleaseSized(void* block, size_t size);

private:
    static constexpr size_t slabBytes = 16 * 1024;

    size_t blockSize;
    size_t alignment;
    std::vector<void*> spare;
    char* next = nullptr;  ///< the rest of the newest slab
    char* end = nullptr;
};

}  // namespace kestrun
