// The log, and the net that keeps one failing step from ending the game.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

enum class LogLevel { Info, Warning, Error };

class Log {
public:
    static void Info(std::string_view line) { Write(LogLevel::Info, line); }
    static void Warning(std::string_view line) { Write(LogLevel::Warning, line); }
    static void Error(std::string_view line) { Write(LogLevel::Error, line); }
    static void Write(LogLevel level, std::string_view line);

    // From now on this text is written as "***" wherever a line holds it. For credentials.
    static void Mask(std::string secret);

    // Lines go to the standard error until a sink is set; an empty one restores that. It outlasts the engine.
    using Sink = std::function<void(LogLevel, std::string_view)>;
    static void SetSink(Sink sink);

    // The latest lines as they were written, masked, the oldest first: for a viewer inside the game. A few hundred
    // are kept.
    static std::vector<std::string> Recent(std::size_t count);
    static std::uint64_t WrittenCount();  // lines written since the start, to tell when Recent changed

    // Call inside a catch block: logs the exception with the place where it was thrown, and counts it.
    static void CaughtException(std::string_view place);
    static int ExceptionCount();
    static const std::string& LastException();
};
