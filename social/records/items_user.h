#pragma once

#include <string>

namespace Vemra::SocialApi::Items {

// What registration and profile update send; empty fields are left out of the request.
struct User {
    std::string email;
    std::string username;
    std::string password;
    std::string firstName;
    std::string lastName;
    std::string birthday;
    std::string gender;
    // ISO 3166 two-letter code of the country the player is ranked in; the server also takes it.
    std::string countryCode;
};

}  // namespace Vemra::SocialApi::Items
