/*
 * Finds the caption's holder and text once in Awake, then copies the word bar's string and
 * visibility to them from OnEnable and LateUpdate.
 */
#include "gameplay/pile/word_caption_view.h"

#include "engine/core/object.h"
#include "engine/ui/text.h"
#include "gameplay/word/word_canvas.h"

void WordCaptionView::Awake() {
    holder = Owner().FindChild("whichWordText");
    if (holder) {
        caption = holder->GetComponentInChildren<Engine::UI::Text>(true);
    }
}

void WordCaptionView::Refresh() {
    Engine::Object* shownObject = holder.Get();
    Engine::UI::Text* text = caption.Get();
    if (!shownObject || !text) {
        return;
    }
    const WordCanvas* canvas = WordCanvas::ins();
    const bool shown = canvas && canvas->whichWordTextVisible;
    if (shown) {
        // Set before the holder is activated, so it doesn't appear with the previous word.
        text->SetText(canvas->whichWordText);
    }
    if (shownObject->ActiveSelf() != shown) {
        shownObject->SetActive(shown);
    }
}
