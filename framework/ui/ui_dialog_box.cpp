/*
 * Builds a dialog from a template, fills in its texts, binds the buttons that have something to do
 * and shows it. The Show overloads differ only in which Request fields they fill; Open hands the
 * request to the Showing coroutine, which does the work one frame later. Init must have set the
 * parent and the template reference by then. dialogOpen, creating and lastDialog together tell
 * whether a dialog is in the way of a new request. A button press or DestroyLast clears that state
 * first and then leaves hiding and release to Closing, which runs apart from this object.
 */
#include "framework/ui/ui_dialog_box.h"

#include <nlohmann/json.hpp>

#include "engine/core/logger.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "framework/core/find_extensions.h"
#include "framework/tasks/coroutiner.h"
#include "framework/ui/panel_template.h"
#include "framework/ui/ui_base.h"

namespace Utilities::UI {

namespace {

// Every label on the object gets the text (a part may carry more than one).
void SetLabels(Engine::Object& object, const std::string& text) {
    for (auto* label : object.GetComponents<Engine::UI::Text>()) {
        label->SetText(text);
    }
}

// The closing routine: hide (with the dialog's animation), wait, release.
Engine::Routine Closing(Engine::Ref<UIBase> dialog) {
    // Hide may itself release a popup, so the reference is looked up again after the wait; the
    // object is destroyed here only if it still exists.
    if (UIBase* shown = dialog.Get()) {
        shown->Hide();
    }
    co_await Engine::WaitForSeconds(UIDialogBox::kCloseSeconds);
    if (UIBase* left = dialog.Get()) {
        Engine::Destroy(&left->Owner());
    }
}

}  // namespace

void UIDialogBox::Init(Engine::Object* parent, std::string reference, std::string name,
                       std::shared_ptr<const nlohmann::json> variant) {
    popupParent = parent;
    dialogReference = std::move(reference);
    dialogName = std::move(name);
    dialogVariant = std::move(variant);
}

// Without a yes, no or ok action those buttons stay hidden. With disableClose the close button
// stays hidden too and closeAction is never bound, so the dialog then ends through DestroyLast.
void UIDialogBox::Show(const std::string& message, const std::string& title, Action closeAction,
                       bool disableClose, OnLoaded onLoaded) {
    Request request;
    request.message = message;
    request.title = title;
    request.closeAction = std::move(closeAction);
    request.disableClose = disableClose;
    request.onLoaded = std::move(onLoaded);
    Open(std::move(request));
}

// The title stays empty here, which leaves the template's own header text in place. An empty
// yesAction or noAction hides its button.
void UIDialogBox::Show(const std::string& message, Action yesAction, Action noAction, Action closeAction,
                       bool disableClose, OnLoaded onLoaded) {
    Request request;
    request.message = message;
    request.yesAction = std::move(yesAction);
    request.noAction = std::move(noAction);
    request.closeAction = std::move(closeAction);
    request.disableClose = disableClose;
    request.onLoaded = std::move(onLoaded);
    Open(std::move(request));
}

// An empty okLabel keeps the label the template gives the action button; an empty okAction hides
// the button.
void UIDialogBox::Show(const std::string& message, Action okAction, const std::string& okLabel,
                       Action closeAction, bool disableClose, OnLoaded onLoaded) {
    Request request;
    request.message = message;
    request.okAction = std::move(okAction);
    request.okLabel = okLabel;
    request.closeAction = std::move(closeAction);
    request.disableClose = disableClose;
    request.onLoaded = std::move(onLoaded);
    Open(std::move(request));
}

void UIDialogBox::Open(Request request) {
    StartCoroutine(Showing(std::move(request)));
}

// The request is taken by value so that it lives in the coroutine across the wait; the caller's
// strings may be gone by then.
Engine::Routine UIDialogBox::Showing(Request request) {
    if (!popupParent) {
        Engine::Logger::Error("Parent is null -> UIPopup.ins.Init(Transform parent);");
    }
    // An open dialog whose scene has ended (and taken the instance with it) no longer counts as open.
    if (dialogOpen && (creating || lastDialog)) {
        co_return;  // one dialog at a time; the request is dropped
    }
    // Both flags are set before the wait, so a request arriving meanwhile is dropped. creating
    // covers the time in which lastDialog does not yet point to the new dialog.
    dialogOpen = true;
    creating = true;
    // Copied before the wait, so an Init call during that frame changes the next dialog's
    // template, name and variant, not this one's.
    const std::string reference = dialogReference;
    const std::string name = dialogName;
    const std::shared_ptr<const nlohmann::json> variant = dialogVariant;
    // Built on the next frame, as the template loads in the background.
    co_await Engine::NextFrame();
    std::string error;
    PanelTemplate::Hold tree = PanelTemplate::Load(reference, error);
    Engine::Object* instance = tree ? PanelTemplate::Instantiate(tree, popupParent.Get(), reference, false,
                                                                 name, variant ? *variant : nlohmann::json())
                                    : nullptr;
    tree.reset();
    // A failed dialog must not keep dialogOpen set, or no dialog could open again.
    auto fail = [&](const std::string& why) {
        Engine::Logger::Error(why);
        if (instance != nullptr) {
            Engine::Destroy(instance);
        }
        dialogOpen = false;
        creating = false;
    };
    if (instance == nullptr) {
        // The loader's own message is preferred; the general one serves when loading gave no error
        // but no instance came out.
        fail(error.empty() ? "Dialog '" + reference + "' could not be built" : error);
        co_return;
    }
    UIBase* dialog = instance->GetComponent<UIBase>();
    if (dialog == nullptr) {
        fail("Dialog '" + reference + "' has no UIBase");
        co_return;
    }
    Engine::Object* header = FindExtensions::FindChild(instance, "Header");
    Engine::Object* text = FindExtensions::FindChild(instance, "Message");
    Engine::Object* close = FindExtensions::FindChild(instance, "BtnClose");
    Engine::Object* yes = FindExtensions::FindChild(instance, "BtnYes");
    Engine::Object* no = FindExtensions::FindChild(instance, "BtnNo");
    Engine::Object* action = FindExtensions::FindChild(instance, "BtnAction");
    std::string missing;
    // The names are gathered before failing, so one error lists them together: without "Header"
    // and "BtnNo" it says "lacks Header, BtnNo".
    for (auto [part, partName] : {std::pair{header, "Header"},
                                  {text, "Message"},
                                  {close, "BtnClose"},
                                  {yes, "BtnYes"},
                                  {no, "BtnNo"},
                                  {action, "BtnAction"}}) {
        if (part == nullptr) {
            missing += missing.empty() ? std::string(partName) : std::string(", ") + partName;
        }
    }
    UIBase* closeButton = close ? close->GetComponent<UIBase>() : nullptr;
    UIBase* yesButton = yes ? yes->GetComponent<UIBase>() : nullptr;
    UIBase* noButton = no ? no->GetComponent<UIBase>() : nullptr;
    UIBase* actionButton = action ? action->GetComponent<UIBase>() : nullptr;
    // Checked only when no part is absent, because an absent button also has no UIBase and the
    // message would hide the real cause.
    if (missing.empty() && (!closeButton || !yesButton || !noButton || !actionButton)) {
        missing = "a UIBase on each button";
    }
    if (!missing.empty()) {
        fail("Dialog '" + reference + "' lacks " + missing);
        co_return;
    }

    // From here on lastDialog, not creating, makes the dialog count as open. The rest runs without
    // another wait.
    creating = false;
    lastDialog = dialog;
    dialog->isPopup = true;
    // Runs before the texts and buttons are set up. Text it writes to the message label is
    // replaced below, as are click listeners it adds to a button that gets bound.
    if (request.onLoaded) {
        request.onLoaded(instance);
    }
    if (!request.title.empty()) {
        SetLabels(*header, request.title);
    }
    SetLabels(*text, request.message);

    // The dialog is set up while inactive, and the four buttons start hidden; bind switches on
    // those this request uses.
    instance->SetActive(false);
    for (Engine::Object* button : {close, yes, no, action}) {
        button->SetActive(false);
    }

    Engine::Ref<UIBase> shown(dialog);
    Engine::Ref<UIDialogBox> self(this);
    // Each handler first switches its own button off, so a second tap does nothing.
    auto bind = [&](UIBase* button, std::function<void()> handler) {
        Engine::Ref<Engine::UI::Button> control(button->Owner().GetComponent<Engine::UI::Button>());
        Engine::Ref<UIBase> element(button);
        // Listeners from the template are dropped, so a press runs just the handler given here.
        button->clickEvent.RemoveAllListeners();
        button->clickEvent.AddListener([control, element, handler] {
            // The Button component is what gets switched off; the UIBase flag is the fallback for
            // an element without one.
            if (auto* c = control.Get()) {
                c->interactable = false;
            } else if (auto* e = element.Get()) {
                e->interactable = false;
            }
            handler();
        });
        button->Owner().SetActive(true);
    };
    // Ends this dialog's life as the open one and starts its closing; false when it already closed.
    auto closeDialog = [self, shown]() {
        UIDialogBox* box = self.Get();
        if (box == nullptr) {
            return;
        }
        // The state is cleared only if this dialog is still the current one. Say A is closed by
        // DestroyLast and B opens while A is still hiding: a late press on A must not mark B as
        // closed.
        if (box->lastDialog == shown) {
            box->dialogOpen = false;
            box->lastDialog = nullptr;
        }
        Close(shown.Get());
    };
    if (!request.disableClose) {
        // closeAction runs while this dialog still counts as open. The yes, no and action buttons
        // close first, so their actions find dialogOpen cleared and can ask for the next dialog.
        bind(closeButton, [closeDialog, closeAction = request.closeAction] {
            if (closeAction) {
                closeAction();
            }
            closeDialog();
        });
    }
    if (request.yesAction) {
        // The action is copied into the handler because the request ends with this coroutine, long
        // before a press.
        bind(yesButton, [closeDialog, yesAction = request.yesAction] {
            closeDialog();
            yesAction();
        });
    }
    if (request.noAction) {
        bind(noButton, [closeDialog, noAction = request.noAction] {
            closeDialog();
            noAction();
        });
    }
    if (request.okAction) {
        if (!request.okLabel.empty()) {
            // The label is looked for under the button's first child; if there is no such child or
            // text, the template's label stays and the dialog still opens.
            if (Engine::Object* label = action->GetChild(0)) {
                if (auto* labelText = label->GetComponentInChildren<Engine::UI::Text>(true)) {
                    labelText->SetText(request.okLabel);
                }
            }
        }
        bind(actionButton, [closeDialog, okAction = request.okAction] {
            closeDialog();
            okAction();
        });
    }
    // Forced, so the dialog does not wait in the popup queue behind another popup.
    dialog->Show(true);
}

void UIDialogBox::DestroyLast() {
    UIBase* dialog = lastDialog.Get();
    if (dialog == nullptr) {
        return;
    }
    // Cleared before closing starts, so a new dialog may open while this one is still playing its
    // hide animation.
    dialogOpen = false;
    lastDialog = nullptr;
    Close(dialog);
}

void UIDialogBox::Close(UIBase* dialog) {
    if (dialog != nullptr) {
        // Passing a Ref rather than the pointer lets the routine notice that the dialog was
        // destroyed during the wait.
        Coroutiner::Start(Closing(Engine::Ref<UIBase>(dialog)));
    }
}

}  // namespace Utilities::UI
