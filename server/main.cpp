// wordrace-social: the reference social backend of Word Race, and its admin commands.
#include <signal.h>
#include <sys/stat.h>

#include <charconv>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <functional>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "server/http_server.h"
#include "server/mail_sink.h"
#include "server/postgres_store.h"
#include "server/service.h"
#include "server/sqlite_store.h"

namespace {

using namespace WordRaceServer;

// Exit status for a command line that is wrong; work that was understood but failed exits with 1.
constexpr int kUsageError = 2;

// Help() looks for the word LIMITS in this text and swaps it for the real list, so the placeholder
// must stay, and its first occurrence must be the one meant to be replaced. The defaults quoted
// here are typed by hand and have to follow those in Options.
const char* const kHelp = R"(Usage:
  wordrace-social [options]                        serve the social API
  wordrace-social [--db FILE] client add ID SECRET GAME_CODE [OS]
                                                   register a game client (SECRET "-" reads it from stdin)
  wordrace-social [--db FILE] client list          list clients (never their secrets)
  wordrace-social [--db FILE] scoreboard add CODE NAME [GAME_CODE]
                                                   create a scoreboard (GAME_CODE: only that game sees it)
  wordrace-social [--db FILE] scoreboard list      list scoreboards
  wordrace-social [--db FILE] user show ID         show a player's account
  wordrace-social [--db FILE] user suspend ID      mark a player suspended (the game then shuts them out)
  wordrace-social [--db FILE] user unsuspend ID

Options:
  --listen ADDR:PORT   address to serve on (default 127.0.0.1:8080; port 0 picks a free one)
  --db FILE            SQLite database, created readable by its owner only (default wordrace-social.db)
  --db postgresql://USER@HOST:PORT/DATABASE
                       a PostgreSQL database instead, which several servers can share (libpq
                       address; the password from ~/.pgpass or PGPASSWORD, never the command line)
  --tls-cert FILE      PEM certificate; with --tls-key the server speaks HTTPS
  --tls-key FILE       PEM private key
  --mail-log FILE      where verification and reset codes are delivered (one JSON line per mail)
  --token-ttl SECONDS  lifetime of access tokens (default 2592000, 30 days)
  --threads N          handler threads, which run the requests (default 8)
  --io-threads N       network threads, which hold the connections (default 2)
  --trusted-proxy ADDR a reverse proxy whose X-Forwarded-For gives the client address (repeatable)
  --idle-timeout SECONDS  how long a kept-alive connection may wait for its next request (default 60)
  --limit NAME=COUNT/SECONDS
                       an abuse limit (repeatable); the names and defaults:
                       LIMITS
  --quiet              no access log
  --help               this text
)";

// The parsed command line, preset with the defaults that hold when an option is absent. `command`
// collects the words that are not options, with the group such as "client" at index 0; when it
// stays empty the program serves.
struct Options {
    std::string host = "127.0.0.1";
    int port = 8080;
    std::string db = "wordrace-social.db";
    std::string tlsCert, tlsKey, mailLog;
    // 30 * 24 * 3600 = 2592000 seconds, the figure the help text quotes.
    std::int64_t tokenTtl = 30 * 24 * 3600;
    int threads = 8;
    int ioThreads = 2;
    std::int64_t idleTimeout = 60;
    std::vector<std::string> trustedProxies;
    AbuseLimits limits;
    bool quiet = false;
    std::vector<std::string> command;
};

// The help text with the abuse limits' names and defaults filled in, one a line.
std::string Help() {
    std::string limits = AbuseLimits{}.Describe();
    // Each ", " becomes a line break plus indentation. The search resumes at the replaced spot,
    // and since the new text holds no comma it can't match again, so the loop ends.
    for (std::size_t at = 0; (at = limits.find(", ", at)) != std::string::npos;) {
        limits.replace(at, 2, "\n                       ");
    }
    std::string help = kHelp;
    help.replace(help.find("LIMITS"), 6, limits);
    return help;
}

