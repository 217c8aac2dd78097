#include "social/operations/friendship.h"

#include "social/operations/reply_reader.h"
#include "social/operations/social_call.h"
#include "social/session/vemra_social.h"

namespace Vemra::SocialApi {

std::string_view Friendship::EndpointOf(RequestType requestType) {
    switch (requestType) {
        case RequestType::Send:
            return "send-friendship-request";
        case RequestType::Accept:
            return "accept-friendship-request";
        case RequestType::Ignore:
            return "ignore-friendship-request";
        case RequestType::Cancel:
            return "cancel-friendship-request";
        case RequestType::Remove:
            return "remove-friendship";
    }
    return "send-friendship-request";
}

std::string_view Friendship::Name(FriendshipType type) {
    return type == FriendshipType::to_me ? "to_me" : "from_me";
}

std::string_view Friendship::Name(OrderBy order) {
    return order == OrderBy::create_date ? "create_date" : "full_name";
}

Engine::Routine Friendship::FriendshipRequest(VemraSocial& social, RequestType requestType, int userId,
                                              Callback callback) {
    Values values{{"user_id", std::to_string(userId)}};
    const StatusResponse status = co_await social.Request(
        MakeCall(std::string(EndpointOf(requestType)), HTTPMethod::POST, true, false, std::move(values)));
    if (callback) {
        callback(status);
    }
}

Engine::Routine Friendship::FriendshipRequests(VemraSocial& social, FriendshipType friendshipType,
                                               bool ignoredRequests, Callback2 callback) {
    FriendshipResponse response;
    Values values{{"type", std::string(Name(friendshipType))},
                  {"is_ignored", ignoredRequests ? "1" : "0"},
                  {"order_by", "create_date"}};
    response.status = co_await social.Request(
        MakeCall("friendship-requests", HTTPMethod::GET, true, false, std::move(values)));
    response.friendshipRequests = ReplyReader::Items<FriendshipResponse::FriendshipRequest>(response.status);
    if (callback) {
        callback(response);
    }
}

MyFriendsResponse Friendship::ReadMyFriends(StatusResponse status) {
    MyFriendsResponse response;
    response.status = std::move(status);
    if (const nlohmann::json* data = ReplyReader::Data(response.status)) {
        const auto count = data->find("total_count");
        response.total_count = count != data->end() && count->is_number_integer() ? count->get<int>() : 0;
    }
    response.friends = ReplyReader::Items<AuthResponse::User>(response.status);
    if (!response.status.isSuccess) {
        response.total_count = 0;
    }
    return response;
}

Engine::Routine Friendship::MyFriends(VemraSocial& social, Callback3 callback) {
    Values values{{"order_by", std::string(Name(OrderBy::full_name))}};
    const MyFriendsResponse response = ReadMyFriends(
        co_await social.Request(MakeCall("my-friends", HTTPMethod::GET, true, false, std::move(values))));
    if (response.status.isSuccess) {
        social.MyFriendsSetCache(response);
    }
    if (callback) {
        callback(response);
    }
}

}  // namespace Vemra::SocialApi
