/*
 * Runs the real server program as a child process and gives a test what it needs to reach it. The
 * constructor fills a folder, runs two admin commands on the database file and only then forks the
 * server, so the client and the board exist before it listens. The port comes back through a pipe,
 * from the first line the child prints. The secret handed to the admin command is the same one
 * tests later pass to PointAt(). Stopping waits for the child, and the folder itself is left to
 * the caller to remove.
 */
#pragma once

#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace Vemra::SocialApi::Testing {

// The real wordrace-social program on a free loopback port with a fresh database in `folder`, a client
// and a scoreboard registered through its admin commands, and its mail log for the codes it sends.
class LiveSocialServer {
public:
    static constexpr const char* kClientId = "wordrace-test";
    static constexpr const char* kGameCode = "wordrace";
    static constexpr const char* kBoard = "main";

    explicit LiveSocialServer(std::filesystem::path folder, std::vector<std::string> extraArguments = {})
        : dir(std::move(folder)), secret("test-secret-" + std::to_string(::getpid()) + "-0123456789") {
        std::filesystem::create_directories(dir);
        db = (dir / "social.db").string();
        mailLog = (dir / "mail.log").string();
        // The chain stops at the first failure: if an admin command does not return 0, nothing is
        // forked, `pid` stays -1 and Stop() has nothing to do. The secret travels on stdin, not
        // among the arguments.
        ok = Admin({"client", "add", kClientId, "-", kGameCode, "linux"}, secret + "\n") == 0 &&
             Admin({"scoreboard", "add", kBoard, "Word Race"}) == 0 && Start(extraArguments);
    }
    ~LiveSocialServer() { Stop(); }
    LiveSocialServer(const LiveSocialServer&) = delete;
    LiveSocialServer& operator=(const LiveSocialServer&) = delete;

    // Runs one admin command on the database (stdin from `input`); its exit code.
    int Admin(const std::vector<std::string>& arguments, const std::string& input = "") const {
        std::string command = "'" + std::string(WR_SOCIAL_BINARY) + "' --db '" + db + "'";
        for (const auto& argument : arguments) {
            command += " '" + argument + "'";
        }
        command += " >>'" + (dir / "admin.txt").string() + "' 2>&1";
        FILE* pipe = ::popen(command.c_str(), "w");
        if (!pipe) {
            return -1;
        }
        std::fwrite(input.data(), 1, input.size(), pipe);
        const int status = ::pclose(pipe);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    // The newest code mailed to `address`, if any.
    std::optional<std::string> LastCode(const std::string& address) const {
        std::ifstream file(mailLog);
        std::optional<std::string> code;
        for (std::string line; std::getline(file, line);) {
            // With exceptions off, a line that is not valid JSON gives a discarded value, which
            // is_object() rejects. Later matches overwrite earlier ones, so the last line wins.
            const auto mail = nlohmann::json::parse(line, nullptr, false);
            if (mail.is_object() && mail.value("to", "") == address) {
                code = mail.value("code", "");
            }
        }
        return code;
    }

    void Stop() {
        // Resetting `pid` makes a second call harmless. The wait matters to callers that delete
        // the folder right after.
        if (pid > 0) {
            ::kill(pid, SIGTERM);
            int status = 0;
            ::waitpid(pid, &status, 0);
            pid = -1;
        }
    }

    std::string Host() const { return "127.0.0.1:" + std::to_string(port); }

    std::filesystem::path dir;
    std::string db;
    std::string mailLog;
    std::string secret;
    int port = 0;
    bool ok = false;

private:
    bool Start(const std::vector<std::string>& extraArguments) {
        int fds[2];
        if (::pipe(fds) != 0) {
            return false;
        }
        std::vector<std::string> arguments = {WR_SOCIAL_BINARY, "--db",       db,      "--listen",
                                              "127.0.0.1:0",    "--mail-log", mailLog, "--quiet"};
        arguments.insert(arguments.end(), extraArguments.begin(), extraArguments.end());
        pid = ::fork();
        if (pid == 0) {
            // The server ends with the test, also when the test dies.
            ::prctl(PR_SET_PDEATHSIG, SIGTERM);
            ::dup2(fds[1], STDOUT_FILENO);
            ::close(fds[0]);
            ::close(fds[1]);
            // These pointers refer into the strings of `arguments`, which must stay unchanged
            // until execv.
            std::vector<char*> argv;
            for (auto& argument : arguments) {
                argv.push_back(argument.data());
            }
            argv.push_back(nullptr);
            ::execv(argv[0], argv.data());
            ::_exit(127);
        }
        ::close(fds[1]);
        std::string line;
        char c = 0;
        // The read ends at the newline, or at end of file if the child exits without printing one.
        // That needs the parent's own write end closed first.
        while (::read(fds[0], &c, 1) == 1 && c != '\n') {
            line.push_back(c);
        }
        ::close(fds[0]);
        const auto colon = line.rfind(':');
        if (pid < 0 || colon == std::string::npos) {
            return false;
        }
        port = std::atoi(line.c_str() + colon + 1);
        return port > 0;
    }

    pid_t pid = -1;
};

}  // namespace Vemra::SocialApi::Testing
