/*
 * Turns the command line into an AppOptions or one error text, and supplies the help text and the
 * spelled name of each AutoplayEnd value. ParseCommandLine walks the arguments once from left to
 * right and hands number texts to the strict helpers below. The first bad option ends the walk
 * with whatever was filled in before it still in the result, so a caller has to look at the error
 * before using the options. Rules that tie two options together wait until the walk is over, which
 * lets them come in any order.
 */
#include "app/command_line.h"

#include <charconv>
#include <cmath>

namespace {
// Takes the text only when all of it is one finite number: "2.5" passes, "2.5s" stops at used = 3
// of 4 characters and fails. `out` may already hold the parsed number when the answer is false.
bool ParseDouble(const std::string& text, double& out) {
    std::size_t used = 0;
    // std::stod throws on text without a number (the empty text too) and on one out of double's
    // range; both become a plain false here.
    try {
        out = std::stod(text, &used);
    } catch (...) {
        return false;
    }
    // std::stod also reads "inf" and "nan", which would slip through a later "less than 0" test or
    // never end a wait, hence the isfinite test.
    return used == text.size() && std::isfinite(out);
}

bool ParseInt(const std::string& text, int& out) {
    // from_chars skips no blanks and takes no leading plus, so " 5" and "+5" fail, as does the
    // empty text. With "12x" it reads 12 but stops before the x, and the end test refuses it. A
    // number too big for int comes back as an error and leaves `out` unchanged.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
    return error == std::errc() && end == text.data() + text.size();
}
}  // namespace

// These are the same words --autoplay-end accepts, and the autoplayer puts them in its failure
// message, so a new value needs its word both here and in the parser.
const char* AutoplayEndName(AutoplayEnd end) {
    switch (end) {
        case AutoplayEnd::Home:
            return "home";
        case AutoplayEnd::Replay:
            return "replay";
        case AutoplayEnd::Next:
        default:
            return "next";
    }
}

std::string UsageText() {
    // The defaults quoted in this text are typed by hand; a changed default in AppOptions has to
    // be changed here as well.
    return "Usage: wordrace [options]\n"
           "\n"
           "Word Race: spell the words from a pile of letter cubes before your opponent does.\n"
           "\n"
           "Options:\n"
           "  --help                 show this text and exit\n"
           "  --version              show the version and exit\n"
           "  --headless             run the scenes without a window (fixed 1/60 s steps)\n"
           "  --fullscreen           fill the display (F11 switches between fullscreen and a\n"
           "                         window while playing)\n"
           "  --seconds N            stop after N seconds\n"
           "  --data-dir DIR         keep user data (settings, profile, logs) in DIR\n"
           "  --trace-scenes         print \"scene: <name>\" on stderr when a scene activates,\n"
           "                         and the seconds to the first frame and to the shown menu\n"
           "  --trace-objects        print what is alive (objects, drawn instances, particles)\n"
           "                         on stderr when a scene activates; headless too\n"
           "  --demo                 headless start-up to the menu, then exit\n"
           "  --stats                print frame statistics once a second\n"
           "  --console              open the testers' console (level, stars, data reset) at\n"
           "                         start; F10 opens and closes it while playing\n"
           "  --screenshot FILE      save a PNG of the screen (after --screenshot-after seconds)\n"
           "  --screenshot-after S   when to take the screenshot (default 1)\n"
           "  --level N              move the profile to level N and open the game scene there\n"
           "  --autoplay             play by itself: press the menu's play button, then spell the\n"
           "                         race's words by dragging cubes (headless: print the result\n"
           "                         of the race as one JSON line and exit)\n"
           "  --autoplay-delay S     the autoplayer's reaction time in seconds (default 0.6)\n"
           "  --autoplay-end BUTTON  what the autoplayer presses on the end screen to play on:\n"
           "                         home, replay or next (default next); then it presses play\n"
           "                         on the booster selection (and on the menu after home)\n"
           "  --autoplay-idle-races N  the autoplayer leaves the pile of the first N races\n"
           "                         alone, so the bot or the clock ends them (default 0)\n"
           "  --autoplay-exit-after S  S seconds after the race screen opens, the autoplayer\n"
           "                         presses its exit button and confirms leaving; headless,\n"
           "                         the run ends back on the menu without a result line\n"
           "                         (stderr names the level and the race score left behind)\n"
           "  --races N              end the run after N races have printed their result line\n"
           "                         (headless: default 1, above 1 needs --autoplay; in a\n"
           "                         window: only when given)\n"
           "  --seed N               seed the game's random source (same seed, same game)\n"
           "  --scene NAME           open the scene NAME after start-up instead of the menu\n"
           "                         (Playground: a pile of letter cubes to pick and drop)\n";
}

