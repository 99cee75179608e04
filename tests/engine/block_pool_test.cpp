// Pooled memory for objects and components.
#include "engine/core/block_pool.h"

#include <cstdint>
#include <cstring>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

namespace kestrun {
namespace {

/// Fills each block with its own mark, then checks that no later block wrote over an earlier one.
void ExpectWholeAndApart(const std::vector<std::pair<void*, size_t>>& blocks) {
    for (size_t i = 0; i < blocks.size(); ++i)
        std::memset(blocks[i].first, static_cast<int>(i % 251), blocks[i].second);
    for (size_t i = 0; i < blocks.size(); ++i) {
        const auto* bytes = static_cast<const unsigned char*>(blocks[i].first);
        for (size_t at = 0; at < blocks[i].second; ++at)
            ASSERT_EQ(bytes[at], i % 251) << "block " << i << " byte " << at;
    }
}

TEST(BlockPoolTest, BlocksAreAlignedAndApartAcrossSlabsAndComeBackWhole) {
    BlockPool pool(192, 64);
    std::vector<std::pair<void*, size_t>> blocks;
    for (int i = 0; i < 300; ++i) blocks.emplace_back(pool.Take(), 192);  // several slabs
    for (const auto& [block, size] : blocks) EXPECT_EQ(reinterpret_cast<uintptr_t>(block) % 64, 0u);
    ExpectWholeAndApart(blocks);

    for (size_t i = 0; i < blocks.size(); i += 2) pool.Give(blocks[i].first);
    for (size_t i = 0; i < blocks.size(); i += 2) blocks[i].first = pool.Take();
    ExpectWholeAndApart(blocks);
    for (const auto& [block, size] : blocks) pool.Give(block);
}

TEST(BlockPoolTest, EverySizeOfComponentGetsRoomForAllOfItself) {
    // Each side of each size step, and past the largest pooled size.
    std::vector<std::pair<void*, size_t>> blocks;
    for (size_t size : {1, 15, 16, 17, 72, 80, 1008, 1023, 1024, 1025, 4000}) {
        for (int i = 0; i < 3; ++i) blocks.emplace_back(BlockPool::TakeSized(size), size);
    }
    for (const auto& [block, size] : blocks) EXPECT_EQ(reinterpret_cast<uintptr_t>(block) % 16, 0u) << size;
    ExpectWholeAndApart(blocks);
    for (const auto& [block, size] : blocks) BlockPool::ReleaseSized(block, size);
}

}  // namespace
}  // namespace kestrun
