// The running application, and what it may ask of the system around it.
#pragma once

#include <string>
#include <string_view>

class Application {
public:
    static std::string Version();  // such as "1.0.0"
    static std::string Id();       // the package's name, as a store page wants it
    // The deep link that opened the application, or "".
    static const std::string& LaunchAddress();

    static int TargetFrameRate();
    static void SetTargetFrameRate(int framesPerSecond);
    // The play area is always upright, so this is only remembered.
    static void LockToPortrait();
    static bool IsLockedToPortrait();

    // Opens an http or https address in the system's browser. Any other, and every one without a window, is only
    // logged, as "Open address: ...".
    static void OpenUrl(std::string_view address);

    static void SetClipboard(const std::string& text);
    static std::string Clipboard();

    // The application ends after this frame.
    static void Quit();
    static bool IsQuitting();
};
