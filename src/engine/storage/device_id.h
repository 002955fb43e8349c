#pragma once

#include <string>

// This installation's id: 32 hexadecimal digits, drawn at first use and kept in the data folder, apart from the
// preferences so that deleting those keeps the account. It is the player's only credential, and the log masks it.
std::string DeviceId();
