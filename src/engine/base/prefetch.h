// For the loops over a crowd, whose members are scattered over the heap: asking for one a few turns ahead lets its
// load overlap the work on those before it.
#pragma once

inline void Prefetch(const void* address, int lines = 2) {
    for (int line = 0; line < lines; ++line) __builtin_prefetch(static_cast<const char*>(address) + line * 64);
}
