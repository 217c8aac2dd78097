// The wordrace-social command line: admin commands, exit codes, and a clean stop on SIGTERM.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

namespace WordRaceServerTest {
namespace {

// Runs the real program as a separate process against a database in a temporary directory. The
// directory's name holds the test's name and the process id, so tests running side by side do not
// share files.
class CommandLine : public ::testing::Test {
protected:
    void SetUp() override {
        dir = std::filesystem::temp_directory_path() /
              ("wr-cli-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) +
               "-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
        // Just a path; the file does not exist until the program makes it, which the usage test
        // relies on.
        db = (dir / "social.db").string();
    }
    void TearDown() override { std::filesystem::remove_all(dir); }

    // Runs the program with `args` (and `input` on stdin); returns the exit code, fills `out`.
    int Run(const std::string& args, const std::string& input = "") {
        const auto inFile = dir / "in.txt";
        const auto outFile = dir / "out.txt";
        // The unnamed stream closes at the end of this statement, so the input is on disk before
        // the program starts.
        std::ofstream(inFile) << input;
        // A shell reads this line, so quotes inside `args` group words. Error output lands in the
        // same file as normal output, and each run overwrites the last.
        const std::string command = std::string(WR_SOCIAL_BINARY) + " " + args + " < " + inFile.string() +
                                    " > " + outFile.string() + " 2>&1";
        const int status = std::system(command.c_str());
        std::ifstream file(outFile);
        std::stringstream text;
        text << file.rdbuf();
        out = text.str();
        // -1 stands for a program that did not exit by itself, for example one ended by a signal;
        // it matches none of the codes the tests expect.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    std::filesystem::path dir;
    std::string db;
    std::string out;
};

TEST_F(CommandLine, UsageErrorsExitWithTwoAndTouchNothing) {
    EXPECT_EQ(Run("--help"), 0);
    EXPECT_NE(out.find("scoreboard add CODE NAME"), std::string::npos);
    for (const char* args : {"--bogus", "--listen nowhere", "--listen 127.0.0.1:70000", "--tls-cert only.pem",
                             "frobnicate", "client add x", "--threads 0"}) {
        // Each run names the database, so the check after the loop shows that wrong arguments are
        // refused before the file is created.
        EXPECT_EQ(Run(std::string("--db ") + db + " " + args), 2) << args;
    }
    EXPECT_FALSE(std::filesystem::exists(db));
}

TEST_F(CommandLine, ClientsScoreboardsAndUsersAreAdministered) {
    // With "-" in place of the secret it is read from standard input, which keeps it out of the
    // argument list.
    EXPECT_EQ(Run("--db " + db + " client add game-linux - wordrace", "a-secret-long-enough-1234\n"), 0)
        << out;
    // Exit code 1 means a well-formed command the data does not allow; 2 means the arguments
    // themselves are wrong, like the short secret below.
    EXPECT_EQ(Run("--db " + db + " client add game-linux other-secret-long-enough wordrace"), 1)
        << "duplicate";
    EXPECT_EQ(Run("--db " + db + " client add short shortsecret wordrace"), 2) << "secret too short";
    EXPECT_EQ(Run("--db " + db + " client list"), 0);
    EXPECT_EQ(out, "game-linux\twordrace\tlinux\n");
    EXPECT_EQ(out.find("a-secret"), std::string::npos);

    EXPECT_EQ(Run("--db " + db + " scoreboard add main \"Main board\""), 0) << out;
    EXPECT_EQ(Run("--db " + db + " scoreboard add main Again"), 1);
    // The single quotes make the shell pass one word with a space in it, so the code is refused
    // and not the number of arguments.
    EXPECT_EQ(Run("--db " + db + " scoreboard add 'bad code' Name"), 2);
    EXPECT_EQ(Run("--db " + db + " scoreboard list"), 0);
    EXPECT_EQ(out, "main\tMain board\t\n");

    EXPECT_EQ(Run("--db " + db + " user suspend 1"), 1) << "no such user yet";

    struct stat info {};
    ASSERT_EQ(::stat(db.c_str(), &info), 0);
    // The mask keeps the permission bits and drops the file type; 0600 is reading and writing for
    // the owner alone.
    EXPECT_EQ(info.st_mode & 0777, 0600u) << "the database holds client secrets";
}

TEST_F(CommandLine, ServerReportsItsPortAndStopsOnSigterm) {
    int pipeFds[2];
    // Made before the fork so that both processes hold it.
    ASSERT_EQ(::pipe(pipeFds), 0);
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        ::dup2(pipeFds[1], STDOUT_FILENO);
        ::close(pipeFds[1]);
        ::close(pipeFds[0]);
        ::execl(WR_SOCIAL_BINARY, WR_SOCIAL_BINARY, "--db", db.c_str(), "--listen", "127.0.0.1:0", "--quiet",
                static_cast<char*>(nullptr));
        ::_exit(127);
    }
    ::close(pipeFds[1]);
    // The parent has given up its writing end by now. While it held one, read would wait forever
    // if the server died without printing a line.
    std::string line;
    char c = 0;
    // Stops at the line's end or when the server's output closes. Waiting for the line also makes
    // sure the signal is sent to a server that is already listening.
    while (::read(pipeFds[0], &c, 1) == 1 && c != '\n') {
        line.push_back(c);
    }
    ::close(pipeFds[0]);
    // Port 0 lets the system choose, so the number is unknown and just the text before it is
    // compared.
    EXPECT_EQ(line.rfind("wordrace-social listening on http://127.0.0.1:", 0), 0u) << line;
    ::kill(pid, SIGTERM);
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    // By default SIGTERM kills a process, which would not count as an exit. Passing here means the
    // server caught the signal and ended on its own.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
}

}  // namespace
}  // namespace WordRaceServerTest