// Prints the problem and the help to stderr and hands back the exit code, so callers can write
// `return Usage(...)`. Help that was asked for goes to stdout instead.
int Usage(const std::string& problem) {
    std::cerr << "wordrace-social: " << problem << "\n\n" << Help();
    return kUsageError;
}

// Accepts a decimal number only if it fills the whole text: "60" passes, while "60s", "", " 60"
// and "+60" fail, as does a number too large for 64 bits. A leading minus is accepted, so callers
// check the range themselves. When no number can be read, `value` keeps what it had.
bool ToInt(const std::string& text, std::int64_t& value) {
    auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return ec == std::errc() && p == text.data() + text.size();
}

// Fills `options`; returns an exit code when the command line is wrong or asks for help.
std::optional<int> ParseArgs(int argc, char** argv, Options& options) {
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // Takes the next argument as the option's value and moves `i` past it, so the loop doesn't
        // read it again as an option or command word. Returns false, with `out` untouched, when
        // the option is the last argument.
        auto value = [&](std::string& out) {
            if (i + 1 >= argc) {
                return false;
            }
            out = argv[++i];
            return true;
        };
        std::string text;
        if (arg == "--help" || arg == "-h") {
            std::cout << Help();
            return 0;
        } else if (arg == "--quiet") {
            options.quiet = true;
        } else if (arg == "--listen") {
            if (!value(text)) {
                return Usage("--listen needs ADDR:PORT");
            }
            // The last colon splits address and port, because an IPv6 address has colons of its
            // own: "[::1]:8080" gives host "[::1]" and port 8080. A missing colon or an empty host
            // is refused.
            const auto colon = text.rfind(':');
            std::int64_t port = -1;
            if (colon == std::string::npos || colon == 0 || !ToInt(text.substr(colon + 1), port) ||
                port < 0 || port > 65535) {
                return Usage("--listen needs ADDR:PORT, not \"" + text + "\"");
            }
            options.host = text.substr(0, colon);
            // Strips the brackets of an IPv6 address, so "[::1]" is kept as "::1". The size test
            // leaves a bare "[]" alone.
            if (options.host.size() > 2 && options.host.front() == '[' && options.host.back() == ']') {
                options.host = options.host.substr(1, options.host.size() - 2);
            }
            options.port = static_cast<int>(port);
        } else if (arg == "--db") {
            if (!value(options.db)) {
                return Usage("--db needs a file");
            }
        } else if (arg == "--tls-cert") {
            if (!value(options.tlsCert)) {
                return Usage("--tls-cert needs a file");
            }
        } else if (arg == "--tls-key") {
            if (!value(options.tlsKey)) {
                return Usage("--tls-key needs a file");
            }
        } else if (arg == "--mail-log") {
            if (!value(options.mailLog)) {
                return Usage("--mail-log needs a file");
            }
        } else if (arg == "--token-ttl") {
            // The tests run left to right: `text` is filled first, then parsed, and only then is
            // the range checked.
            if (!value(text) || !ToInt(text, options.tokenTtl) || options.tokenTtl < 1) {
                return Usage("--token-ttl needs a positive number of seconds");
            }
        } else if (arg == "--threads") {
            // Parsed into a 64-bit local and narrowed only after the range check, so the cast to
            // int can't lose anything.
            std::int64_t threads = 0;
            if (!value(text) || !ToInt(text, threads) || threads < 1 || threads > 1024) {
                return Usage("--threads needs a number from 1 to 1024");
            }
            options.threads = static_cast<int>(threads);
        } else if (arg == "--io-threads") {
            std::int64_t threads = 0;
            if (!value(text) || !ToInt(text, threads) || threads < 1 || threads > 64) {
                return Usage("--io-threads needs a number from 1 to 64");
            }
            options.ioThreads = static_cast<int>(threads);
        } else if (arg == "--idle-timeout") {
            if (!value(text) || !ToInt(text, options.idleTimeout) || options.idleTimeout < 1 ||
                options.idleTimeout > 3600) {
                return Usage("--idle-timeout needs a number of seconds from 1 to 3600");
            }
        } else if (arg == "--limit") {
            // A missing value leaves `eq` at npos, which the test below reports as a usage error.
            // This line must come before the slash search, since it is what fills `text`.
            const auto eq = value(text) ? text.find('=') : std::string::npos;
            // The slash is searched from the equals sign on. For "NAME=5/60", `eq` is 4 and
            // `slash` is 6, so the count is the one character at 5 and the seconds are "60".
            const auto slash = text.find('/', eq == std::string::npos ? 0 : eq);
            std::int64_t count = 0, seconds = 0;
            // The npos tests come first because the substr arithmetic relies on both positions
            // being real. Set gets the name last, once both numbers have parsed, and its false
            // result also ends in the usage error.
            if (eq == std::string::npos || slash == std::string::npos ||
                !ToInt(text.substr(eq + 1, slash - eq - 1), count) ||
                !ToInt(text.substr(slash + 1), seconds) ||
                !options.limits.Set(text.substr(0, eq), count, seconds)) {
                return Usage("--limit needs NAME=COUNT/SECONDS with a known name, not \"" + text + "\"");
            }
        } else if (arg == "--trusted-proxy") {
            if (!value(text) || text.empty()) {
                return Usage("--trusted-proxy needs an address");
            }
            options.trustedProxies.push_back(text);
        } else if (arg.size() > 1 && arg[0] == '-' && arg != "-") {
            return Usage("unknown option " + arg);
        } else {
            // Options and command words may be mixed in any order, since the words are simply
            // collected in sequence.
            options.command.push_back(arg);
        }
    }
    // True when exactly one of the two is given; both or neither is fine.
    if (options.tlsCert.empty() != options.tlsKey.empty()) {
        return Usage("--tls-cert and --tls-key go together");
    }
    // An empty result tells main to carry on, unlike 0, which means that help was printed and the
    // program should exit.
    return std::nullopt;
}

