/*
 * Runs the built game as a separate process and judges it from outside, by exit code, printed text
 * and the files it leaves. RunGame starts a copy and waits for its end, and SceneLines reduces the
 * output to the order of scenes. Tests that get as far as running the game give it a temporary
 * data folder, so runs share no settings, log or lock. The expected codes are 0 for a normal end,
 * 1 for a start that fails and 2 for a bad command line.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "engine/platform/test_temp_folder.h"

namespace {

struct GameRun {
    // Stays -1 when the game could not be started or was ended by a signal.
    int exitCode = -1;
    std::string output;  // stdout and stderr together
};

// Runs the built game with `arguments` and collects what it prints.
GameRun RunGame(const std::string& arguments) {
    // The shell splits the arguments, so callers must put quotes around paths. The redirection
    // brings error messages into the same pipe.
    const std::string command = std::string("'") + WORDRACE_EXE + "' " + arguments + " 2>&1";
    GameRun run;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) {
        return run;
    }
    std::array<char, 4096> buffer{};
    // Reads until the game closes its output. A line longer than the buffer arrives in pieces,
    // which join up again here.
    while (std::fgets(buffer.data(), static_cast<int>(buffer.size()), pipe)) {
        run.output += buffer.data();
    }
    const int status = pclose(pipe);
    // The raw status is not the exit code: it has to be unpacked, and holds a code only after a
    // normal exit.
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

std::vector<std::string> SceneLines(const std::string& output) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < output.size()) {
        std::size_t end = output.find('\n', start);
        // Output cut off without a final line break still yields its last line.
        if (end == std::string::npos) {
            end = output.size();
        }
        const std::string line = output.substr(start, end - start);
        // Searching backwards from position 0 can match only at the start, so a log line that
        // merely mentions a scene is left out.
        if (line.rfind("scene: ", 0) == 0) {
            lines.push_back(line);
        }
        start = end + 1;
    }
    return lines;
}

TEST(WordraceTest, HeadlessStartUpGoesThroughLoadingToTheMenu) {
    TestTempFolder data;
    const GameRun run =
        RunGame("--headless --seconds 5 --trace-scenes --data-dir '" + data.Path().string() + "'");
    // The output is attached to the checks because it is the one trace of what went wrong in the
    // other process.
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_THAT(SceneLines(run.output),
                ::testing::ElementsAre("scene: Start", "scene: Loading", "scene: Menu"))
        << run.output;
    // The data folder now holds the stored settings (with the profile) and the log.
    EXPECT_TRUE(std::filesystem::exists(data / "settings.db"));
    EXPECT_TRUE(std::filesystem::exists(data.Path() / "logs" / "wordrace.log"));
}

TEST(WordraceTest, AutoplayPressesPlayThroughTheInputPathAndOpensTheGame) {
    TestTempFolder data;
    // The 14 seconds must cover start-up, the press after its delay and the second loading; a
    // shorter run could end before the game scene opens.
    const GameRun run = RunGame(
        "--headless --seconds 14 --autoplay --autoplay-delay 0.5 --level 3 --trace-scenes "
        "--data-dir '" +
        data.Path().string() + "'");
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_THAT(SceneLines(run.output),
                ::testing::ElementsAre("scene: Start", "scene: Loading", "scene: Menu", "scene: Loading",
                                       "scene: Game"))
        << run.output;
}

TEST(WordraceTest, DemoEndsOnTheMenu) {
    TestTempFolder data;
    // No --seconds here: the demo has to end by itself, or this call would not return.
    const GameRun run = RunGame("--demo --trace-scenes --data-dir '" + data.Path().string() + "'");
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_THAT(SceneLines(run.output),
                ::testing::ElementsAre("scene: Start", "scene: Loading", "scene: Menu"));
}

// Broken authored data stops the game at start, each problem named by file, entry and field.
TEST(WordraceTest, ABrokenPriceListStopsTheGameAtStart) {
    TestTempFolder data;
    const std::filesystem::path assets = data / "assets";
    // The test breaks a copy, so the source assets stay intact for other tests.
    std::filesystem::copy(std::filesystem::path(WR_SOURCE_DIR) / "assets", assets,
                          std::filesystem::copy_options::recursive);
    std::ofstream(assets / "Resources/Market/Products.json", std::ios::trunc)
        << R"({ "products": [ { "id": 1, "kind": "Tokens", "tokenType": "Clue", "tokenAmount": 3, "coinPrice": 0 } ] })";
    // The started game inherits the variable. It is removed straight after the run, so that later
    // tests in this process use the usual assets again.
    setenv("WR_ASSETS_DIR", assets.c_str(), 1);
    const GameRun run = RunGame("--demo --data-dir '" + (data / "user").string() + "'");
    unsetenv("WR_ASSETS_DIR");
    EXPECT_EQ(run.exitCode, 1) << run.output;
    EXPECT_THAT(run.output, ::testing::HasSubstr(
                                "Market/Products.json: entry 1, field coinPrice: must be at least 1, not 0"));
}

TEST(WordraceTest, WindowedRunSavesAScreenshotOfTheMenu) {
    TestTempFolder data;
    const std::filesystem::path shot = data / "menu.png";
    // The picture is taken at 2.5 seconds, before the run ends at 3.
    const GameRun run = RunGame("--seconds 3 --screenshot '" + shot.string() +
                                "' --screenshot-after 2.5 --data-dir '" + data.Path().string() + "'");
    EXPECT_EQ(run.exitCode, 0) << run.output;
    std::ifstream file(shot, std::ios::binary);
    char signature[8] = {};
    file.read(signature, sizeof signature);
    // A PNG file starts with one non-text byte followed by the letters PNG, hence the offset of 1.
    // If the file is missing, the array keeps its zeros and the comparison fails.
    EXPECT_EQ(std::string(signature + 1, 3), "PNG") << run.output;
}

TEST(WordraceTest, UsageAndBadOptions) {
    const GameRun help = RunGame("--help");
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_THAT(help.output, ::testing::HasSubstr("--data-dir DIR"));
    EXPECT_EQ(RunGame("--version").exitCode, 0);

    // The quoted empty folder reaches the game as an empty argument, and 1261 is the first level
    // past the last one.
    struct Case {
        const char* arguments;
        const char* message;
    } cases[] = {
        {"--bogus", "unknown option '--bogus'"},
        {"--seconds", "option --seconds needs a value"},
        {"--seconds soon", "needs a number of seconds"},
        {"--level 0", "needs a level number of 1 or more"},
        {"--data-dir ''", "needs a folder"},
        {"--level 1261", "needs a level from 1 to 1260, got 1261"},
        {"--level 99999 --headless", "needs a level from 1 to 1260"},
        {"--scene Nope", "needs one of Game, Menu, Playground, got 'Nope'"},
    };
    for (const auto& c : cases) {
        const GameRun run = RunGame(c.arguments);
        EXPECT_EQ(run.exitCode, 2) << c.arguments;
        EXPECT_THAT(run.output, ::testing::HasSubstr(c.message)) << c.arguments;
    }
}

TEST(WordraceTest, ASecondStartOnAFolderInUseSaysSoAndAKilledFirstLeavesItFree) {
    TestTempFolder data;
    const std::string folder = data.Path().string();
    // The first copy runs on (paced to real time) until it is killed.
    const pid_t first = ::fork();
    // Must stop the test if the fork failed: with -1 as process id, the kill below would go to
    // every process this user may signal.
    ASSERT_GE(first, 0);
    // The child becomes the game and keeps its process id, which is why the lock file can be
    // compared with first. If the start fails, it leaves at once without running the test
    // program's own clean-up.
    if (first == 0) {
        const int null = ::open("/dev/null", O_WRONLY);
        ::dup2(null, 1);
        ::dup2(null, 2);
        ::execl(WORDRACE_EXE, WORDRACE_EXE, "--headless", "--data-dir", folder.c_str(), nullptr);
        ::_exit(127);
    }
    // It holds the folder once its id is in the lock file.
    const auto lockFile = data / "wordrace.lock";
    // Waits up to 30 seconds, 600 times 50 ms. Comparing the whole id keeps an empty or
    // half-written file from counting.
    for (int i = 0; i < 600; ++i) {
        std::ifstream in(lockFile);
        std::string id;
        if (in >> id && id == std::to_string(first)) {
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    const GameRun second = RunGame("--headless --seconds 1 --data-dir '" + folder + "'");
    EXPECT_EQ(second.exitCode, 1) << second.output;
    EXPECT_THAT(second.output, ::testing::HasSubstr("is in use by another copy of the game (process " +
                                                    std::to_string(first) + ")"));
    ::kill(first, SIGKILL);
    int status = 0;
    // Waits until the killed process is really gone. It had no chance to tidy up, so the next
    // start shows that a leftover lock file does not block the folder.
    ASSERT_EQ(::waitpid(first, &status, 0), first);
    const GameRun after = RunGame("--headless --seconds 1 --data-dir '" + folder + "'");
    EXPECT_EQ(after.exitCode, 0) << after.output;
}

}  // namespace
