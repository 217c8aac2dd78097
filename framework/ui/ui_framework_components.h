#pragma once

namespace Utilities::UI {

// Makes "UIElement", "UIElementShow", "UIGrid", "UIManager", "UITasks" and "UIDialogBox" available to
// templates and scenes. The app calls it once at start-up, beside the other layers' registrations.
void RegisterUIFrameworkComponents();

}  // namespace Utilities::UI
