#pragma once

#include <functional>

#include "engine/core/routine.h"
#include "social/records/notification_response.h"

namespace Vemra::SocialApi {

class VemraSocial;

// The user's notifications: the list and marking them all as seen.
class Notifications {
public:
    using Callback = std::function<void(const NotificationResponse&)>;
    using Callback2 = std::function<void(const StatusResponse&)>;

    // All notifications, or only the unseen ones.
    static Engine::Routine GetNotifications(VemraSocial& social, bool allNotifications, Callback callback);
    static Engine::Routine MarkNotifications(VemraSocial& social, Callback2 callback);
};

}  // namespace Vemra::SocialApi
