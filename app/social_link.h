#pragma once

// The game's use of the social client: the session object of the start scene, the login with the
// remembered credentials once the menu is up, the end screen's score post and game-status upload,
// the bots of the player's country and the profile's avatar. Requests leave from the session's
// routines; their replies come back on the main thread.
class SocialLink {
public:
    // Registers the session component the start scene names.
    static void Register();
    // Connects the hooks; call once before the first scene loads.
    static void Install();

    // End-screen uploads asked for, and those whose replies (score and game status) are all back.
    static int UploadsStarted();
    static int UploadsPending();
};