// Opens the database only once a command has been checked, so a wrong command line leaves no file behind.
using StoreOpener = std::function<Store&()>;

// The form shared by client ids, game codes and scoreboard codes: 1 to 64 ASCII letters, digits,
// '_' or '-'. Tabs and line breaks are thereby ruled out, which keeps the tab-separated listings
// parseable for these columns. The explicit ranges don't depend on the locale.
bool ValidCode(const std::string& text) {
    if (text.empty() || text.size() > 64) {
        return false;
    }
    for (char c : text) {
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
              c == '-')) {
            return false;
        }
    }
    return true;
}

// Handles `client list` and `client add`. The word count includes "client" itself, so add has 5
// words, or 6 with an OS. `open` is called only after the checks have passed; keep new checks
// above it.
int ClientCommand(const StoreOpener& open, const std::vector<std::string>& cmd) {
    if (cmd.size() >= 2 && cmd[1] == "list" && cmd.size() == 2) {
        for (const auto& client : open().ListClients()) {
            std::cout << client.clientId << "\t" << client.gameCode << "\t" << client.os << "\n";
        }
        return 0;
    }
    if (cmd.size() < 5 || cmd.size() > 6 || cmd[1] != "add") {
        return Usage("client add ID SECRET GAME_CODE [OS] | client list");
    }
    // The fields are filled by position, so this order must match the declaration of ClientRecord.
    // Without an OS word the client is registered as "linux".
    ClientRecord client{cmd[2], cmd[3], cmd[4], cmd.size() == 6 ? cmd[5] : "linux"};
    if (client.secret == "-") {
        // Keeps the secret out of the shell history and the process list.
        std::getline(std::cin, client.secret);
    }
    // Runs after stdin has been read, so the length check below covers a typed secret and a piped
    // one alike.
    if (!ValidCode(client.clientId) || !ValidCode(client.gameCode)) {
        return Usage("client ids and game codes have 1 to 64 letters, digits, '_' or '-'");
    }
    if (client.secret.size() < 16) {
        return Usage("a client secret needs at least 16 characters");
    }
    try {
        open().AddClient(client);
    } catch (const StoreConflict&) {
        // A taken id is an ordinary outcome with its own message; any other exception passes on to
        // the handler in main. Both exit with 1.
        std::cerr << "wordrace-social: client " << client.clientId << " exists already\n";
        return 1;
    }
    std::cout << "client " << client.clientId << " added for game " << client.gameCode << "\n";
    return 0;
}

