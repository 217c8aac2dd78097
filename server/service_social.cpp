// Friendship and notification operations of the service.
#include "server/json_views.h"
#include "server/periods.h"
#include "server/service.h"
#include "server/sqlite_connection.h"

namespace WordRaceServer {

namespace {

const Message kNoPlayer{"There is no player with this id.", "Bu numarada bir oyuncu yok."};

// Any language other than "tr" gets English, and any type other than FriendshipAccepted is worded
// as a request, so a new notification type needs its own branch here and in NotificationTypeName.
std::string NotificationText(const NotificationRow& row, const std::string& uiLang) {
    const std::string& name = row.from.userName;
    if (row.type == NotificationType::FriendshipAccepted) {
        return uiLang == "tr" ? name + " arkadaşlık isteğinizi kabul etti."
                              : name + " accepted your friendship request.";
    }
    return uiLang == "tr" ? name + " size arkadaşlık isteği gönderdi."
                          : name + " sent you a friendship request.";
}

std::string_view NotificationTypeName(NotificationType type) {
    return type == NotificationType::FriendshipAccepted ? "friendship_accepted" : "friendship_request";
}

}  // namespace

// Handles five friendship operations in one method: the shared checks come first, then a switch on
// the action. Success is an empty answer, and a refusal is thrown as an ApiFailure.
Service::Data Service::FriendshipAction(Context& ctx, EndpointId action) {
    const std::int64_t me = ctx.Me().id;
    // A missing user_id becomes 0 and goes through the same checks as any other id.
    const std::int64_t other = ctx.req.Int("user_id").value_or(0);
    if (other == me) {
        throw ApiFailure(StatusCode::InvalidValue,
                         {"You cannot do this with yourself.", "Bunu kendinizle yapamazsınız."});
    }
    if (!store.FindUser(other)) {
        throw ApiFailure(StatusCode::NotFound, kNoPlayer);
    }
    // Both directions are read up front so that accept, ignore and cancel can tell a request that
    // is absent (NotFound) from one that runs the other way (AccessDenied). These are snapshots:
    // sending does not use them, and accepting is checked again in the store.
    const auto sent = store.FindRequest(me, other);
    const auto received = store.FindRequest(other, me);
    switch (action) {
        case EndpointId::SendFriendshipRequest:
            // One step in the store, so two players asking each other at once end up friends once.
            switch (store.SendRequest(me, other, ctx.now)) {
                case FriendRequestOutcome::Sent:
                case FriendRequestOutcome::BecameFriends:
                    // A crossing request ends in friendship, and the client gets the same empty
                    // answer as for a plain send.
                    return std::nullopt;
                case FriendRequestOutcome::AlreadyFriends:
                    throw ApiFailure(StatusCode::InvalidValue, {"You are already friends with this player.",
                                                                "Bu oyuncuyla zaten arkadaşsınız."});
                case FriendRequestOutcome::AlreadySent:
                    // Leaves only the inner switch; the throw right after it reports the
                    // duplicate. An ignored request also counts as already sent, since ignoring
                    // keeps its row.
                    break;
            }
            throw ApiFailure(StatusCode::InvalidValue,
                             {"You have already sent this player a friendship request.",
                              "Bu oyuncuya zaten arkadaşlık isteği gönderdiniz."});
        case EndpointId::AcceptFriendshipRequest:
        case EndpointId::IgnoreFriendshipRequest:
            if (!received) {
                if (sent) {
                    throw ApiFailure(StatusCode::AccessDenied,
                                     {"Only the player who received the request can answer it.",
                                      "İsteği yalnızca alan oyuncu yanıtlayabilir."});
                }
                throw ApiFailure(StatusCode::NotFound, {"There is no friendship request from this player.",
                                                        "Bu oyuncudan bir arkadaşlık isteği yok."});
            }
            if (action == EndpointId::AcceptFriendshipRequest) {
                try {
                    // The request found above can be cancelled or accepted before this runs. The
                    // store then deletes no row and throws StoreConflict, which is answered with
                    // the same NotFound as a request that was never there.
                    store.AcceptRequest(*received, ctx.now);
                } catch (const StoreConflict&) {
                    throw ApiFailure(StatusCode::NotFound,
                                     {"There is no friendship request from this player.",
                                      "Bu oyuncudan bir arkadaşlık isteği yok."});
                }
            } else {
                // Marks the row and keeps it. The receiver can still accept it later, because
                // FindRequest does not look at is_ignored.
                store.IgnoreRequest(received->id);
            }
            return std::nullopt;
        case EndpointId::CancelFriendshipRequest:
            if (!sent) {
                if (received) {
                    throw ApiFailure(StatusCode::AccessDenied,
                                     {"Only the player who sent the request can cancel it.",
                                      "İsteği yalnızca gönderen oyuncu iptal edebilir."});
                }
                throw ApiFailure(StatusCode::NotFound, {"You have not sent this player a friendship request.",
                                                        "Bu oyuncuya arkadaşlık isteği göndermediniz."});
            }
            // Deletes by id, so if the request was settled meanwhile no row matches and the call
            // still succeeds.
            store.DeleteRequest(sent->id);
            return std::nullopt;
        case EndpointId::RemoveFriendship:
            // Testing one direction is enough, since the store writes and removes the two rows of
            // a friendship together.
            if (!store.AreFriends(me, other)) {
                throw ApiFailure(StatusCode::NotFound, {"You are not friends with this player.",
                                                        "Bu oyuncuyla arkadaş değilsiniz."});
            }
            store.RemoveFriendship(me, other);
            return std::nullopt;
        default:
            break;
    }
    throw ApiFailure(StatusCode::NotFound, {"Unknown request.", "Bilinmeyen istek."});
}

Service::Data Service::FriendshipRequests(Context& ctx) {
    // Each flag has one text that turns it on. Any other text means requests sent to the player,
    // not ignored, with the newest first.
    const bool fromMe = ctx.req.Text("type") == "from_me";
    const bool ignored = ctx.req.Text("is_ignored") == "1";
    const bool byName = ctx.req.Text("order_by") == "full_name";
    nlohmann::ordered_json items = nlohmann::ordered_json::array();
    for (const auto& row : store.ListRequests(ctx.Me().id, fromMe, ignored, byName, ctx.client.gameCode)) {
        nlohmann::ordered_json item;
        item["id"] = row.request.id;
        item["user_from"] = UserShortJson(row.from);
        item["user_to"] = UserShortJson(row.to);
        item["is_ignored"] = row.request.isIgnored;
        item["created_at"] = FormatUtc(row.request.createdAt);
        items.push_back(std::move(item));
    }
    nlohmann::ordered_json data;
    data["items"] = std::move(items);
    return data;
}

Service::Data Service::MyFriends(Context& ctx) {
    const bool byCreation = ctx.req.Text("order_by") == "create_date";
    const auto friends = store.ListFriends(ctx.Me().id, byCreation, ctx.client.gameCode);
    nlohmann::ordered_json items = nlohmann::ordered_json::array();
    for (const auto& user : friends) {
        // A friend's address is theirs: the member stays, empty.
        auto item = UserJson(user, ctx.now);
        item["email"] = "";
        items.push_back(std::move(item));
    }
    nlohmann::ordered_json data;
    // This counts the whole list, as ListFriends applies no limit.
    data["total_count"] = friends.size();
    data["items"] = std::move(items);
    return data;
}

Service::Data Service::Notifications(Context& ctx) {
    const std::string seen = ctx.req.Text("is_seen");
    // "all" gives no filter, "1" gives only seen notifications, and any other text only unseen
    // ones. The explicit optional keeps a filter of false apart from no filter.
    const std::optional<bool> filter = seen == "all" ? std::nullopt : std::optional<bool>(seen == "1");
    nlohmann::ordered_json items = nlohmann::ordered_json::array();
    for (const auto& row : store.ListNotifications(ctx.Me().id, filter, ctx.client.gameCode)) {
        nlohmann::ordered_json item;
        item["id"] = row.id;
        item["user_from"] = UserShortJson(row.from);
        item["type"] = NotificationTypeName(row.type);
        item["is_seen"] = row.isSeen;
        item["message"] = NotificationText(row, ctx.req.uiLang);
        item["created_at"] = FormatUtc(row.createdAt);
        items.push_back(std::move(item));
    }
    nlohmann::ordered_json data;
    data["items"] = std::move(items);
    return data;
}

Service::Data Service::MarkNotifications(Context& ctx) {
    // Listing leaves is_seen alone, so notifications stay unseen until this call, which also
    // covers those beyond the 200 that a listing returns.
    store.MarkNotificationsSeen(ctx.Me().id);
    return std::nullopt;
}

}  // namespace WordRaceServer
