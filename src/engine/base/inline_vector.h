// A vector whose first few elements live inside it, so that reading a short list costs no load of its own. It cannot
// be copied or moved, as it is meant for members of what never moves, such as an object's children.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <stdexcept>
#include <utility>

// The elements lie side by side at first, which points either to the bytes inside the object or to
// one heap block. Only the first count places hold living elements; the rest up to room is raw
// memory. Once on the heap the list stays there, even if it shrinks.
template <class T, std::size_t Inline>
class InlineVector {
public:
    // Grow doubles the room, and twice zero would still be none.
    static_assert(Inline > 0);

    InlineVector() = default;
    InlineVector(const InlineVector&) = delete;
    InlineVector& operator=(const InlineVector&) = delete;
    ~InlineVector() {
        std::destroy(begin(), end());
        if (first != Own()) ::operator delete(first);
    }

    std::size_t size() const { return count; }
    bool empty() const { return count == 0; }
    std::size_t capacity() const { return room; }
    T* data() { return first; }
    const T* data() const { return first; }
    T* begin() { return first; }
    T* end() { return first + count; }
    const T* begin() const { return first; }
    const T* end() const { return first + count; }
    T& operator[](std::size_t index) { return first[index]; }
    const T& operator[](std::size_t index) const { return first[index]; }
    const T& at(std::size_t index) const {
        if (index >= count) throw std::out_of_range("InlineVector::at");
        return first[index];
    }
    T& back() { return first[count - 1]; }

    template <class... Arguments>
    T& emplace_back(Arguments&&... arguments) {
        if (count == room) Grow();
        T* made = std::construct_at(first + count, std::forward<Arguments>(arguments)...);
        // Raised only after construction, so an element whose constructor throws is never counted.
        ++count;
        return *made;
    }
    // Takes its own copy, so an element of this same vector can be passed even when Grow moves the
    // elements away.
    void push_back(T value) { emplace_back(std::move(value)); }

    T* insert(const T* where, T value) {
        // Kept as an index, because growing would leave the pointer aimed at the old memory.
        const std::size_t index = where - first;
        emplace_back(std::move(value));
        // Brings the new last element to its place: x put at 1 in a b c goes from a b c x to a x b
        // c.
        std::rotate(first + index, end() - 1, end());
        return first + index;
    }
    T* erase(const T* from, const T* to) {
        T* const start = first + (from - first);
        T* const rest = first + (to - first);
        // Closes the gap, then destroys the leftovers: erasing places 1 and 2 of a b c d moves d
        // to place 1 and ends two living elements.
        T* const newEnd = std::move(rest, end(), start);
        std::destroy(newEnd, end());
        count = static_cast<std::uint32_t>(newEnd - first);
        return start;
    }
    // Those equal to the value, or that the test picks; says how many went.
    std::size_t Erase(const T& value) {
        return EraseIf([&](const T& element) { return element == value; });
    }
    template <class Test>
    std::size_t EraseIf(Test test) {
        const std::size_t before = count;
        // The elements that stay keep their order.
        erase(std::remove_if(begin(), end(), test), end());
        return before - count;
    }

private:
    T* Own() { return std::launder(reinterpret_cast<T*>(own)); }

    void Grow() {
        const std::size_t bigger = room * 2;
        T* const moved = static_cast<T*>(::operator new(bigger * sizeof(T)));
        // Every element changes address here, so pointers, references and iterators taken earlier
        // no longer hold.
        std::uninitialized_move(begin(), end(), moved);
        std::destroy(begin(), end());
        if (first != Own()) ::operator delete(first);
        first = moved;
        room = static_cast<std::uint32_t>(bigger);
    }

    T* first = Own();
    std::uint32_t count = 0;
    std::uint32_t room = Inline;
    alignas(T) std::byte own[Inline * sizeof(T)];
};
