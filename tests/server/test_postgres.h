#pragma once

#include <optional>
#include <string>

namespace WordRaceServerTest {

// A real PostgreSQL server for the tests: Debian's initdb and pg_ctl on a temporary folder and a free
// loopback port, started on first use and stopped when the test program ends, so a whole test program
// pays for one start. Under root it runs as "nobody", because PostgreSQL refuses to run as root.
class TestPostgres {
public:
    // The running server, started on the first call.
    static TestPostgres& Get();

    // Why there is no server: no PostgreSQL programs on this machine (skip), or they failed (fail).
    bool Running() const { return port > 0; }
    bool Missing() const { return missing; }
    const std::string& Problem() const { return problem; }

    // A new, empty database; its postgresql:// address.
    std::string NewDatabase();
    // The address of an existing database.
    std::string Address(const std::string& database) const;

    ~TestPostgres();
    TestPostgres(const TestPostgres&) = delete;
    TestPostgres& operator=(const TestPostgres&) = delete;

private:
    TestPostgres();
    bool Run(const std::string& program, const std::vector<std::string>& args);

    std::string binDir;
    std::string dir;
    int port = 0;
    bool missing = false;
    std::string problem;
    int databases = 0;
    std::optional<unsigned> runAsUid;
    unsigned runAsGid = 0;
};

}  // namespace WordRaceServerTest
