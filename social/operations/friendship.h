#pragma once

#include <functional>
#include <string_view>

#include "engine/core/routine.h"
#include "social/records/friendship_response.h"
#include "social/records/my_friends_response.h"

namespace Vemra::SocialApi {

class VemraSocial;

// Friendship requests and the friends list; all with the access token, none with the game code.
class Friendship {
public:
    enum class RequestType { Send = 0, Accept = 1, Ignore = 2, Cancel = 3, Remove = 4 };
    enum class FriendshipType { from_me = 0, to_me = 1 };
    enum class OrderBy { full_name = 0, create_date = 1 };

    using Callback = std::function<void(const StatusResponse&)>;
    using Callback2 = std::function<void(const FriendshipResponse&)>;
    using Callback3 = std::function<void(const MyFriendsResponse&)>;

    // The endpoint of each action.
    static std::string_view EndpointOf(RequestType requestType);
    static std::string_view Name(FriendshipType type);
    static std::string_view Name(OrderBy order);

    // POST to the action's endpoint with user_id.
    static Engine::Routine FriendshipRequest(VemraSocial& social, RequestType requestType, int userId,
                                             Callback callback);
    // The requests sent by the user (from_me) or addressed to them (to_me), ignored ones or the others.
    static Engine::Routine FriendshipRequests(VemraSocial& social, FriendshipType friendshipType,
                                              bool ignoredRequests, Callback2 callback);
    // The friends by full name; a successful read replaces the cache before the callback runs.
    static Engine::Routine MyFriends(VemraSocial& social, Callback3 callback);

    // Reads a friends-list reply into its record (also what the cache refresh reads).
    static MyFriendsResponse ReadMyFriends(StatusResponse status);
};

}  // namespace Vemra::SocialApi
