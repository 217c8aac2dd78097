#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/ui/canvas.h"
#include "framework/core/singleton.h"
#include "framework/tutorial/tutorial_types.h"

namespace Engine {
class Object;
}

namespace Utilities::Tutorial {

class TutorialManager;

// The tutorials of a scene: which ones exist and how often they show, which one may run now, the stored
// progress, and the visual modules' instances (dim layer, arrow, highlight, message, text box,
// click-anywhere), made from their templates on first use under `canvas` and reused by every step.
class TutorialManagerBase : public Singleton<TutorialManager> {
public:
    std::vector<Tutorials> tutorials;
    bool playOnStart = true;
    bool donDestroy = false;
    std::string activeTutorial;
    // Follow the UI manager's object as the canvas, also after each scene change.
    bool autoSelectCanvas = false;
    Engine::Ref<Engine::Object> canvas;
    // templates (addresses of Prefabs)
    std::string backgroundPrefab, arrowPrefab, highlightPrefab, messagePrefab, textBoxPrefab,
        clickAnyWherePrefab;
    // sorting orders of lifted targets and of a step's screen
    int arrowTargetOrder = 101;
    int highlightTargetOrder = 101;
    int textBoxTargetOrder = 101;
    int screenOrder = 101;
    // instances
    Engine::Ref<Engine::Object> _background, _message, _arrow, _highlight, _textBox, _clickAnyWhere;
    std::vector<ActiveTutorial> activeTutorials;
    bool active = false;

    // Plays the first tutorial object of `name` present, if the tutorial is playable.
    void StartTutorial(const std::string& name);
    // Hands over to a tutorial object of `name` whose progress has already begun.
    void ContinueTutorial(const std::string& name);
    // Marks every listed tutorial finished (a restored save has seen them).
    void DisableAllTutorials();
    // Starts the tutorials listed with startByCondition when their event is raised.
    void SetConditions();
    bool IsTutorialPlayable(const std::string& name) const;
    // Listed names; none when the list is empty.
    std::optional<std::vector<std::string>> GetTutorialNames() const;

    // module instances
    void ShowBackground(bool status, float alpha);
    Engine::Object* GetMessage();
    Engine::Object* GetArrow(bool status);
    Engine::Object* GetHighlight(bool status, float alpha);
    Engine::Object* GetHighlight(float alpha);
    Engine::Object* GetTextBox(bool status);
    Engine::Object* GetClickAnyWhere(bool status);
    // The canvas component the steps' modules are placed on (of `canvas` or above it).
    Engine::UI::Canvas* StepCanvas() const;

    // After a scene change: the new UI manager's object becomes the canvas.
    void ChangedActiveScene();

    // fields: "tutorials" [{ "name", "showType" ("ShowOneTime"/"ShowAlways"), "startByCondition",
    // "conditionEvent" }], "playOnStart", "donDestroy", "activeTutorial", "autoSelectCanvas", "canvas"
    // (path from a root object), the six "...Prefab" addresses, the four orders.
    void Deserialize(const nlohmann::json& fields) override;
    void Awake() override;
    void OnDestroy() override;

private:
    // The instance of a template under the canvas, made on first use; none (logged once) without one.
    Engine::Object* Instance(Engine::Ref<Engine::Object>& slot, const std::string& prefab, const char* what,
                             bool inactive);
    const Tutorials* Find(const std::string& name) const;

    std::string canvasPath;
    int sceneListener = 0;
    std::vector<std::pair<std::string, int>> conditionListeners;
};

}  // namespace Utilities::Tutorial
