/*
 * Uses ICU to fold e-mail addresses into comparison keys and to build the country table, and
 * orders friendship request rows in memory. The functions are independent and keep no state here.
 */
#include "server/store_keys.h"

#include <unicode/locid.h>
#include <unicode/region.h>
#include <unicode/unistr.h>
#include <algorithm>

namespace WordRaceServer {

// The key is for comparing, not showing: folding turns "ß" into "ss", so it can be longer than the
// address. Spaces are not trimmed.
std::string EmailKey(const std::string& email) {
    std::string key;
    icu::UnicodeString::fromUTF8(email).foldCase().toUTF8String(key);
    return key;
}

std::vector<CountryRecord> IsoCountries() {
    std::vector<CountryRecord> countries;
    // ICU's array of two-letter codes ends with a null pointer, which stops the loop.
    for (const char* const* codes = icu::Locale::getISOCountries(); *codes; ++codes) {
        UErrorCode status = U_ZERO_ERROR;
        const icu::Region* region = icu::Region::getInstance(*codes, status);
        // The numeric code becomes the row's id, so a region without a positive one is left out.
        if (U_FAILURE(status) || !region || region->getNumericCode() <= 0) {
            continue;
        }
        icu::Locale locale("", *codes);
        icu::UnicodeString display;
        locale.getDisplayCountry(icu::Locale::getEnglish(), display);
        std::string name;
        display.toUTF8String(name);
        const std::string iso3 = locale.getISO3Country();
        if (iso3.empty() || name.empty()) {
            continue;
        }
        countries.push_back({static_cast<std::int64_t>(region->getNumericCode()), name, *codes, iso3});
    }
    return countries;
}

void SortRequestsByOtherName(std::vector<FriendRequestRow>& rows, bool fromMe) {
    std::stable_sort(rows.begin(), rows.end(), [fromMe](const auto& a, const auto& b) {
        // Names compare by bytes, so "Zoe" comes before "adam".
        return (fromMe ? a.to.userName : a.from.userName) < (fromMe ? b.to.userName : b.from.userName);
    });
}

}  // namespace WordRaceServer
