#include "social/operations/notifications.h"

#include "social/operations/reply_reader.h"
#include "social/operations/social_call.h"
#include "social/session/vemra_social.h"

namespace Vemra::SocialApi {

Engine::Routine Notifications::GetNotifications(VemraSocial& social, bool allNotifications,
                                                Callback callback) {
    NotificationResponse response;
    Values values{{"is_seen", allNotifications ? "all" : "0"}, {"order_by", "create_date"}};
    response.status =
        co_await social.Request(MakeCall("notifications", HTTPMethod::GET, true, false, std::move(values)));
    response.notifications = ReplyReader::Items<NotificationResponse::Notification>(response.status);
    if (callback) {
        callback(response);
    }
}

Engine::Routine Notifications::MarkNotifications(VemraSocial& social, Callback2 callback) {
    const StatusResponse status =
        co_await social.Request(MakeCall("mark-notifications", HTTPMethod::POST, true, false));
    if (callback) {
        callback(status);
    }
}

}  // namespace Vemra::SocialApi
