/*
 * Hashes the bytes with OpenSSL and writes the 16-byte digest as 32 lowercase hex digits, or
 * throws when the digest cannot be computed.
 */
#include "engine/text/md5.h"

#include <fmt/core.h>
#include <openssl/evp.h>

#include <stdexcept>

std::string Md5Hex(std::string_view bytes) {
    unsigned char digest[16];
    if (!EVP_Digest(bytes.data(), bytes.size(), digest, nullptr, EVP_md5(), nullptr)) {
        throw std::runtime_error("This system's OpenSSL offers no MD5");
    }
    std::string hex;
    for (const unsigned char byte : digest) hex += fmt::format("{:02x}", byte);
    return hex;
}
