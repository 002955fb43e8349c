// A library that is opened when it is first needed rather than at launch, for one that brings many others with it and
// is not needed for the first frame. Its functions are declared by its own header as usual:
//
//     struct Curl {
//         SharedLibrary file{"libcurl.so.4"};
//         LIBRARY_FUNCTION(file, curl_easy_init);
//     };
//
// and are then called as members, `curl.curl_easy_init()`. Nothing is ever closed again.
#pragma once

#include <string>

class SharedLibrary {
public:
    // Throws a std::runtime_error that says why, when the library or one of its functions is missing.
    explicit SharedLibrary(std::string fileName);
    SharedLibrary(const SharedLibrary&) = delete;

    template <class Pointer>
    Pointer Get(const char* name) const {
        return reinterpret_cast<Pointer>(Find(name));
    }

private:
    void* Find(const char* name) const;

    std::string fileName;
    void* handle;
};

// A member that points to the library's function of that name.
#define LIBRARY_FUNCTION(library, name) decltype(&::name) name = (library).Get<decltype(&::name)>(#name)
