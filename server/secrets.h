#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace WordRaceServer {

// Hex of `bytes` bytes from OpenSSL's secure random source; throws when it cannot provide them.
std::string RandomHex(std::size_t bytes);
// A code of `digits` decimal digits, uniformly drawn (for the codes people type from a mail).
std::string RandomDigits(int digits);
// SHA-256 hex: how tokens and one-time codes are kept, so a copy of the database grants no session.
std::string Sha256Hex(std::string_view text);

// Passwords: PBKDF2-HMAC-SHA256 with a random 16-byte salt, written as
// "pbkdf2-sha256$<iterations>$<salt hex>$<hash hex>" so the cost can rise without breaking old hashes.
std::string HashPassword(std::string_view password, int iterations);
bool VerifyPassword(std::string_view password, std::string_view stored);

}  // namespace WordRaceServer
