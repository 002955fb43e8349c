// What the packs that the build writes beside the executable share: how they are mapped, hashed and written.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

struct MappedFile {
    std::shared_ptr<const void> start;  // null when the file cannot be mapped
    std::size_t size = 0;

    std::string_view Bytes() const { return {static_cast<const char*>(start.get()), start ? size : 0}; }
};

// The whole file, read-only: only the pages that are read are loaded.
MappedFile MapFile(const std::string& path);

std::uint64_t PackHash(std::string_view bytes);

// Written aside and then moved into place, so that a game starting meanwhile never sees half a pack.
void WritePackFile(const std::string& path, std::string_view bytes);