// Follows the pattern of ClientCommand: list at once, or check all words, open the store and add.
// Here add has 4 words, or 5 with a game code.
int ScoreboardCommand(const StoreOpener& open, const std::vector<std::string>& cmd) {
    if (cmd.size() == 2 && cmd[1] == "list") {
        for (const auto& board : open().ListScoreboards(std::nullopt, true)) {
            std::cout << board.code << "\t" << board.name << "\t" << board.gameCode << "\n";
        }
        return 0;
    }
    if (cmd.size() < 4 || cmd.size() > 5 || cmd[1] != "add") {
        return Usage("scoreboard add CODE NAME [GAME_CODE] | scoreboard list");
    }
    ScoreboardRecord board;
    board.code = cmd[2];
    board.name = cmd[3];
    // An empty game code marks a board that isn't tied to one game, which is why the check below
    // lets it through without calling ValidCode.
    board.gameCode = cmd.size() == 5 ? cmd[4] : "";
    board.createdAt = static_cast<std::int64_t>(std::time(nullptr));
    if (!ValidCode(board.code) || (!board.gameCode.empty() && !ValidCode(board.gameCode))) {
        return Usage("scoreboard and game codes have 1 to 64 letters, digits, '_' or '-'");
    }
    if (board.name.empty() || board.name.size() > 128) {
        return Usage("a scoreboard name has 1 to 128 characters");
    }
    try {
        open().AddScoreboard(board);
    } catch (const StoreConflict&) {
        std::cerr << "wordrace-social: scoreboard " << board.code << " exists already\n";
        return 1;
    }
    std::cout << "scoreboard " << board.code << " added\n";
    return 0;
}

// Shows one account, after changing its suspension if asked. The size test stands first because
// the others index into `cmd`, and ToInt fills `id` as the last step of the same condition.
int UserCommand(const StoreOpener& open, const std::vector<std::string>& cmd) {
    std::int64_t id = 0;
    if (cmd.size() != 3 || (cmd[1] != "show" && cmd[1] != "suspend" && cmd[1] != "unsuspend") ||
        !ToInt(cmd[2], id)) {
        return Usage("user show|suspend|unsuspend ID");
    }
    Store& store = open();
    auto user = store.FindUser(id);
    if (!user) {
        std::cerr << "wordrace-social: no user " << id << "\n";
        return 1;
    }
    if (cmd[1] != "show") {
        // The record just read is written back with this one field changed. Any action other than
        // "suspend" that gets here is "unsuspend", so the comparison gives the new state directly,
        // and repeating a command sets the same value again.
        user->isSuspended = cmd[1] == "suspend";
        store.UpdateUser(*user);
    }
    // Printed for all three actions, so suspend and unsuspend show the resulting state. An account
    // without an email address is listed as "(guest)".
    std::cout << user->id << "\t" << user->userName << "\t" << (user->email.empty() ? "(guest)" : user->email)
              << "\t" << (user->isSuspended ? "suspended" : "active") << "\n";
    return 0;
}

