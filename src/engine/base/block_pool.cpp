/*
 * Cuts equal blocks from slabs aligned to a cache line. Allocate takes the last freed block, then
 * the untouched rest of the newest slab, then a new slab. BlockPools chooses a pool by size in
 * steps of 16 bytes.
 */
#include "engine/base/block_pool.h"

#include <algorithm>
#include <new>

namespace {

constexpr std::size_t kFirstSlab = 4 * 1024;

std::size_t RoundUp(std::size_t size, std::size_t step) {
    // Size 0 counts as 1, so no block is empty.
    return (std::max<std::size_t>(size, 1) + step - 1) / step * step;
}

std::size_t BlockFor(std::size_t size) {
    // 40 bytes become 48, and 65 become 128.
    return size >= BlockPool::kLine ? RoundUp(size, BlockPool::kLine) : RoundUp(size, BlockPool::kAlignment);
}

}  // namespace

void BlockPool::SlabDeleter::operator()(std::byte* slab) const { ::operator delete(slab, std::align_val_t{kLine}); }

// The slab size needs the rounded member, not the parameter of the same name, so blockSize must
// stay declared first.
BlockPool::BlockPool(std::size_t blockSize)
    : blockSize(BlockFor(blockSize)), nextSlabSize(std::max(kFirstSlab, this->blockSize)) {}

void* BlockPool::Allocate() {
    if (freed) {
        Freed* block = freed;
        freed = block->next;
        return block;
    }
    // Both are null at first, so the first call makes a slab. Slabs hold whole blocks, 85 of 48
    // bytes in the first 4096, so the two pointers meet exactly.
    if (unused == unusedEnd) {
        // Slabs grow to the largest size, so that a kind with few members takes little.
        const std::size_t slabSize = nextSlabSize / blockSize * blockSize;
        slabs.emplace_back(static_cast<std::byte*>(::operator new(slabSize, std::align_val_t{kLine})));
        unused = slabs.back().get();
        unusedEnd = unused + slabSize;
        nextSlabSize = std::max(std::min(nextSlabSize * 2, kLargestSlab), blockSize);
    }
    void* block = unused;
    unused += blockSize;
    return block;
}

void BlockPool::Free(void* block) {
    if (!block) return;
    // The link overwrites the start of the block itself, so its contents must be finished with.
    freed = ::new (block) Freed{freed};
}

void* BlockPools::Allocate(std::size_t size) {
    if (size > kLargest) return ::operator new(size);
    std::unique_ptr<BlockPool>& pool = pools[ClassOf(size)];
    if (!pool) pool = std::make_unique<BlockPool>(ClassOf(size) * BlockPool::kAlignment);
    return pool->Allocate();
}

void BlockPools::Free(void* block, std::size_t size) {
    if (!block) return;
    if (size > kLargest) return ::operator delete(block, size);
    pools[ClassOf(size)]->Free(block);
}
