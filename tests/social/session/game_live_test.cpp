// The built game, headless with the autoplayer, against the real server: its races reach the board.
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/platform/credential_store.h"
#include "social/session/live_session_fixture.h"

namespace Vemra::SocialApi::Testing {
namespace {

using GameLive = LiveSessionFixture;

// Counts how often one text occurs in another. The search moves on by one character after a match,
// so overlapping matches count too: aa is found twice in aaa.
int Count(const std::string& text, const std::string& what) {
    int count = 0;
    for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) {
        ++count;
    }
    return count;
}

// Runs the built game as a separate process, collects the scores it prints, then signs in as a
// second player and compares the game's row on the board with them.
TEST_F(GameLive, ThreeAutoplayedRacesPostTheirScoresAndGameStatus) {
    const auto data = dir / "game";
    std::filesystem::create_directories(data);
    const std::map<std::string, std::string> variables = {
        {"WORDRACE_SOCIAL_SERVER", server->Host()},     {"WORDRACE_SOCIAL_USE_HTTPS", "false"},
        {"WORDRACE_SOCIAL_CLIENT_ID", "wordrace-test"}, {"WORDRACE_SOCIAL_SECRET", server->secret},
        {"WORDRACE_SOCIAL_GAME_CODE", "wordrace"},      {"WORDRACE_SOCIAL_SCOREBOARD", "main"},
        {"WORDRACE_CREDENTIAL_BACKEND", "file"},
    };
    // The game inherits this process's environment, so the secret reaches it without appearing on
    // the command line. The variables are removed after the run so that later tests in this
    // process do not see them.
    for (const auto& [name, value] : variables) {
        ::setenv(name.c_str(), value.c_str(), 1);
    }
    const std::string command =
        std::string("'") + WORDRACE_EXE +
        "' --headless --seconds 900 --autoplay --races 3 --level 5 --seed 5 --data-dir '" + data.string() +
        "' 2>'" + (data / "stderr.txt").string() + "'";
    FILE* pipe = ::popen(command.c_str(), "r");
    ASSERT_TRUE(pipe);
    std::string output;
    char buffer[4096];
    // A long line can arrive in several pieces, so the output is joined first and split into lines
    // later.
    while (std::fgets(buffer, sizeof buffer, pipe)) {
        output += buffer;
    }
    const int status = ::pclose(pipe);
    for (const auto& [name, value] : variables) {
        ::unsetenv(name.c_str());
    }
    const std::string log = FileText(data / "logs" / "wordrace.log");
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << output << FileText(data / "stderr.txt");

    int best = 0;
    int races = 0;
    for (std::size_t start = 0; start < output.size();) {
        std::size_t end = output.find('\n', start);
        // A last line without a line feed reaches to the end of the output; start then becomes
        // size + 1, which ends the loop.
        end = end == std::string::npos ? output.size() : end;
        // The final false turns exceptions off. Text that is not JSON then gives a discarded
        // value, which is not an object and is skipped.
        const auto line = nlohmann::json::parse(output.substr(start, end - start), nullptr, false);
        if (line.is_object() && line.contains("score")) {
            best = std::max(best, line["score"].get<int>());
            ++races;
        }
        start = end + 1;
    }
    ASSERT_EQ(races, 3) << output;
    // The status lines are the game's information lines, which a release setting keeps out of the log;
    // the failures are errors and always there.
    EXPECT_EQ(Count(log, "Score Status: False"), 0) << log;
    EXPECT_EQ(Count(log, "Game Status: False"), 0) << log;

    // What the game stored: its user, and a profile with the level and streak it uploaded.
    Engine::StoredSettings stored;
    // A separate instance, because Default holds the settings of this test's own client. The game
    // has exited by now, so its files are complete.
    ASSERT_TRUE(stored.Open(data / "settings.db").ok);
    const auto user = nlohmann::json::parse(stored.GetString(SocialStore::kUserJson), nullptr, false);
    const auto profile = nlohmann::json::parse(stored.GetString("SaveData"), nullptr, false);
    stored.Close();
    ASSERT_TRUE(user.is_object() && profile.is_object());
    const int gameUser = user.value("user_id", 0);

    // Read back through the server, as another player.
    device = "board-reader";
    Await<AuthResponse>([&](auto done) { social->Login(done); });
    const auto board = Await<ScoreResponse>(
        [&](auto done) { social->GetScores("main", done, ScorePeriod::today, ScoreSource::all, "", true); });
    ASSERT_TRUE(board && board->scores) << board->status.messageUI;
    const ScoreResponse::Score* row = nullptr;
    // The row found here points into board, which lives until the end of the test, so it stays
    // valid after the loop.
    for (const auto& score : *board->scores) {
        if (score.user.user_id == gameUser) {
            row = &score;
        }
    }
    ASSERT_TRUE(row) << "the game's guest is on the board";
    // The races share one row: scores of 10, 30 and 20 would have to show as 30.
    EXPECT_EQ(row->score, best) << "the day's best of the three races";
    // A field missing from the profile is compared as -1, so it cannot pass as a level or streak
    // of 0. The streak travels in the balance field.
    EXPECT_EQ(row->user.level, profile.value("Level", -1));
    EXPECT_EQ(row->user.balance, profile.value("StreakWinCount", -1));

    // Nothing secret in the game's log or settings.
    Engine::CredentialStore credentials;
    ASSERT_TRUE(credentials.Open(data, Engine::CredentialStore::Backend::EncryptedFile).ok);
    const std::string token = credentials.GetSecret(SocialStore::kAccessToken).value_or("");
    credentials.Close();
    // A missing token was turned into empty text above; searching for that would say nothing about
    // a leak, so the test stops here.
    ASSERT_FALSE(token.empty());
    const std::string settingsBytes = FileText(data / "settings.db") + FileText(data / "settings.db-wal");
    for (const std::string& secret : {token, server->secret}) {
        EXPECT_EQ(log.find(secret), std::string::npos);
        EXPECT_EQ(FileText(data / "stderr.txt").find(secret), std::string::npos);
        EXPECT_EQ(settingsBytes.find(secret), std::string::npos);
    }
}

}  // namespace
}  // namespace Vemra::SocialApi::Testing
