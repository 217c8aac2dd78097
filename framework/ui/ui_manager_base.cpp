/*
 * Opens panels by name, keeps the loaded ones, handles the back key and passes dialog requests to
 * the shared UIDialogBox. ShowPanel looks the name up in the panel data and starts LoadPanel, a
 * coroutine that builds the panel, registers it in loadedPanels and shows it after any waits. A
 * panel that is not a popup replaces all loaded ones, while a popup joins them. The list is in
 * loading order, which Back relies on, and lastPanelName blocks repeated requests until a release
 * clears it.
 */
#include "framework/ui/ui_manager_base.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/core/logger.h"
#include "engine/input/input.h"
#include "engine/ui/event_system.h"
#include "engine/ui/ui_fields.h"
#include "framework/ui/panel_template.h"
#include "framework/ui/ui_base.h"
#include "framework/ui/ui_dialog_box.h"
#include "framework/ui/ui_names.h"
#include "framework/ui/ui_manager.h"

namespace Utilities::UI {

// lifecycle -------------------------------------------------------------------------------------------------

void UIManagerBase::Deserialize(const nlohmann::json& fields) {
    Engine::UI::Fields::Read(fields, "UIManager", "showOnStart", showOnStart);
    Engine::UI::Fields::Read(fields, "UIManager", "homePanel", homePanel);
    if (auto it = fields.find("data"); it != fields.end()) {
        if (it->is_string()) {
            data = UIPanelDataBase::Load(it->get<std::string>());
        } else {
            Engine::UI::Fields::Warn("UIManager", "data", "a registry name", *it);
        }
    }
}

void UIManagerBase::Awake() {
    // The default registry is only a fallback; data that is already set is kept.
    if (!data) {
        data = UIPanelDataBase::Load(UIPanelData::kDefaultName);
    }
}

void UIManagerBase::Start() {
    if (showOnStart) {
        ShowPanel(homePanel, 0, nullptr, 0.0f, false, {}, {}, false);
    }
}

void UIManagerBase::Update() {
    const Engine::Input& input = Engine::Input::Main();
    // While text is being typed, Escape belongs to the text field and must not close a panel.
    if (input.GetKeyDown(Engine::InputKey::Escape) && !input.IsTextInputActive()) {
        Back();
    }
}

bool UIManagerBase::Back() {
    const Engine::UI::EventSystem* events = Engine::UI::EventSystem::Current();
    // With no active event system the UI takes no input, so back is refused too, including onBack.
    if (events == nullptr || !events->IsActiveAndEnabled()) {
        return false;
    }
    // Newest first, so the popup opened last closes first. Full panels, hidden popups and popups
    // that are not interactable are passed over, and the search goes on to older ones. One call
    // hides at most one popup.
    for (auto it = loadedPanels.rbegin(); it != loadedPanels.rend(); ++it) {
        Engine::Object* panel = it->Get();
        if (panel == nullptr || panel->IsDestroying() || !panel->ActiveInHierarchy()) {
            continue;
        }
        UIBase* base = panel->GetComponent<UIBase>();
        if (base != nullptr && base->IsPopup() && base->interactable) {
            base->Hide();
            return true;
        }
    }
    // Reached only when no popup could be closed. The result tells the caller whether anything
    // handled the request.
    if (onBack) {
        onBack();
        return true;
    }
    return false;
}

void UIManagerBase::OnDestroy() {
    // Cleared here as well because ReleasePanels returns early, without touching the name, when no
    // panel is loaded.
    lastPanelName.clear();
    ReleasePanels();
}

// panels ----------------------------------------------------------------------------------------------------

void UIManagerBase::ShowPanel(const std::string& panelName, int index, Engine::Object* parent, float wait,
                              bool force, OnLoaded onLoaded, Action onDestroy, bool disableLoading) {
    // Only the latest name is compared: asking for A, A, B opens A once and then B, and a further
    // A goes through.
    if (panelName == lastPanelName) {
        return;  // a double tap on the same button opens the panel once
    }
    lastPanelName = panelName;
    if (!data) {
        return;
    }
    const UIPanel* row = UIPanelDataBase::FindIn(data->panels, panelName);
    if (row == nullptr) {
        Engine::Logger::Error(panelName + " Panel Not Found!");
        return;
    }
    // Whether a parent was given is passed separately, because a null Ref after the wait could
    // mean either no parent or one destroyed meanwhile.
    StartCoroutine(LoadPanel(row->reference, index, Engine::Ref<Engine::Object>(parent), parent != nullptr,
                             wait, force, std::move(onLoaded), std::move(onDestroy), disableLoading));
}

// The parameters are taken by value because the coroutine outlives the ShowPanel call; references
// to the caller's strings or actions would dangle after the first wait.
Engine::Routine UIManagerBase::LoadPanel(std::string reference, int index, Engine::Ref<Engine::Object> parent,
                                         bool hasParent, float wait, bool force, OnLoaded onLoaded,
                                         Action onDestroy, bool disableLoading) {
    // Templates load in the background: the panel never appears in the frame it was asked for.
    co_await Engine::NextFrame();
    // Resolved after the wait, so a parent destroyed in between is noticed. The manager's own
    // object serves only when no parent was asked for.
    Engine::Object* under = hasParent ? parent.Get() : &Owner();
    if (under == nullptr) {
        Engine::Logger::Warning("Panel '" + reference + "' not shown: its parent is gone");
        co_return;
    }
    std::string error;
    PanelTemplate::Hold tree = PanelTemplate::Load(reference, error);
    if (!tree) {
        Engine::Logger::Error(error);
        co_return;
    }
    // Built inactive so none of its activation logic runs before Show.
    Engine::Object* instance = PanelTemplate::Instantiate(tree, under, reference, false);
    tree.reset();
    if (instance == nullptr) {
        co_return;
    }
    if (onLoaded) {
        // The caller gets the instance while it is still inactive, before it is registered or
        // shown, so it can be filled in first.
        onLoaded(instance);
    }
    UIBase* panel = instance->GetComponent<UIBase>();
    if (panel == nullptr) {
        Engine::Logger::Error("Panel '" + reference + "' has no UIBase and cannot be shown");
        Engine::Destroy(instance);
        co_return;
    }
    if (onDestroy) {
        panel->onDestroy.AddListener(onDestroy);
    }
    // This must come before the new panel joins loadedPanels, or it would be destroyed with the
    // old ones. It also comes after the checks above, so a panel that fails to load leaves the
    // present ones in place.
    if (!panel->isPopup) {
        ReleasePanels();
    }
    // Index 0 means no choice and leaves the children as the template has them. Any other index
    // shows just that child; if it does not exist, all children stay hidden.
    if (index != 0) {
        for (Engine::Object* child : instance->Children()) {
            child->SetActive(false);
        }
        if (Engine::Object* chosen = instance->GetChild(index)) {
            chosen->SetActive(true);
        } else {
            Engine::Logger::Warning("Panel '" + reference + "' has no child " + std::to_string(index));
        }
    }
    loadedPanels.emplace_back(instance);

    // The panel can be released during the waits below, so it is held by Ref and checked again
    // before Show.
    Engine::Ref<UIBase> shown(panel);
    // The indicator needs the panel's showLoading, a caller that allows it, and a loading template
    // in the data; otherwise only wait applies.
    if (!panel->showLoading || disableLoading || !data || data->loading.empty()) {
        if (wait > 0.0f) {
            co_await Engine::WaitForSeconds(wait);
        }
    } else {
        PanelTemplate::Hold loadingTree = PanelTemplate::Load(data->loading, error);
        Engine::Object* indicator =
            loadingTree ? PanelTemplate::Instantiate(loadingTree, under, data->loading, true) : nullptr;
        // A missing indicator is logged but does not stop the panel; loadingTime is still waited
        // out.
        if (!loadingTree) {
            Engine::Logger::Error(error);
        }
        loadingTree.reset();
        if (data->loadingTime > 0.0f) {
            co_await Engine::WaitForSeconds(data->loadingTime);
        }
        Engine::Destroy(indicator);
        // The caller's wait is added after the indicator is removed: a loadingTime of 0.5 and a
        // wait of 0.2 show the panel after about 0.7 seconds.
        if (wait > 0.0f) {
            co_await Engine::WaitForSeconds(wait);
        }
    }
    if (UIBase* target = shown.Get(); target != nullptr && !target->Owner().IsDestroying()) {
        target->Show(force);
    }
}

void UIManagerBase::ReleasePanels() {
    if (loadedPanels.empty()) {
        return;
    }
    lastPanelName.clear();
    // The list is moved out and emptied before anything is destroyed, so a call back into the
    // manager during the loop finds no panels and cannot disturb it.
    const auto panels = std::move(loadedPanels);
    loadedPanels.clear();
    for (const auto& panel : panels) {
        Engine::Destroy(panel.Get());
    }
}

void UIManagerBase::ReleasePanel(Engine::Object* panel) {
    if (panel == nullptr) {
        return;
    }
    auto it = std::find_if(loadedPanels.begin(), loadedPanels.end(),
                           [panel](const Engine::Ref<Engine::Object>& p) { return p.Get() == panel; });
    // A panel that is not in the list is left alone, not destroyed.
    if (it == loadedPanels.end()) {
        return;
    }
    // Cleared whichever panel is released, so the last name asked for can be opened again.
    lastPanelName.clear();
    loadedPanels.erase(it);
    Engine::Destroy(panel);
}

// Gives nullopt rather than an empty list when there is nothing to name. The names are copied
// before sorting, so the registry keeps its own order.
std::optional<std::vector<std::string>> UIManagerBase::GetPanelNames() const {
    if (!data || data->panels.empty()) {
        return std::nullopt;
    }
    std::vector<std::string> names;
    for (const auto& row : data->panels) {
        names.push_back(row.name);
    }
    std::sort(names.begin(), names.end());
    return names;
}

// dialogs ---------------------------------------------------------------------------------------------------

UIDialogResult UIManagerBase::PrepareDialog(const std::string& name) {
    if (!data || data->dialogBoxes.empty()) {
        return {false, "no dialog boxes are registered"};
    }
    const UIPanel* row = UIPanelDataBase::FindIn(data->dialogBoxes, name);
    if (row == nullptr) {
        const std::string message = "Dialog box '" + name + "' is not registered";
        Engine::Logger::Error(message);
        return {false, message};
    }
    UIDialogBox* box = UIDialogBox::ins();
    if (box == nullptr) {
        return {false, "the dialog box is gone (the application is quitting)"};
    }
    box->Init(&Owner(), row->reference, row->name, row->variant);
    // A default result counts as success in the overloads' tests.
    return {};
}

UIDialogResult UIManagerBase::ShowDialog(const std::string& name, const std::string& message, Action okAction,
                                         const std::string& okLabel, Action closeAction, bool disableClose,
                                         OnLoaded onLoaded) {
    auto result = PrepareDialog(name);
    if (result) {
        UIDialogBox::ins()->Show(message, std::move(okAction), okLabel, std::move(closeAction), disableClose,
                                 std::move(onLoaded));
    }
    return result;
}

UIDialogResult UIManagerBase::ShowDialog(const std::string& name, const std::string& message,
                                         const std::string& title, Action closeAction, bool disableClose,
                                         OnLoaded onLoaded) {
    auto result = PrepareDialog(name);
    if (result) {
        UIDialogBox::ins()->Show(message, title, std::move(closeAction), disableClose, std::move(onLoaded));
    }
    return result;
}

UIDialogResult UIManagerBase::ShowDialog(const std::string& name, const std::string& message,
                                         Action yesAction, Action noAction, Action closeAction,
                                         bool disableClose, OnLoaded onLoaded) {
    auto result = PrepareDialog(name);
    if (result) {
        UIDialogBox::ins()->Show(message, std::move(yesAction), std::move(noAction), std::move(closeAction),
                                 disableClose, std::move(onLoaded));
    }
    return result;
}

UIDialogResult UIManagerBase::ShowMessage(const std::string& message, const std::string& title,
                                          Action closeAction, OnLoaded onLoaded) {
    // The text in third place selects the title overload. Passing false leaves closing enabled.
    return ShowDialog(UIDialogs::Default, message, title, std::move(closeAction), false, std::move(onLoaded));
}

void UIManagerBase::HideDialog() {
    if (auto* box = UIDialogBox::ins()) {
        box->DestroyLast();
    }
}

void UIManagerBase::HideMessage() {
    // Messages are shown through ShowDialog, so they are hidden the same way.
    HideDialog();
}

}  // namespace Utilities::UI
