// The orders of the equipment list and the inventory.
#pragma once

#include <span>
#include <string_view>
#include <utility>

#include "engine/text/strings.h"

// As in a dictionary: case decides only between names that are otherwise the same, and then lower case comes first.
inline bool NameComesBefore(std::string_view a, std::string_view b) {
    return EqualsIgnoreCase(a, b) ? a > b : ToLower(a) < ToLower(b);
}

// Where this leaves equal items is part of the saved inventory order, so no library sort may take its place.
template <class T, class ComesBefore>
void QuickSort(std::span<T> items, ComesBefore comesBefore) {
    while (items.size() > 1) {
        std::size_t pivotPlace = 0;
        for (T& item : items.first(items.size() - 1)) {
            if (comesBefore(item, items.back())) std::swap(items[pivotPlace++], item);
        }
        std::swap(items[pivotPlace], items.back());
        QuickSort(items.first(pivotPlace), comesBefore);
        items = items.subspan(pivotPlace + 1);
    }
}
