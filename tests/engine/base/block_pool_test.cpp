/*
 * Checks the addresses that a pool of equal blocks and a set of pools by size hand out. Blocks are
 * filled with bytes and their addresses compared, which shows overlap, alignment, the order of
 * reuse and the rounding of sizes. The tests rely on fresh blocks following one another within a
 * slab.
 */
#include "engine/base/block_pool.h"

#include <gmock/gmock.h>

#include <cstdint>
#include <cstring>
#include <set>
#include <vector>

namespace {

std::uintptr_t Address(const void* block) { return reinterpret_cast<std::uintptr_t>(block); }

TEST(BlockPool, BlocksComeSideBySideAlignedAndNeverOverlap) {
    // 40 bytes are rounded up to 48, a multiple of the alignment.
    BlockPool pool(40);
    ASSERT_EQ(pool.BlockSize(), 48u);
    // Enough for several slabs, each filled to its end.
    std::vector<void*> blocks;
    for (int i = 0; i < 5000; ++i) {
        blocks.push_back(pool.Allocate());
        // Fills the whole block with its number's low byte, so that a later block reaching into it
        // would show below.
        std::memset(blocks.back(), i & 0xff, pool.BlockSize());
    }
    EXPECT_GT(pool.SlabCount(), 3u);
    EXPECT_EQ(Address(blocks[1]) - Address(blocks[0]), 48u);
    // Still within the first slab, where 50 blocks lie 50 times 48 bytes apart.
    EXPECT_EQ(Address(blocks[70]) - Address(blocks[20]), 50u * 48);
    std::set<std::uintptr_t> starts;
    for (std::size_t i = 0; i < blocks.size(); ++i) {
        EXPECT_EQ(Address(blocks[i]) % BlockPool::kAlignment, 0u);
        starts.insert(Address(blocks[i]));
        // Nothing later wrote over it.
        EXPECT_EQ(static_cast<unsigned char*>(blocks[i])[47], i & 0xff) << i;
    }
    EXPECT_EQ(starts.size(), blocks.size());
    // The set is sorted, so neighbours at least 48 bytes apart prove that no two blocks overlap.
    for (auto next = std::next(starts.begin()); next != starts.end(); ++next) {
        ASSERT_GE(*next - *std::prev(next), 48u);
    }
}

TEST(BlockPool, TheLastFreedIsHandedOutFirst) {
    BlockPool pool(24);
    void* a = pool.Allocate();
    void* b = pool.Allocate();
    void* c = pool.Allocate();
    // Freed as a, then c, and handed out as c, then a; the null between must not enter the list.
    pool.Free(a);
    pool.Free(c);
    pool.Free(nullptr);
    EXPECT_EQ(pool.Allocate(), c);
    EXPECT_EQ(pool.Allocate(), a);
    void* d = pool.Allocate();
    EXPECT_NE(d, b);
    // With no freed block left, d is a fresh one, right after c, the last fresh one before it.
    EXPECT_EQ(Address(d) - Address(c), pool.BlockSize());
    EXPECT_EQ(pool.SlabCount(), 1u);
}

TEST(BlockPools, EachSizeHasItsOwnBlocksAndTheLargestGoToTheHeap) {
    BlockPools pools;
    void* small = pools.Allocate(100);
    void* other = pools.Allocate(200);
    void* small2 = pools.Allocate(100);
    // A line or more starts on a line, and the other size did not come between.
    EXPECT_EQ(Address(small) % BlockPool::kLine, 0u);
    // 100 bytes take a block of 128.
    EXPECT_EQ(Address(small2) - Address(small), 128u);
    void* large = pools.Allocate(BlockPools::kLargest + 1);
    std::memset(large, 1, BlockPools::kLargest + 1);
    // Free is told the size again, and it must be the one allocated, since it tells where the
    // block belongs.
    pools.Free(large, BlockPools::kLargest + 1);
    pools.Free(small, 100);
    EXPECT_EQ(pools.Allocate(97), small);  // the same size class
    pools.Free(other, 200);
    pools.Free(small2, 100);
}

}  // namespace
