#pragma once

#include <filesystem>
#include <functional>

namespace Engine {

class Renderer;
class StatsPrinter;

// Puts one renderer into the frame loop: the frame begins in the Render phase (before the UI pass
// that the app installs after it), scene components hand their transforms over, and the frame is
// drawn and presented at the end of the frame. Also takes the timed screenshot of --screenshot.
class RenderContext {
public:
    // The renderer components draw into, or none (headless runs without drawing).
    static Renderer* Current();

    // Makes `renderer` the one components draw into while the caller drives the frames itself
    // (BeginFrame/EndFrame/Present); none detaches. Replaces an installed renderer.
    static void Attach(Renderer* renderer);
    // Hooks the renderer into the runtime; call before the UI pass is installed. Idempotent.
    static void Install(Renderer& renderer);
    // Removes the hooks and forgets the renderer (before it shuts down).
    static void Uninstall();

    // Saves a PNG of the frame drawn once `afterSeconds` of unscaled time have passed; the callback
    // gets whether it worked (and is called once).
    static void RequestScreenshot(const std::filesystem::path& path, float afterSeconds,
                                  std::function<void(bool ok, const std::string& message)> done = {});
    // Prints frame statistics once a second on stderr.
    static void EnableStats(bool enabled);
};

}  // namespace Engine
