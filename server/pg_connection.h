#pragma once

#include <libpq-fe.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "server/sqlite_connection.h"

namespace WordRaceServer {

// A statement's parameters in text form; nullopt is SQL NULL.
class PgParams {
public:
    PgParams& Add(std::int64_t value) {
        values.emplace_back(std::to_string(value));
        return *this;
    }
    PgParams& Add(std::string_view value) {
        values.emplace_back(std::string(value));
        return *this;
    }
    PgParams& Add(const std::string& value) { return Add(std::string_view(value)); }
    PgParams& Add(const char* value) { return Add(std::string_view(value)); }
    PgParams& Add(const std::optional<std::string>& value) {
        values.push_back(value);
        return *this;
    }
    PgParams& AddNull() {
        values.emplace_back(std::nullopt);
        return *this;
    }
    const std::vector<std::optional<std::string>>& Values() const { return values; }

private:
    std::vector<std::optional<std::string>> values;
};

// The rows of one statement, read in text form.
class PgResult {
public:
    explicit PgResult(PGresult* result) : res(result, PQclear) {}
    int Rows() const { return PQntuples(res.get()); }
    bool Empty() const { return Rows() == 0; }
    std::int64_t Int(int row, int column) const;
    std::string Text(int row, int column) const;
    bool IsNull(int row, int column) const { return PQgetisnull(res.get(), row, column) != 0; }
    // Rows a statement without RETURNING changed.
    int Changed() const;

private:
    friend class PgConnection;
    std::unique_ptr<PGresult, void (*)(PGresult*)> res;
};

// One libpq connection with its prepared statements; used by one thread at a time. Failures throw
// StoreError, unique and similar violations StoreConflict, as the SQLite store does.
class PgConnection {
public:
    explicit PgConnection(const std::string& conninfo);
    ~PgConnection();
    PgConnection(const PgConnection&) = delete;
    PgConnection& operator=(const PgConnection&) = delete;

    // Prepares once per connection, then runs with `params` (always as separate values, never spliced).
    PgResult Query(std::string_view sql, const PgParams& params = {});
    // Runs statements without parameters (schema, transaction control).
    void Exec(const std::string& sql);
    bool Broken() const { return PQstatus(conn) != CONNECTION_OK; }

private:
    [[noreturn]] void Fail(const PGresult* result, std::string_view what);
    PGconn* conn = nullptr;
    std::unordered_map<std::string, std::string> prepared;  // SQL text -> statement name
};

// BEGIN ... COMMIT, rolled back when left by an exception.
class PgTransaction {
public:
    explicit PgTransaction(PgConnection& connection) : conn(connection) { conn.Exec("BEGIN"); }
    ~PgTransaction();
    PgTransaction(const PgTransaction&) = delete;
    PgTransaction& operator=(const PgTransaction&) = delete;
    void Commit() {
        conn.Exec("COMMIT");
        done = true;
    }

private:
    PgConnection& conn;
    bool done = false;
};

}  // namespace WordRaceServer
