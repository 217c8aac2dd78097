// The renderer's check program: draws the 90-cube scene, optionally saves a screenshot.
//   wr_render_demo [--hidden] [--frames N] [--seconds S] [--screenshot FILE] [--screenshot-after S]
//                  [--stats] [--size WxH]
#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/render/render_demo.h"

// Options are read from left to right, so a repeated one replaces the earlier value. A usage error
// ends with code 2; otherwise the demo's own result becomes the exit code.
int main(int argc, char** argv) {
    Engine::RenderDemoOptions options;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // Takes the argument after the current option and moves i onto it, so the loop does not
        // read it again as an option. For "--frames 10" i goes from 1 to 2. With nothing left it
        // ends the program, so callers need no check.
        auto value = [&]() -> std::string {
            if (i + 1 >= argc) {
                std::fprintf(stderr, "%s needs a value\n", arg.c_str());
                std::exit(2);
            }
            return argv[++i];
        };
        if (arg == "--hidden") {
            options.hidden = true;
        } else if (arg == "--frames") {
            // atoi and atof give 0 for text that does not start with a number.
            options.frames = std::atoi(value().c_str());
        } else if (arg == "--seconds") {
            options.seconds = std::atof(value().c_str());
        } else if (arg == "--screenshot") {
            options.screenshot = value();
        } else if (arg == "--screenshot-after") {
            options.screenshotAfter = std::atof(value().c_str());
        } else if (arg == "--stats") {
            options.stats = true;
        } else if (arg == "--size") {
            const std::string size = value();
            // Both numbers must be read before they are compared: "640x480" gives 2 conversions,
            // "640" gives 1 and is refused, as is "0x480".
            if (std::sscanf(size.c_str(), "%dx%d", &options.width, &options.height) != 2 ||
                options.width <= 0 || options.height <= 0) {
                std::fprintf(stderr, "--size wants WIDTHxHEIGHT, got %s\n", size.c_str());
                return 2;
            }
        } else {
            std::fprintf(stderr, "unknown option %s\n", arg.c_str());
            return 2;
        }
    }
    return Engine::RunRenderDemo(options);
}
