/*
 * Turns form fields into URL-encoded text, and the outcome of a request into a WebReply.
 * EncodeForm escapes names and values apart before joining them, so that a "&" or "=" inside one
 * cannot be read as a separator. Replies are built by WithStatus when a status came, else by
 * Unreachable.
 */
#include "engine/net/web_request.h"

#include <fmt/core.h>

#include "engine/text/strings.h"

namespace {

constexpr int kFirstErrorStatus = 400;

bool IsUnreserved(char c) {
    const bool isLetter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    return isLetter || (c >= '0' && c <= '9') || c == '-' || c == '.' || c == '_' || c == '~';
}

std::string_view ReasonPhrase(int status) {
    switch (status) {
        case 400: return "Bad Request";
        case 401: return "Unauthorized";
        case 403: return "Forbidden";
        case 404: return "Not Found";
        case 409: return "Conflict";
        case 429: return "Too Many Requests";
        case 500: return "Internal Server Error";
        case 502: return "Bad Gateway";
        case 503: return "Service Unavailable";
        case 504: return "Gateway Timeout";
        default: return "Error";
    }
}

}  // namespace

std::string EncodeForm(const Form& form) {
    std::vector<std::string> pairs;
    for (const FormField& field : form) pairs.push_back(EscapeUrl(field.name) + "=" + EscapeUrl(field.value));
    return Join(pairs, "&");
}

// Works byte by byte, so a UTF-8 "é" becomes "%C3%A9". A space becomes "%20" and a plus sign
// "%2B".
std::string EscapeUrl(std::string_view text) {
    std::string escaped;
    for (const char c : text) {
        escaped += IsUnreserved(c) ? std::string(1, c) : fmt::format("%{:02X}", static_cast<unsigned char>(c));
    }
    return escaped;
}

// The first of several fields with one name wins, and a missing field looks the same as an empty
// one.
std::string WebRequest::Field(std::string_view name) const {
    for (const FormField& field : form) {
        if (field.name == name) return field.value;
    }
    return "";
}

WebReply WebReply::WithStatus(int status, std::string body) {
    // Anything below 400 is a success, a 304 too.
    if (status < kFirstErrorStatus) return {.status = status, .text = std::move(body)};
    return {.result = WebResult::ProtocolError,
            .status = status,
            .text = std::move(body),
            .error = fmt::format("HTTP/1.1 {} {}", status, ReasonPhrase(status))};
}

WebReply WebReply::Unreachable(std::string error) {
    return {.result = WebResult::ConnectionError, .status = 0, .error = std::move(error)};
}

std::string WebReply::ResultName() const {
    // In the order of WebResult, whose value is the index: a new result needs its name at the same
    // place.
    constexpr const char* names[] = {"Success", "ConnectionError", "ProtocolError", "DataProcessingError"};
    return names[static_cast<int>(result)];
}
