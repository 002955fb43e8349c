/*
 * Maps whole files read-only, hashes byte ranges, and replaces a file through a sibling written
 * first. The three functions share no state, and a mapping lives as long as the last copy of its
 * pointer.
 */
#include "engine/storage/packed_file.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <stdexcept>

MappedFile MapFile(const std::string& path) {
    const int file = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (file < 0) return {};
    struct stat status{};
    void* start = MAP_FAILED;
    std::size_t size = 0;
    // An empty file gives the same empty result as a missing one, since mmap refuses a length of
    // 0.
    if (fstat(file, &status) == 0 && status.st_size > 0) {
        size = static_cast<std::size_t>(status.st_size);
        start = mmap(nullptr, size, PROT_READ, MAP_PRIVATE, file, 0);
    }
    // The mapping outlives the descriptor, so this one close serves both outcomes.
    close(file);
    if (start == MAP_FAILED) return {};
    return {{start, [size](const void* mapped) { munmap(const_cast<void*>(mapped), size); }}, size};
}

// FNV-1a over eight bytes at a time, and then over what is left: the packs hold fields and pictures of megabytes.
std::uint64_t PackHash(std::string_view bytes) {
    constexpr std::uint64_t kPrime = 1099511628211ull;
    std::uint64_t hash = 14695981039346656037ull;
    std::size_t at = 0;
    for (; at + sizeof(std::uint64_t) <= bytes.size(); at += sizeof(std::uint64_t)) {
        std::uint64_t word = 0;
        // Copied, because the bytes may not be aligned for a 64-bit read. 19 bytes make two words
        // here and three single steps below.
        std::memcpy(&word, bytes.data() + at, sizeof(word));
        hash = (hash ^ word) * kPrime;
    }
    for (; at < bytes.size(); ++at) hash = (hash ^ static_cast<unsigned char>(bytes[at])) * kPrime;
    return hash;
}

void WritePackFile(const std::string& path, std::string_view bytes) {
    const std::string aside = path + ".new";
    {
        std::ofstream stream(aside, std::ios::binary | std::ios::trunc);
        stream.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        // Flushed and checked before the move, so a failed write leaves the old file in place.
        if (!stream.flush()) throw std::runtime_error("cannot write " + aside);
    }
    std::filesystem::rename(aside, path);
}
