/*
 * Renders a refusal as a JSON reply.
 */
#include "server/reply.h"

#include <nlohmann/json.hpp>

namespace server {

Reply Refusal::ToReply() const {
    const int number = static_cast<int>(status);
    const nlohmann::json body = {{"message", number}, {"error", what()}};
    // Invalid UTF-8 in the reason is replaced; with the default handler dump would throw here.
    return {.body = body.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace), .status = number};
}

}  // namespace server
