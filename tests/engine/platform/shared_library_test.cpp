/*
 * Binds strlen from the C library and calls it, then checks that a missing library or function
 * throws a runtime_error that names it.
 */
#include "engine/platform/shared_library.h"

#include <gmock/gmock.h>

#include <cstring>
#include <stdexcept>

namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

struct C {
    // Declared first because members are initialized in order, and the function below is looked up
    // in it.
    SharedLibrary file{"libc.so.6"};
    LIBRARY_FUNCTION(file, strlen);
};

TEST(SharedLibrary, CallsWhatItFindsAndSaysWhatIsMissing) {
    const C c;
    EXPECT_EQ(c.strlen("four"), 4u);
    EXPECT_THAT([] { SharedLibrary("libwildmarch-nowhere.so.1"); },
                ThrowsMessage<std::runtime_error>(HasSubstr("Cannot open libwildmarch-nowhere.so.1")));
    EXPECT_THAT([&] { c.file.Get<void (*)()>("wildmarch_nowhere"); },
                ThrowsMessage<std::runtime_error>(HasSubstr("Cannot find wildmarch_nowhere in libc.so.6")));
}

}  // namespace
