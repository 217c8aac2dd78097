/*
 * Runs one PostgreSQL server for the whole test program and hands out fresh databases on it. The
 * first call to Get builds the server: the constructor looks for the programs, makes a temporary
 * folder, switches to another user if it runs as root, creates the data and tries up to three
 * ports. When one of these steps fails, the port stays 0 and a reason is kept, so callers have to
 * check Running before they use an address. The programs run as child processes that append to one
 * setup log, which is read back for the failure message. The destructor stops the server before it
 * deletes the folder.
 */
#include "test_postgres.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <glob.h>
#include <netinet/in.h>
#include <pwd.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "server/pg_connection.h"

namespace WordRaceServerTest {

namespace {

// One missing or non-executable program rules the folder out, so a partial installation is not
// chosen.
bool HasPrograms(const std::string& dir) {
    for (const char* program : {"initdb", "pg_ctl", "postgres"}) {
        if (::access((dir + "/" + program).c_str(), X_OK) != 0) {
            return false;
        }
    }
    return true;
}

// Debian keeps the server programs off PATH, under /usr/lib/postgresql/<version>/bin; take the newest.
std::string FindBinDir() {
    // A forced folder that lacks the programs is passed over without a message, and the search
    // below goes on.
    if (const char* forced = std::getenv("WR_PG_BINDIR"); forced && HasPrograms(forced)) {
        return forced;
    }
    // Zeroed so that globfree has valid fields to work on even when nothing matched.
    glob_t found{};
    std::vector<std::string> dirs;
    if (::glob("/usr/lib/postgresql/*/bin", 0, nullptr, &found) == 0) {
        for (std::size_t i = 0; i < found.gl_pathc; ++i) {
            dirs.emplace_back(found.gl_pathv[i]);
        }
    }
    ::globfree(&found);
    // The prefix "/usr/lib/postgresql/" is 20 characters long, so substr(20) of ".../15/bin" is
    // "15/bin" and stoi stops at the slash with 15. Comparing numbers puts 10 before 9, which
    // comparing text would not.
    std::sort(dirs.begin(), dirs.end(), [](const std::string& a, const std::string& b) {
        return std::stoi(a.substr(20)) > std::stoi(b.substr(20));
    });
    for (const auto& d : dirs) {
        if (HasPrograms(d)) {
            return d;
        }
    }
    return "";
}

// Binding to port 0 lets the system choose a free port, and getsockname tells which one. The port
// is released again on return, so another process can take it before PostgreSQL does; the caller
// therefore retries. A failure gives 0.
int FreeLoopbackPort() {
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof addr;
    int port = 0;
    if (::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0 &&
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &length) == 0) {
        port = ntohs(addr.sin_port);
    }
    ::close(fd);
    return port;
}

std::string ReadFile(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

// The function-local static is built once, even when threads race for the first call, and is
// destroyed when the program exits normally.
TestPostgres& TestPostgres::Get() {
    static TestPostgres server;
    return server;
}

// Blocks until the program ends and returns true for exit code 0 alone. A program that cannot be
// started (127), a failed change of user (126) and death by a signal all give false. The folder
// must already exist, since the output is appended to a log in it.
bool TestPostgres::Run(const std::string& program, const std::vector<std::string>& args) {
    const std::string log = dir + "/setup.log";
    const pid_t pid = ::fork();
    if (pid == 0) {
        const int out = ::open(log.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
        ::dup2(out, STDOUT_FILENO);
        ::dup2(out, STDERR_FILENO);
        ::close(out);
        // The group goes first: once setuid has given up root, the process may no longer change
        // its group.
        if (runAsUid && (::setgid(runAsGid) != 0 || ::setuid(*runAsUid) != 0)) {
            ::_exit(126);
        }
        std::vector<char*> argv;
        std::string path = binDir + "/" + program;
        argv.push_back(path.data());
        // execv takes pointers to non-const characters, so the arguments are copied. The copies
        // must live until execv replaces the process.
        std::vector<std::string> copies = args;
        for (auto& a : copies) {
            argv.push_back(a.data());
        }
        argv.push_back(nullptr);
        ::execv(path.c_str(), argv.data());
        ::_exit(127);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

TestPostgres::TestPostgres() {
    binDir = FindBinDir();
    if (binDir.empty()) {
        // Set for absent programs alone, so that tests can skip in this case and fail for the
        // other problems.
        missing = true;
        problem =
            "no PostgreSQL server programs (initdb, pg_ctl) on this machine; scripts/bootstrap installs them";
        return;
    }
    // mkdtemp writes the chosen name over the X characters, so this has to be a writable array.
    char templ[] = "/tmp/wr-pg-XXXXXX";
    if (!::mkdtemp(templ)) {
        problem = "cannot make a temporary folder";
        return;
    }
    dir = templ;
    if (::geteuid() == 0) {
        const passwd* nobody = ::getpwnam("nobody");
        if (!nobody) {
            problem = "running as root and there is no user \"nobody\" to run PostgreSQL as";
            return;
        }
        // From here on Run starts its programs as this user, including the stop in the destructor.
        // The folder is handed over before initdb runs, because initdb creates the data inside it.
        runAsUid = nobody->pw_uid;
        runAsGid = nobody->pw_gid;
        if (::chown(dir.c_str(), nobody->pw_uid, nobody->pw_gid) != 0) {
            problem = "cannot hand " + dir + " to nobody";
            return;
        }
    }
    ::chmod(dir.c_str(), 0700);
    // Throwaway data: no fsync, no locale, trust on loopback only.
    if (!Run("initdb", {"-D", dir + "/data", "-U", "wordrace", "--auth=trust", "-E", "UTF8", "--no-locale",
                        "--no-sync", "--no-instructions"})) {
        problem = "initdb failed:\n" + ReadFile(dir + "/setup.log");
        return;
    }
    // With -w, pg_ctl returns success once the server accepts connections, so a port is stored
    // only for a server that is ready. Each attempt asks for a new port, and -k puts the Unix
    // socket in the temporary folder, where the server's user may write.
    for (int attempt = 0; attempt < 3 && port == 0; ++attempt) {
        const int candidate = FreeLoopbackPort();
        const std::string options = "-p " + std::to_string(candidate) + " -k " + dir +
                                    " -c listen_addresses=127.0.0.1 -F -c synchronous_commit=off "
                                    "-c full_page_writes=off -c max_connections=300 -c shared_buffers=32MB";
        if (Run("pg_ctl",
                {"-D", dir + "/data", "-l", dir + "/server.log", "-w", "-t", "30", "-o", options, "start"})) {
            port = candidate;
        }
    }
    if (port == 0) {
        problem =
            "PostgreSQL did not start:\n" + ReadFile(dir + "/setup.log") + ReadFile(dir + "/server.log");
    }
}

TestPostgres::~TestPostgres() {
    // A stored port means that a server was started. An immediate stop skips the final checkpoint,
    // which costs nothing because the data is deleted next. pg_ctl finds the server through the
    // data folder, so the stop has to come before the removal.
    if (port > 0) {
        Run("pg_ctl", {"-D", dir + "/data", "-m", "immediate", "stop"});
    }
    if (!dir.empty()) {
        // The overload with an error code reports a failed removal there instead of throwing out
        // of the destructor.
        std::error_code ignored;
        std::filesystem::remove_all(dir, ignored);
    }
}

std::string TestPostgres::Address(const std::string& database) const {
    return "postgresql://wordrace@127.0.0.1:" + std::to_string(port) + "/" + database;
}

// Process 4711 gets t4711_1, then t4711_2 and so on. CREATE DATABASE needs a connection to some
// existing database, and initdb always makes one called "postgres".
std::string TestPostgres::NewDatabase() {
    const std::string name = "t" + std::to_string(::getpid()) + "_" + std::to_string(++databases);
    WordRaceServer::PgConnection admin(Address("postgres"));
    admin.Exec("CREATE DATABASE " + name);
    return Address(name);
}

}  // namespace WordRaceServerTest
