/*
 * A panel for viewing and editing the player's level, stars and chest bypass, and for wiping the
 * stored data. Awake binds the controls by name, and OnEnable refreshes them from the profile at
 * each showing. Edits go into the live Player first and are then saved; the save button also
 * raises OnProfileEdited so that other screens can follow. A reset works on the stored settings
 * instead and unloads the profile.
 */
#include "progress/console/console_manager.h"

#include "engine/core/logger.h"
#include "engine/core/object.h"
#include "engine/platform/stored_settings.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "framework/core/find_extensions.h"
#include "framework/ui/ui_manager.h"
#include "progress/console/console_rules.h"
#include "progress/profile/player.h"

namespace {

using Parts = Utilities::FindExtensions;

void SaveProfile() {
    if (const Engine::PlatformStatus saved = Player::Save(false, false); !saved) {
        Engine::Logger::Error(std::string(ConsoleManager::kPanelName) +
                              ": the profile could not be saved: " + saved.message);
    }
}

}  // namespace

Engine::UI::UIEvent<>& ConsoleManager::OnProfileEdited() {
    // Created on first use and shared by all callers, so a listener can subscribe before any
    // console panel exists.
    static Engine::UI::UIEvent<> edited;
    return edited;
}

bool ConsoleManager::Toggle() {
    auto* manager = Utilities::UI::UIManager::ins();
    if (manager == nullptr) {
        return false;
    }
    for (Engine::Ref<Engine::Object>& panel : manager->loadedPanels) {
        ConsoleManager* console = panel ? panel->GetComponent<ConsoleManager>() : nullptr;
        // Only a console that is visible and not being destroyed counts as open; a hidden one
        // still in the list falls through to ShowPanel.
        if (console != nullptr && console->Owner().ActiveInHierarchy() && !console->Owner().IsDestroying()) {
            console->Hide();
            return true;
        }
    }
    manager->ShowPanel(kPanelName);
    // True means the console was hidden or asked to show; false comes only when there is no UI
    // manager.
    return true;
}

void ConsoleManager::Awake() {
    UIElement::Awake();
    Engine::Object& root = Owner();
    currentLevelText = Parts::FindPart<Engine::UI::Text>(root, kPanelName, "CurrentLevelText");
    levelInputField = Parts::FindPart<Engine::UI::InputField>(root, kPanelName, "LevelInputField");
    currentStarText = Parts::FindPart<Engine::UI::Text>(root, kPanelName, "CurrentStarText");
    starInputField = Parts::FindPart<Engine::UI::InputField>(root, kPanelName, "StarInputField");
    bypassAutoChestToggle = Parts::FindPart<Engine::UI::Toggle>(root, kPanelName, "BypassAutoChestToggle");
    if (Engine::UI::Toggle* toggle = bypassAutoChestToggle.Get()) {
        // Clears the listeners the toggle already has, so that SetBypassChest is the only one
        // added at this point.
        toggle->onValueChanged.RemoveAllListeners();
        toggle->onValueChanged.AddListener([this](bool value) { SetBypassChest(value); });
    }
    if (auto* save = Parts::FindPart<Engine::UI::Button>(root, kPanelName, "SaveButton")) {
        save->onClick.AddListener([this] { SaveButtonClick(); });
    }
    if (auto* reset = Parts::FindPart<Engine::UI::Button>(root, kPanelName, "ResetDataButton")) {
        reset->onClick.AddListener([this] { ResetDataButtonClick(); });
    }
    if (auto* close = Parts::FindPart<Engine::UI::Button>(root, kPanelName, "CloseButton")) {
        close->onClick.AddListener([this] { Hide(); });
    }
}

void ConsoleManager::OnEnable() {
    UIElement::OnEnable();
    UpdateCurrentLevelText();
    UpdateCurrentStarText();
    if (Engine::UI::Toggle* toggle = bypassAutoChestToggle.Get()) {
        // Set without notifying, because a notification would run SetBypassChest and save the
        // profile each time the panel is shown.
        toggle->SetIsOnWithoutNotify(Player::ins().BypassAutoChest);
    }
}

void ConsoleManager::UpdateCurrentLevelText() {
    if (Engine::UI::Text* text = currentLevelText.Get()) {
        text->SetText("Current Level ( " + std::to_string(Player::GetLevel()) + " ) :");
    }
}

void ConsoleManager::UpdateCurrentStarText() {
    if (Engine::UI::Text* text = currentStarText.Get()) {
        text->SetText("Current Star ( " + std::to_string(Player::GetStar()) + " ) :");
    }
}

void ConsoleManager::SaveButtonClick() {
    Player& player = Player::ins();
    if (Engine::UI::InputField* field = levelInputField.Get()) {
        // With no value from the field, the level stays as it is; the star field below works the
        // same way, so one can be edited without the other.
        if (const std::optional<int> value = ConsoleRules::FieldValue(field->GetText())) {
            const int level = ConsoleRules::Level(*value, Player::LevelCount());
            // The field is rewritten with the number the rules returned, so it shows what is
            // really set when that differs from what was typed.
            field->SetTextWithoutNotify(std::to_string(level));
            player.SetLevel(level);
        }
    }
    if (Engine::UI::InputField* field = starInputField.Get()) {
        if (const std::optional<int> value = ConsoleRules::FieldValue(field->GetText())) {
            const int stars = ConsoleRules::Stars(*value);
            field->SetTextWithoutNotify(std::to_string(stars));
            player.Star = stars;
        }
    }
    // Both edits share this one save, and the event comes after them, so listeners read the new
    // level and stars together.
    SaveProfile();
    OnProfileEdited().Invoke();
    UpdateCurrentLevelText();
    UpdateCurrentStarText();
}

void ConsoleManager::SetBypassChest(bool value) {
    // Takes effect and is saved at once, without waiting for the save button.
    Player::ins().BypassAutoChest = value;
    SaveProfile();
}

void ConsoleManager::ResetDataButtonClick() {
    Engine::StoredSettings& stored = Engine::StoredSettings::Default();
    Engine::PlatformStatus status = stored.DeleteAll();
    // The deletion is written out only if it succeeded, so status holds the first failure, and one
    // check covers both steps.
    if (status) {
        status = stored.Save();
    }
    if (!status) {
        Engine::Logger::Error(std::string(kPanelName) +
                              ": the stored data could not be wiped: " + status.message);
        // Leaves before the unload, so after a failed wipe the profile in memory stays in use.
        return;
    }
    // The profile in memory must not write the old values back: the next use starts a new one.
    Player::Unload();
    Engine::Logger::Info(std::string(kPanelName) + ": every stored setting deleted");
    // Runs after the unload, so the texts show the new profile's values and not the wiped ones.
    UpdateCurrentLevelText();
    UpdateCurrentStarText();
}
