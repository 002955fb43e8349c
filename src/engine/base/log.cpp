/*
 * Sends each line through masking, hands the result to the sink or to standard error, and keeps
 * the same masked text in a short history. The state is shared by the whole program, so a secret
 * has to be registered with Mask before the first line that holds it. CaughtException turns the
 * exception being handled into text and sends it down the same path as an error line.
 */
#include "engine/base/log.h"

#include <fmt/core.h>

#include <algorithm>
#include <cstdio>
#include <deque>
#include <exception>
#include <vector>

namespace {

Log::Sink sink;
std::vector<std::string> secrets;
int exceptionCount = 0;
std::string lastException;
constexpr std::size_t kRecentKept = 300;
std::deque<std::string> recent;
std::uint64_t writtenCount = 0;

// A request signature is as good as the credential it was made from. It shows as a run of 32 hexadecimal digits.
std::string WithoutSignatures(std::string text) {
    constexpr std::string_view kHexDigits = "0123456789abcdef";
    constexpr std::size_t kSignatureLength = 32;
    for (auto at = text.find_first_of(kHexDigits); at != std::string::npos;) {
        // A run that reaches the end of the text gives npos, which min turns into the text's size.
        const auto length = std::min(text.find_first_not_of(kHexDigits, at), text.size()) - at;
        // Only an exact run counts: 40 digits in a row stay as they are.
        const bool isSignature = length == kSignatureLength;
        if (isSignature) text.replace(at, length, "***");
        at = text.find_first_of(kHexDigits, isSignature ? at : at + length);
    }
    return text;
}

std::string Masked(std::string_view line) {
    std::string text(line);
    for (const std::string& secret : secrets) {
        // Resuming after the three asterisks keeps a secret such as "*" from matching its own
        // replacement for ever.
        for (auto at = text.find(secret); at != std::string::npos; at = text.find(secret, at + 3)) {
            text.replace(at, secret.size(), "***");
        }
    }
    return WithoutSignatures(std::move(text));
}

std::string CurrentExceptionText() {
    try {
        // Rethrows the exception being handled to learn its type; with none in flight this ends
        // the program.
        throw;
    } catch (const std::exception& error) {
        return error.what();
    } catch (...) {
        return "unknown exception";
    }
}

}  // namespace

void Log::Write(LogLevel level, std::string_view line) {
    std::string text = Masked(line);
    if (sink) {
        sink(level, text);
    } else {
        fmt::print(stderr, "{}\n", text);
    }
    // The sink has run by now, so a sink that calls Recent does not see the current line yet.
    if (recent.size() == kRecentKept) recent.pop_front();
    recent.push_back(std::move(text));
    ++writtenCount;
}

void Log::Mask(std::string secret) {
    if (secret.empty() || std::ranges::find(secrets, secret) != secrets.end()) return;
    secrets.push_back(std::move(secret));
}

void Log::SetSink(Sink newSink) { sink = std::move(newSink); }

std::vector<std::string> Log::Recent(std::size_t count) {
    // With 300 lines kept, a count of 50 starts at 250, and a count of 1000 starts at 0.
    const std::size_t first = recent.size() - std::min(count, recent.size());
    return {recent.begin() + static_cast<std::ptrdiff_t>(first), recent.end()};
}

std::uint64_t Log::WrittenCount() { return writtenCount; }

void Log::CaughtException(std::string_view place) {
    ++exceptionCount;
    // Masked here as well as in Write, because LastException hands out this text directly.
    lastException = Masked(fmt::format("Exception in {}: {}", place, CurrentExceptionText()));
    Error(lastException);
}

int Log::ExceptionCount() { return exceptionCount; }

const std::string& Log::LastException() { return lastException; }
