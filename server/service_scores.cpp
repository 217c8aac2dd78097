// Scoreboards, reference data and game status operations of the service.
#include "server/json_views.h"
#include "server/periods.h"
#include "server/service.h"

namespace WordRaceServer {

// The code goes to boards.Get along with a store lookup to fall back on. The record is returned by
// value, so a caller keeps its own copy while it queries scores by the board's id.
ScoreboardRecord Service::FindBoard(Context& ctx) {
    const std::string code = ctx.req.Text("scoreboard_code");
    auto board = boards.Get(code, [&] { return store.FindScoreboard(code); });
    // A board of another game is not there for this client.
    if (!board || (!board->gameCode.empty() && board->gameCode != ctx.client.gameCode)) {
        // An unknown code and a board of another game get the same NotFound, so a client cannot
        // tell them apart. A board with an empty game code passes for any client.
        throw ApiFailure(StatusCode::NotFound,
                         {"There is no scoreboard with this code.", "Bu kodla bir skor tablosu yok."});
    }
    return *board;
}

Service::Data Service::Scoreboards(Context& ctx) {
    const bool byCreation = ctx.req.Text("order_by") == "create_date";
    nlohmann::ordered_json items = nlohmann::ordered_json::array();
    for (const auto& board : store.ListScoreboards(ctx.client.gameCode, byCreation)) {
        nlohmann::ordered_json item;
        item["id"] = board.id;
        item["name"] = board.name;
        item["code"] = board.code;
        item["begins_on"] = board.beginsOn;
        item["ends_on"] = board.endsOn;
        item["score_description"] = board.scoreDescription;
        item["direction"] = "desc";
        item["format"] = "integer";
        items.push_back(std::move(item));
    }
    nlohmann::ordered_json data;
    data["items"] = std::move(items);
    return data;
}

namespace {

// The two conditions combine: "my_friends" with a country keeps the friends in that country. Any
// other source leaves friendsOf unset, which the store's SQL reads as no restriction.
ScoreFilter FilterOf(const std::string& source, std::int64_t me, const std::string& country) {
    ScoreFilter filter;
    if (source == "my_friends") {
        filter.friendsOf = me;
    }
    if (!country.empty()) {
        filter.countryCode = country;
    }
    return filter;
}

}  // namespace

Service::Data Service::ScoresList(Context& ctx) {
    const ScoreboardRecord board = FindBoard(ctx);
    // The window is dereferenced below, so this method relies on the period being a name WindowFor
    // accepts.
    const auto window = WindowFor(ctx.req.Text("period"), ctx.now);
    const ScoreFilter filter = FilterOf(ctx.req.Text("source"), ctx.Me().id, CountryParam(ctx));
    const int limit = static_cast<int>(ctx.req.Int("limit").value_or(20));
    nlohmann::ordered_json items = nlohmann::ordered_json::array();
    for (const auto& row : store.ListScores(board.id, *window, filter, limit, ctx.client.gameCode)) {
        nlohmann::ordered_json item;
        item["score"] = row.score;
        item["user"] = UserShortJson(row.user);
        item["os"] = row.os;
        item["country_code"] = row.user.countryCode;
        items.push_back(std::move(item));
    }
    nlohmann::ordered_json data;
    data["items"] = std::move(items);
    return data;
}

Service::Data Service::ScoreboardPosition(Context& ctx) {
    const ScoreboardRecord board = FindBoard(ctx);
    const ScoreFilter filter = FilterOf(ctx.req.Text("source"), ctx.Me().id, CountryParam(ctx));
    nlohmann::ordered_json data;
    // Each window is computed from the same ctx.now, so the periods agree even if the call runs
    // across midnight. With no score in a window the store returns a default PositionRow, and the
    // period still appears in the answer.
    for (std::string_view period : kPeriodNames) {
        const PositionRow row = store.Position(board.id, *WindowFor(period, ctx.now), ctx.Me().id, filter);
        nlohmann::ordered_json position;
        position["score"] = row.score;
        position["position"] = row.position;
        data[std::string(period)] = std::move(position);
    }
    return data;
}

Service::Data Service::ScoresPost(Context& ctx) {
    const ScoreboardRecord board = FindBoard(ctx);
    // A missing score is posted as 0. The post time and the windows come from one ctx.now, so the
    // score is filed under the periods that hold its own timestamp.
    store.PostScore(board.id, ctx.Me().id, ctx.req.Int("score").value_or(0), ctx.client.os, ctx.now,
                    WindowsContaining(ctx.now));
    return std::nullopt;
}

Service::Data Service::Countries(Context& ctx) {
    nlohmann::ordered_json items = nlohmann::ordered_json::array();
    for (const auto& country : store.ListCountries(static_cast<int>(ctx.req.Int("limit").value_or(1000)))) {
        nlohmann::ordered_json item;
        item["id"] = country.id;
        item["name"] = country.name;
        item["iso2"] = country.iso2;
        item["iso3"] = country.iso3;
        items.push_back(std::move(item));
    }
    nlohmann::ordered_json data;
    data["items"] = std::move(items);
    return data;
}

Service::Data Service::Date(Context& ctx) {
    const CalendarMarks marks = MarksAt(ctx.now);
    nlohmann::ordered_json data;
    data["now"] = ctx.now;
    data["end_of_today"] = marks.endOfToday;
    data["end_of_this_week"] = marks.endOfWeek;
    data["end_of_this_month"] = marks.endOfMonth;
    return data;
}

namespace {

nlohmann::ordered_json StatusJson(const GameStatusRecord& status) {
    nlohmann::ordered_json data;
    data["level"] = status.level;
    data["balance"] = status.balance;
    // The custom document goes out as the object it was; absent until one is uploaded.
    if (status.data) {
        // With exceptions turned off, text that does not parse would give a discarded value
        // instead of throwing. GameStatusNew stores only text it has parsed and dumped itself.
        data["data"] = nlohmann::ordered_json::parse(*status.data, nullptr, false);
    }
    data["updated_at"] = status.updatedAt > 0 ? FormatUtc(status.updatedAt) : std::string();
    return data;
}

}  // namespace

Service::Data Service::GameStatus(Context& ctx) {
    // A player without a row gets a default record, not a NotFound.
    return StatusJson(store.FindGameStatus(ctx.Me().id, ctx.client.gameCode).value_or(GameStatusRecord{}));
}

Service::Data Service::GameStatusNew(Context& ctx) {
    // The store replaces the whole row, so the present record is loaded first and only sent fields
    // change. With level 7 and balance 50 stored, a request with only balance 30 writes back level
    // 7 and balance 30.
    GameStatusRecord status =
        store.FindGameStatus(ctx.Me().id, ctx.client.gameCode).value_or(GameStatusRecord{});
    // What is not sent keeps its value: the game leaves out zeros and empty documents.
    if (auto level = ctx.req.Int("level")) {
        status.level = *level;
    }
    if (auto balance = ctx.req.Int("balance")) {
        status.balance = *balance;
    }
    if (const std::string document = ctx.req.Text("data"); !document.empty()) {
        // Here parse throws on bad JSON, before anything is written. Dumping drops the sender's
        // spacing, and ordered_json keeps the members in the order they were sent.
        status.data = nlohmann::ordered_json::parse(document).dump();
    }
    status.updatedAt = ctx.now;
    store.PutGameStatus(ctx.Me().id, ctx.client.gameCode, status);
    return StatusJson(status);
}

}  // namespace WordRaceServer
