#pragma once

#include <memory>
#include <string>

// The platform's game services as the game uses them: a signed-in player. Saved games and
// leaderboards join this interface when the game uses them.
class GameServices {
public:
    virtual ~GameServices() = default;

    // A player is signed in and the services answer.
    virtual bool IsInitialized() const = 0;
    // Starts the sign-in; the answer may come later (IsInitialized turns true).
    virtual void SignIn() = 0;
    // The signed-in player's id; empty before sign-in.
    virtual std::string PlayerId() const = 0;

    // The services the game talks to (the local player unless replaced).
    static GameServices& Current();
    // Replaces them (tests, another platform); none goes back to the local player.
    static void SetCurrent(std::shared_ptr<GameServices> services);
};
