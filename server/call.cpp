/*
 * Establishes who sent a request and for which game. Every failed check throws a Refusal with its
 * own status, so a route only continues with a player from the store.
 */
#include "server/call.h"

namespace server {

void Call::RequireGame(const char* field) const {
    if (form.Text(field) != gameId) throw Refusal(Status::BadRequest, "unknown game");
}

Player Call::SignedPlayer(std::initializer_list<const char*> signedFields, SenderFields names) const {
    if (names.game) RequireGame(names.game);
    std::string signedText;
    // The sender must join the values in this same order, without separators: the listed fields,
    // game id, player id, device id.
    for (const char* field : signedFields) signedText += form.Text(field);
    signedText += gameId + form.Text(names.player) + form.Text("uid");
    if (form.Text(names.signature) != Md5Hex(signedText)) throw Refusal(Status::WrongSignature, "wrong signature");

    // The store is asked only once the signature matches.
    Player player = NamedPlayer(names.player);
    if (player.deviceId != form.Text("uid")) throw Refusal(Status::WrongPlayer, "not this device's player");
    return player;
}

Player Call::NamedPlayer(const char* field) const {
    const std::optional<Player> player = store.FindPlayer(form.Text(field));
    if (!player) throw Refusal(Status::WrongPlayer, "unknown player");
    return *player;
}

}  // namespace server
