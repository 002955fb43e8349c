#pragma once

#include <fcntl.h>
#include <unistd.h>

#include <string>

// An open file of the operating system. One that it creates is for the user's eyes only.
class Descriptor {
public:
    Descriptor(const std::string& path, int flags) : number(open(path.c_str(), flags | O_CLOEXEC, 0600)) {}
    Descriptor(const Descriptor&) = delete;
    ~Descriptor() {
        if (*this) close(number);
    }

    explicit operator bool() const { return number >= 0; }
    int Number() const { return number; }

private:
    int number;
};
