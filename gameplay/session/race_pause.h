#pragma once

// Holds the whole race still while a dialog asks the player something (the exit confirmation): game
// time stops, so the clock, the bot's waits, the tweens and the physics stand where they are, and
// grabbing is off (a held cube is let go) so a tap on the dialog picks nothing out of the pile. The
// dialogs' own animations run on unscaled time. Main thread only.
class RacePause {
public:
    // Stops game time and grabbing; a second call while paused changes nothing.
    static void Pause();
    // Game time at the speed it had and grabbing as it was; nothing when not paused.
    static void Resume();
    static bool Paused() { return paused; }

private:
    static inline bool paused = false;
    static inline float timeScale = 1.0f;
    static inline bool grabbing = false;
};