// Runs the server until a signal arrives or Listen ends by itself, and returns the exit code. The
// store belongs to the caller and must outlive this call. Locals are destroyed in reverse order,
// so the server goes before the service it was given, and the service before the mail sink.
int Serve(Store& store, const Options& options) {
    // Signals are taken by one thread that asks the server to stop; blocked before any thread starts, so
    // the workers never see them.
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    // Stays null without --mail-log, and the service is then handed a null pointer.
    std::unique_ptr<MailSink> mail;
    if (!options.mailLog.empty()) {
        mail = std::make_unique<FileMailSink>(options.mailLog);
    }
    ServiceOptions serviceOptions;
    serviceOptions.tokenLifetime = options.tokenTtl;
    serviceOptions.limits = options.limits;
    Service service(store, mail.get(), serviceOptions);

    HttpServerOptions httpOptions;
    httpOptions.tlsCert = options.tlsCert;
    httpOptions.tlsKey = options.tlsKey;
    httpOptions.threads = options.threads;
    httpOptions.ioThreads = options.ioThreads;
    httpOptions.idleTimeout = std::chrono::seconds(options.idleTimeout);
    httpOptions.trustedProxies = options.trustedProxies;
    httpOptions.accessLog = !options.quiet;
    HttpServer server(service, httpOptions);
    // Both early returns must stay above the start of `waiter`: leaving the function with a thread
    // that hasn't been joined would terminate the program.
    if (!server.IsValid()) {
        std::cerr << "wordrace-social: cannot load the TLS certificate or key\n";
        return 1;
    }
    // Returns the port actually bound, which differs from the requested one when that was 0, or a
    // negative number on failure. The line printed below uses it so that the caller learns the
    // chosen port.
    const int port = server.Bind(options.host, options.port);
    if (port < 0) {
        std::cerr << "wordrace-social: cannot listen on " << options.host << ":" << options.port << "\n";
        return 1;
    }
    std::thread waiter([&] {
        int received = 0;
        // sigwait needs these signals blocked, and this thread inherits the mask set at the top.
        // The signal is therefore collected here instead of ending the process.
        sigwait(&signals, &received);
        server.Stop();
    });
    // Flushed with endl, so a script reading this through a pipe sees the address before Listen
    // blocks.
    std::cout << "wordrace-social listening on " << (options.tlsCert.empty() ? "http" : "https") << "://"
              << options.host << ":" << port << std::endl;
    const bool ok = server.Listen();
    if (!ok) {
        std::cerr << "wordrace-social: serving failed\n";
    }
    // Wake the waiter if Listen ended by itself.
    pthread_kill(waiter.native_handle(), SIGTERM);
    // If a signal ended the serving, the waiter is already past sigwait and the extra SIGTERM has
    // nothing to wake. Otherwise it wakes now and calls Stop after Listen has returned. Joining
    // comes before the return because the thread uses `server` and `signals` by reference.
    waiter.join();
    return ok ? 0 : 1;
}

}  // namespace

// Parses the options, checks the command word, tightens the umask and then runs the command or the
// server. The umask must precede the first use of `open`: with 077 a file requested as 0666 is
// created as 0600, readable by its owner only.
int main(int argc, char** argv) {
    Options options;
    if (auto exit = ParseArgs(argc, argv, options)) {
        return *exit;
    }
    if (!options.command.empty() && options.command[0] != "client" && options.command[0] != "scoreboard" &&
        options.command[0] != "user") {
        return Usage("unknown command " + options.command[0]);
    }
    ::umask(077);
    try {
        std::unique_ptr<Store> store;
        // Creates the store on the first call and returns the same one afterwards. `store` is
        // declared outside the lambda, so it lives until the try block is left, after the command
        // or Serve has returned.
        const StoreOpener open = [&]() -> Store& {
            if (!store) {
                // rfind with position 0 tests for a prefix without searching the rest. Both
                // spellings of the PostgreSQL scheme are recognised; anything else is taken as an
                // SQLite file name.
                if (options.db.rfind("postgresql://", 0) == 0 || options.db.rfind("postgres://", 0) == 0) {
                    store = std::make_unique<PostgresStore>(options.db);
                } else {
                    store = std::make_unique<SqliteStore>(options.db);
                }
            }
            return *store;
        };
        if (options.command.empty()) {
            return Serve(open(), options);
        }
        if (options.command[0] == "client") {
            return ClientCommand(open, options.command);
        }
        if (options.command[0] == "scoreboard") {
            return ScoreboardCommand(open, options.command);
        }
        if (options.command[0] == "user") {
            return UserCommand(open, options.command);
        }
        return Usage("unknown command " + options.command[0]);
    } catch (const std::exception& error) {
        std::cerr << "wordrace-social: " << error.what() << "\n";
        return 1;
    }
}
