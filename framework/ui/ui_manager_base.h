#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "framework/core/singleton.h"
#include "framework/ui/ui_panel_data_base.h"

namespace Utilities::UI {

class UIManager;
class UIBase;

// What a dialog request came to: ok, or why no dialog opens.
struct UIDialogResult {
    bool ok = true;
    std::string message;
    explicit operator bool() const { return ok; }
};

// Owns the panels of its scene: loads a panel by name from the registry (optionally behind the loading
// indicator), shows it, and releases the panels a new full-screen panel replaces. Dialogs are looked up
// in the same registry and handed to the dialog box. One per scene.
class UIManagerBase : public Singleton<UIManager> {
public:
    using OnLoaded = std::function<void(Engine::Object*)>;
    using Action = std::function<void()>;

    bool showOnStart = true;
    std::string homePanel;
    std::shared_ptr<const UIPanelDataBase> data;
    std::vector<Engine::Ref<Engine::Object>> loadedPanels;
    // The last requested name: a repeat is ignored until the next release.
    std::string lastPanelName;
    // What the back key (Esc, a phone's back button) does when no popup of this manager is open:
    // the scene sets it (the race opens its exit confirmation); none = nothing.
    Action onBack;

    // Requests a panel by name; it appears later.
    void ShowPanel(const std::string& panelName, int index = 0, Engine::Object* parent = nullptr,
                   float wait = 0.0f, bool force = false, OnLoaded onLoaded = {}, Action onDestroy = {},
                   bool disableLoading = false);

    // One action button labelled okLabel.
    UIDialogResult ShowDialog(const std::string& name, const std::string& message, Action okAction,
                              const std::string& okLabel, Action closeAction = {}, bool disableClose = false,
                              OnLoaded onLoaded = {});
    // A title and only the close button.
    UIDialogResult ShowDialog(const std::string& name, const std::string& message, const std::string& title,
                              Action closeAction = {}, bool disableClose = false, OnLoaded onLoaded = {});
    // Yes and no buttons.
    UIDialogResult ShowDialog(const std::string& name, const std::string& message, Action yesAction,
                              Action noAction, Action closeAction = {}, bool disableClose = false,
                              OnLoaded onLoaded = {});
    UIDialogResult ShowMessage(const std::string& message, const std::string& title, Action closeAction = {},
                               OnLoaded onLoaded = {});
    void HideDialog();
    void HideMessage();

    // Registered panel names in ascending order; none without a registry or panels.
    std::optional<std::vector<std::string>> GetPanelNames() const;
    // Releases one loaded panel (only one this manager loaded).
    void ReleasePanel(Engine::Object* panel);
    // Releases every loaded panel.
    void ReleasePanels();
    // The back key: hides the newest shown popup of this manager (as its close button would), else runs
    // onBack. Ignored while the UI takes no input (no current event system). True when it acted.
    bool Back();

    // fields: "showOnStart", "homePanel", "data" (registry name, default "UIPanelData")
    void Deserialize(const nlohmann::json& fields) override;
    void Awake() override;
    void Start() override;
    // Reads the back key.
    void Update() override;
    void OnDestroy() override;

private:
    Engine::Routine LoadPanel(std::string reference, int index, Engine::Ref<Engine::Object> parent,
                              bool hasParent, float wait, bool force, OnLoaded onLoaded, Action onDestroy,
                              bool disableLoading);
    // The dialog template row, after the checks every ShowDialog makes.
    UIDialogResult PrepareDialog(const std::string& name);
};

}  // namespace Utilities::UI
