// What is sent to a web server, and what comes back.
#pragma once

#include <concepts>
#include <string>
#include <string_view>
#include <vector>

#include "engine/text/numbers.h"

// A number is sent as ToText writes it.
struct FormField {
    FormField(std::string name, std::string value) : name(std::move(name)), value(std::move(value)) {}
    template <class Number>
        requires std::integral<Number> || std::floating_point<Number>
    FormField(std::string name, Number value) : FormField(std::move(name), ToText(value)) {}

    std::string name;
    std::string value;
};

// Sent in this order, empty values too.
using Form = std::vector<FormField>;

// "a=1&b=two%20words": the body of a form post, or the query to put after a "?".
std::string EncodeForm(const Form& form);
std::string EscapeUrl(std::string_view text);

struct WebRequest {
    std::string url;    // sent as it is: "//" stays. Plain http reaches only this machine.
    Form form;          // a GET appends it as the query
    float timeout = 0;  // seconds from when it is sent; 0 stands for 30

    // The value of a form field, or "".
    std::string Field(std::string_view name) const;
};

enum class WebResult {
    Success,
    ConnectionError,      // also a time-out
    ProtocolError,        // a status of 400 or more
    DataProcessingError,  // the body is not what was asked for
};

struct WebReply {
    WebResult result = WebResult::Success;
    int status = 200;   // 0 when nothing came
    std::string text;   // the body, after an error status too
    std::string error;  // "" on success; else such as "HTTP/1.1 404 Not Found" or "Request timeout"

    static WebReply WithStatus(int status, std::string body);
    static WebReply Unreachable(std::string error = "Cannot connect to destination host");
    static WebReply TimedOut() { return Unreachable("Request timeout"); }

    bool Ok() const { return result == WebResult::Success; }
    // "Success", "ConnectionError", "ProtocolError" or "DataProcessingError".
    std::string ResultName() const;
};
