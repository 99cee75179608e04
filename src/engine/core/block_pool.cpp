#include "engine/core/block_pool.h"

#include <algorithm>
#include <array>
#include <new>
#include <utility>

namespace kestrun {

namespace {

// Under AddressSanitizer every block is fresh memory, so that a use after its end is caught.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool pooled = false;
#else
constexpr bool pooled = true;
#endif

constexpr size_t sizeStep = 16;        // bytes between the sizes of blocks for components
constexpr size_t largestSized = 1024;  // bytes; larger components come from the heap

/// The pools of components, one for each size step, made on first use and never freed, since a component held
/// by a static may end after the program's statics.
BlockPool& SizedPool(size_t size) {
    static auto* const pools = new std::array<BlockPool*, largestSized / sizeStep>{};
    BlockPool*& pool = (*pools)[(size - 1) / sizeStep];
    if (!pool) pool = new BlockPool(((size - 1) / sizeStep + 1) * sizeStep, sizeStep);
    return *pool;
}

}  // namespace

BlockPool::BlockPool(size_t blockSize, size_t alignment) : blockSize(blockSize), alignment(alignment) {}

void* BlockPool::Take() {
    if (!pooled) return ::operator new (blockSize, std::align_val_t{alignment});
    if (!spare.empty()) {
        void* block = spare.back();
        spare.pop_back();
        return block;
    }
    if (next + blockSize > end) {
        const size_t bytes = std::max(slabBytes, blockSize);
        next = static_cast<char*>(::operator new (bytes, std::align_val_t{alignment}));
        end = next + bytes;
    }
    return std::exchange(next, next + blockSize);
}

void BlockPool::Give(void* block) {
    if (!pooled) return ::operator delete (block, std::align_val_t{alignment});
    spare.push_back(block);
}

void* BlockPool::TakeSized(size_t size) {
    if (size == 0 || size > largestSized) return ::operator new(size);
    return SizedPool(size).Take();
}

void BlockPool::ReleaseSized(void* block, size_t size) {
    if (size == 0 || size > largestSized) return ::operator delete(block);
    SizedPool(size).Give(block);
}

}  // namespace kestrun
