/*
 * Runs SQL over one libpq connection and turns results and failures into C++ values and
 * exceptions. Query prepares a statement the first time its text is seen and runs it by name
 * afterwards, while Exec sends plain text. Both check the result status and hand a failure to
 * Fail, which chooses the exception type.
 */
#include "server/pg_connection.h"

#include <charconv>

namespace WordRaceServer {

// SQL NULL arrives as an empty string and a false boolean as "f"; neither parses, so both give 0.
// Where NULL and 0 differ, ask IsNull first.
std::int64_t PgResult::Int(int row, int column) const {
    const char* text = PQgetvalue(res.get(), row, column);
    std::int64_t value = 0;
    if (text && *text == 't') {
        return 1;  // a boolean column
    }
    if (text) {
        std::from_chars(text, text + std::char_traits<char>::length(text), value);
    }
    return value;
}

std::string PgResult::Text(int row, int column) const {
    const char* text = PQgetvalue(res.get(), row, column);
    return text ? std::string(text, static_cast<std::size_t>(PQgetlength(res.get(), row, column))) : "";
}

// libpq gives an empty string for statements that have no row count, which leaves 0.
int PgResult::Changed() const {
    const char* text = PQcmdTuples(res.get());
    int value = 0;
    if (text) {
        std::from_chars(text, text + std::char_traits<char>::length(text), value);
    }
    return value;
}

PgConnection::PgConnection(const std::string& conninfo) {
    conn = PQconnectdb(conninfo.c_str());
    if (PQstatus(conn) != CONNECTION_OK) {
        // libpq's message names host and port, never the password.
        std::string message = PQerrorMessage(conn);
        // The message was copied first because its text belongs to the connection. The destructor
        // does not run for a constructor that throws, so the connection is closed here.
        PQfinish(conn);
        conn = nullptr;
        while (!message.empty() && (message.back() == '\n' || message.back() == ' ')) {
            message.pop_back();
        }
        throw StoreError("cannot connect to PostgreSQL: " + message);
    }
    // libpq's default processor prints notices to stderr; this one drops them.
    PQsetNoticeProcessor(
        conn, [](void*, const char*) {}, nullptr);
    Exec("SET client_min_messages = warning");
}

PgConnection::~PgConnection() {
    if (conn) {
        PQfinish(conn);
    }
}

// Without a result, or without a primary message in it, the text comes from the connection. With
// no SQLSTATE the failure is a plain StoreError.
void PgConnection::Fail(const PGresult* result, std::string_view what) {
    const char* state = result ? PQresultErrorField(result, PG_DIAG_SQLSTATE) : nullptr;
    // The primary message only: the detail quotes the values of the row, which do not belong in a log.
    const char* primary = result ? PQresultErrorField(result, PG_DIAG_MESSAGE_PRIMARY) : nullptr;
    std::string message = primary ? primary : PQerrorMessage(conn);
    while (!message.empty() && (message.back() == '\n' || message.back() == ' ')) {
        message.pop_back();
    }
    // Class 23: integrity constraint violations (unique, foreign key, check).
    if (state && std::string_view(state).substr(0, 2) == "23") {
        throw StoreConflict(message);
    }
    throw StoreError(std::string(what) + ": " + message);
}

PgResult PgConnection::Query(std::string_view sql, const PgParams& params) {
    std::string key(sql);
    auto found = prepared.find(key);
    if (found == prepared.end()) {
        // Names count up from s0. A failed prepare is not recorded, so its name is used again for
        // the next statement.
        std::string name = "s";
        name += std::to_string(prepared.size());
        PgResult made(PQprepare(conn, name.c_str(), key.c_str(), 0, nullptr));
        if (PQresultStatus(made.res.get()) != PGRES_COMMAND_OK) {
            Fail(made.res.get(), "prepare");
        }
        found = prepared.emplace(std::move(key), name).first;
    }
    const auto& values = params.Values();
    // These pointers borrow the strings inside params, which outlive the call; a null pointer is
    // sent as SQL NULL.
    std::vector<const char*> pointers;
    pointers.reserve(values.size());
    for (const auto& v : values) {
        pointers.push_back(v ? v->c_str() : nullptr);
    }
    PgResult result(PQexecPrepared(conn, found->second.c_str(), static_cast<int>(pointers.size()),
                                   pointers.data(), nullptr, nullptr, 0));
    const auto status = PQresultStatus(result.res.get());
    if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK) {
        Fail(result.res.get(), "query");
    }
    return result;
}

void PgConnection::Exec(const std::string& sql) {
    PgResult result(PQexec(conn, sql.c_str()));
    const auto status = PQresultStatus(result.res.get());
    if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK) {
        Fail(result.res.get(), "statement");
    }
}

// Runs during stack unwinding too, where a second exception would end the process, so a failing
// ROLLBACK is swallowed.
PgTransaction::~PgTransaction() {
    if (!done) {
        try {
            conn.Exec("ROLLBACK");
        } catch (const StoreError&) {
            // The connection is gone; the server rolled back already.
        }
    }
}

}  // namespace WordRaceServer
