#pragma once

class Letter;

// The grabbing controller as the race logic sees it: which cube the finger holds, letting go, and
// switching grabbing on and off.
class IRaceGrabber {
public:
    virtual ~IRaceGrabber() = default;
    // The held cube, or nullptr.
    virtual Letter* SelectedLetter() const = 0;
    // Hands a held cube back to physics with the drop push (keeps it selected).
    virtual void Release() = 0;
    // Forgets the held cube (selectedLetter none, manuel false).
    virtual void Clear() = 0;
    // Grabbing allowed or not.
    virtual void SetActive(bool active) = 0;
    virtual bool IsActive() const = 0;
    // Holds `letter` as if the finger had picked it; with `manuel` a tutorial or booster moves it
    // and the pointer is ignored meanwhile. A grabber that only watches (a test's) may leave it out.
    virtual void Grab(Letter* /*letter*/, bool /*manuel*/) {}
};
