#pragma once

#include <stdexcept>
#include <string>

namespace server {

enum class Method { Get, Post };

// Why a request is refused. The redeem screen has a text for 401, 403 and each number of a code.
enum class Status {
    BadRequest = 400,
    WrongSignature = 401,
    WrongPlayer = 403,
    NotFound = 404,
    UnknownCode = 406,
    AlreadyClaimed = 409,
    CodeOutOfStock = 412,
    TooLarge = 413,
    CodeAlreadyClaimed = 424,
    CodeNotOpenYet = 425,
    CodeExpired = 498,
    InternalError = 500,
};

struct Reply {
    std::string body;
    std::string contentType = "application/json";
    int status = 200;
};

// Thrown anywhere below a route: the request's writes are undone and the client gets the status.
class Refusal : public std::runtime_error {
public:
    Refusal(Status status, const std::string& reason) : std::runtime_error(reason), status(status) {}

    // {"message": STATUS, "error": REASON}
    Reply ToReply() const;

private:
    Status status;
};

}  // namespace server
