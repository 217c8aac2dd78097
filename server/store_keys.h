#pragma once

#include <string>
#include <vector>

#include "server/store.h"

namespace WordRaceServer {

// What both stores derive the same way, so a database moved from one to the other finds the same rows.

// The unique key of an e-mail address: Unicode case folding, not just ASCII.
std::string EmailKey(const std::string& email);

// The ISO 3166 regions ICU knows, with the numeric code as id so ids stay stable across installs.
std::vector<CountryRecord> IsoCountries();

// Friendship requests listed by name: ordered by the other side's user name (the receiver's for sent
// requests, the sender's for received ones), keeping the date order among equal names.
void SortRequestsByOtherName(std::vector<FriendRequestRow>& rows, bool fromMe);

}  // namespace WordRaceServer
