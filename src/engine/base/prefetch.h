// For the loops over a crowd, whose members are scattered over the heap: asking for one a few turns ahead lets its
// load overlap the work on those before it.
#pragma once

#include <cstdint>

// A null address is allowed, and asks for nothing. The lines are counted as numbers, not as pointers, since a line
// beyond the object is no place that a pointer may point to.
inline void Prefetch(const void* address, int lines = 2) {
    if (!address) return;
    const std::uintptr_t start = reinterpret_cast<std::uintptr_t>(address);
    for (int line = 0; line < lines; ++line) {
        __builtin_prefetch(reinterpret_cast<const void*>(start + static_cast<std::uintptr_t>(line) * 64));
    }
}
