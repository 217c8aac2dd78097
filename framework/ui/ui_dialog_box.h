#pragma once

#include <functional>
#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "framework/core/singleton_dd.h"

namespace Utilities::UI {

class UIBase;

// One modal message at a time: a dialog template with "Header", "Message" and the buttons "BtnClose",
// "BtnYes", "BtnNo" and "BtnAction" is created, filled in, shown as a forced popup and released again
// when one of its buttons is pressed. Persistent, so an open dialog survives scene changes.
class UIDialogBox : public SingletonDD<UIDialogBox> {
public:
    using Action = std::function<void()>;
    using OnLoaded = std::function<void(Engine::Object*)>;

    // Seconds between the start of the hide and the release of a closed dialog.
    static constexpr float kCloseSeconds = 1.0f;

    std::string dialogReference;
    Engine::Ref<Engine::Object> popupParent;
    Engine::Ref<UIBase> lastDialog;
    // A dialog is open or being created: further requests are dropped.
    bool dialogOpen = false;

    // name and variant: the registry row's, when its template is shared with other dialogs.
    void Init(Engine::Object* parent, std::string reference, std::string name = {},
              std::shared_ptr<const nlohmann::json> variant = nullptr);

    // A message with a title and only the close button.
    void Show(const std::string& message, const std::string& title, Action closeAction, bool disableClose,
              OnLoaded onLoaded = {});
    // A question with yes and no buttons.
    void Show(const std::string& message, Action yesAction, Action noAction, Action closeAction,
              bool disableClose, OnLoaded onLoaded = {});
    // A message with one action button labelled okLabel.
    void Show(const std::string& message, Action okAction, const std::string& okLabel, Action closeAction,
              bool disableClose, OnLoaded onLoaded = {});
    // Closes the open dialog from code; nothing when none is open.
    void DestroyLast();

private:
    struct Request {
        std::string title;
        std::string message;
        Action yesAction;
        Action noAction;
        Action okAction;
        std::string okLabel;
        Action closeAction;
        bool disableClose = false;
        OnLoaded onLoaded;
    };
    void Open(Request request);
    Engine::Routine Showing(Request request);
    // Hides the dialog, waits, then releases it; on the global routine runner so it outlives the dialog.
    static void Close(UIBase* dialog);

    // The next dialog's name and its differences from the shared template.
    std::string dialogName;
    std::shared_ptr<const nlohmann::json> dialogVariant;
    // A dialog is being built (dialogOpen is also set then).
    bool creating = false;
};

}  // namespace Utilities::UI