// Expects the arguments without the program's name, since element 0 is already read as an option.
// An option given twice keeps its last value.
ParseResult ParseCommandLine(const std::vector<std::string>& arguments) {
    ParseResult result;
    AppOptions& o = result.options;
    // the last option given that only means something to the autoplayer
    std::string autoplayOnly;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& arg = arguments[i];
        // Steps `i` on to the next argument, so the loop doesn't read the value as an option of
        // its own. `arg` still refers to the option's name afterwards, which is why later error
        // texts can quote it. The next argument is taken whatever it looks like, even with leading
        // dashes.
        const auto value = [&](std::string& out) {
            if (i + 1 >= arguments.size()) {
                result.error = "option " + arg + " needs a value";
                return false;
            }
            out = arguments[++i];
            return true;
        };
        // Sets the error itself in both failing cases, so callers only have to return. Zero is
        // accepted: "0" passes, "-1" is refused.
        const auto seconds = [&](double& out) {
            std::string text;
            if (!value(text)) {
                return false;
            }
            if (!ParseDouble(text, out) || out < 0.0) {
                result.error = "option " + arg + " needs a number of seconds (0 or more), got '" + text + "'";
                return false;
            }
            return true;
        };
        std::string text;
        if (arg == "--help" || arg == "-h") {
            // The walk goes on after this, so a bad option later in the line still gives an error
            // beside the help flag.
            o.help = true;
        } else if (arg == "--version") {
            o.version = true;
        } else if (arg == "--headless") {
            o.headless = true;
        } else if (arg == "--fullscreen") {
            o.fullscreen = true;
        } else if (arg == "--seconds") {
            if (!seconds(o.seconds)) {
                return result;
            }
        } else if (arg == "--data-dir") {
            if (!value(text)) {
                return result;
            }
            // A value can be present and still empty, as when a shell passes a pair of quotes with
            // nothing between them.
            if (text.empty()) {
                result.error = "option --data-dir needs a folder";
                return result;
            }
            o.dataDir = text;
        } else if (arg == "--trace-scenes") {
            o.traceScenes = true;
        } else if (arg == "--trace-objects") {
            o.traceObjects = true;
        } else if (arg == "--demo") {
            o.demo = true;
            // Implies --headless, so the headless rule for --races at the end applies to a demo
            // run too.
            o.headless = true;
        } else if (arg == "--stats") {
            o.stats = true;
        } else if (arg == "--console") {
            o.console = true;
        } else if (arg == "--screenshot") {
            if (!value(text)) {
                return result;
            }
            // An empty path is also the field's starting value, so it could not be told from no
            // --screenshot at all.
            if (text.empty()) {
                result.error = "option --screenshot needs a file name";
                return result;
            }
            o.screenshot = text;
        } else if (arg == "--screenshot-after") {
            if (!seconds(o.screenshotAfter)) {
                return result;
            }
        } else if (arg == "--level") {
            if (!value(text)) {
                return result;
            }
            // 0 stands for the profile's own level in AppOptions, which is why the lowest level to
            // ask for is 1.
            if (!ParseInt(text, o.level) || o.level < 1) {
                result.error = "option --level needs a level number of 1 or more, got '" + text + "'";
                return result;
            }
        } else if (arg == "--autoplay") {
            o.autoplay = true;
        } else if (arg == "--autoplay-delay") {
            if (!seconds(o.autoplayDelay)) {
                return result;
            }
        } else if (arg == "--autoplay-end") {
            if (!value(text)) {
                return result;
            }
            if (text == "home") {
                o.autoplayEnd = AutoplayEnd::Home;
            } else if (text == "replay") {
                o.autoplayEnd = AutoplayEnd::Replay;
            } else if (text == "next") {
                o.autoplayEnd = AutoplayEnd::Next;
            } else {
                result.error = "option --autoplay-end needs home, replay or next, got '" + text + "'";
                return result;
            }
            // Remembered rather than refused at once, because --autoplay may still follow later in
            // the line.
            autoplayOnly = arg;
        } else if (arg == "--autoplay-idle-races") {
            if (!value(text)) {
                return result;
            }
            if (!ParseInt(text, o.autoplayIdleRaces) || o.autoplayIdleRaces < 0) {
                result.error =
                    "option --autoplay-idle-races needs a number of races (0 or more), got '" + text + "'";
                return result;
            }
            autoplayOnly = arg;
        } else if (arg == "--autoplay-exit-after") {
            // Parsed into a local first, so the optional stays unset when the value is bad; a set
            // value, even 0, tells the autoplayer to leave the race.
            double after = 0.0;
            if (!seconds(after)) {
                return result;
            }
            o.autoplayExitAfter = after;
            autoplayOnly = arg;
        } else if (arg == "--races") {
            if (!value(text)) {
                return result;
            }
            if (!ParseInt(text, o.races) || o.races < 1) {
                result.error = "option --races needs a number of races of 1 or more, got '" + text + "'";
                return result;
            }
            // Keeps an explicit "--races 1" apart from the default of 1, a difference that decides
            // whether a windowed run ends by itself.
            o.racesGiven = true;
        } else if (arg == "--seed") {
            if (!value(text)) {
                return result;
            }
            std::uint64_t seed = 0;
            // Parsed here instead of by ParseInt because a seed spans the full unsigned 64-bit
            // range. An unsigned from_chars takes no minus sign, so "-1" is refused, and so is
            // 18446744073709551616, one past the largest value.
            const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seed);
            if (error != std::errc() || end != text.data() + text.size() || text.empty()) {
                result.error = "option --seed needs a whole number of 0 or more, got '" + text + "'";
                return result;
            }
            o.seed = seed;
        } else if (arg == "--scene") {
            if (!value(text)) {
                return result;
            }
            // In AppOptions an empty scene name means the menu, so it can't be asked for by name.
            if (text.empty()) {
                result.error = "option --scene needs a scene name";
                return result;
            }
            o.scene = text;
        } else {
            result.error = "unknown option '" + arg + "'";
            return result;
        }
    }
    // Nobody else would press the end screen or the exit button, so these would silently do nothing.
    if (!o.autoplay && !autoplayOnly.empty()) {
        // Names the last such option only: "--autoplay-end home --autoplay-exit-after 5" complains
        // about --autoplay-exit-after.
        result.error = "option " + autoplayOnly + " needs --autoplay";
    } else if (!o.autoplay && o.races > 1 && o.headless) {
        // One race needs no press on the end screen, so "--headless --races 1" passes without
        // --autoplay while "--headless --races 2" ends here.
        result.error =
            "option --races above 1 needs --autoplay when headless: nobody else presses the end screen";
    }
    return result;
}
