// A record that several owners share by identity. Like a shared_ptr, but using an empty one throws.
// As an authored field it is either written in place or names a table entry under assets/data.
#pragma once

#include <memory>
#include <utility>

[[noreturn]] void ThrowEmptyShared();

template <class T>
class Shared : public std::shared_ptr<T> {
public:
    using std::shared_ptr<T>::shared_ptr;
    Shared(std::shared_ptr<T> pointer) : std::shared_ptr<T>(std::move(pointer)) {}

    T* operator->() const {
        if (!*this) ThrowEmptyShared();
        return this->get();
    }
    T& operator*() const { return *operator->(); }
};

template <class T, class... Args>
Shared<T> MakeShared(Args&&... args) {
    return std::make_shared<T>(std::forward<Args>(args)...);
}
