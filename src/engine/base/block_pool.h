// Blocks of memory for what the game makes by the thousand and walks in the order it made them, such as the objects
// and components of a crowd. Each size has slabs of its own, so that things of one kind made one after another lie side
// by side, and a pass over them reads the memory in a stream. For the game's thread alone.
#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <vector>

// Blocks of one size. A freed block is the next one handed out; the slabs go only with the pool.
class BlockPool {
public:
    static constexpr std::size_t kAlignment = 16;
    // A block of a cache line or more starts on a line, so that its first fields, which the walks read, cost as few
    // lines as they can.
    static constexpr std::size_t kLine = 64;
    static constexpr std::size_t kLargestSlab = 64 * 1024;

    // The size is rounded up to a multiple of the alignment, or of a line if it is one or more.
    explicit BlockPool(std::size_t blockSize);
    BlockPool(const BlockPool&) = delete;
    BlockPool& operator=(const BlockPool&) = delete;

    std::size_t BlockSize() const { return blockSize; }
    void* Allocate();
    void Free(void* block);
    std::size_t SlabCount() const { return slabs.size(); }

private:
    struct Freed {
        Freed* next;
    };
    struct SlabDeleter {
        void operator()(std::byte* slab) const;
    };

    std::size_t blockSize;
    std::size_t nextSlabSize;
    Freed* freed = nullptr;
    std::byte* unused = nullptr;  // the part of the newest slab that was never handed out
    std::byte* unusedEnd = nullptr;
    std::vector<std::unique_ptr<std::byte, SlabDeleter>> slabs;
};

// A pool for each size up to kLargest, made at its first use; anything larger goes to the heap as usual.
class BlockPools {
public:
    static constexpr std::size_t kLargest = 1024;

    void* Allocate(std::size_t size);
    // With the size that it was allocated with.
    void Free(void* block, std::size_t size);

private:
    static std::size_t ClassOf(std::size_t size) { return (size + BlockPool::kAlignment - 1) / BlockPool::kAlignment; }

    std::array<std::unique_ptr<BlockPool>, kLargest / BlockPool::kAlignment + 1> pools;
};
