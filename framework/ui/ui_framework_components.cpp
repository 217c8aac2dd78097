/*
 * Ties the type names written in templates and scenes to the component classes that they create.
 */
#include "framework/ui/ui_framework_components.h"

#include "engine/assets/component_registry.h"
#include "framework/ui/ui_base.h"
#include "framework/ui/ui_base_show.h"
#include "framework/ui/ui_dialog_box.h"
#include "framework/ui/ui_draggable.h"
#include "framework/ui/ui_draggable_edit_bar.h"
#include "framework/ui/ui_draggable_manager.h"
#include "framework/ui/ui_grid_base.h"
#include "framework/ui/ui_manager.h"
#include "framework/ui/ui_tasks.h"

namespace Utilities::UI {

// The strings are part of the template format: renaming a class is harmless as long as its string
// stays, but changing a string breaks the templates that use it. A new component of this layer
// needs a line here before a template can name it.
void RegisterUIFrameworkComponents() {
    Engine::ComponentRegistry::Register<UIElement>("UIElement");
    Engine::ComponentRegistry::Register<UIElementShow>("UIElementShow");
    Engine::ComponentRegistry::Register<UIGrid>("UIGrid");
    Engine::ComponentRegistry::Register<UIManager>("UIManager");
    Engine::ComponentRegistry::Register<UITasks>("UITasks");
    Engine::ComponentRegistry::Register<UIDialogBox>("UIDialogBox");
    Engine::ComponentRegistry::Register<UIDraggable>("UIDraggable");
    Engine::ComponentRegistry::Register<UIDraggableManager>("UIDraggableManager");
    Engine::ComponentRegistry::Register<UIDraggableEditBar>("UIDraggableEditBar");
}

}  // namespace Utilities::UI
