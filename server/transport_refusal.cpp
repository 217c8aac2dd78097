/*
 * Builds the whole reply for a request refused at the HTTP layer. TextFor turns the reason into an
 * HTTP status, an envelope code and a message in two languages; RefusalReply then picks the
 * language and wraps the result in the protocol's failure envelope.
 */
#include "server/transport_refusal.h"

#include "social/protocol/envelope.h"

namespace WordRaceServer {

namespace {

// The HTTP status is stored beside the code because HttpStatusFor is coarser: 413, 414 and 431 all
// travel as InvalidValue, for which it gives 400.
struct RefusalText {
    int httpStatus;
    StatusCode code;
    Message message;
};

RefusalText TextFor(Refusal why) {
    switch (why) {
        case Refusal::Malformed:
            return {400, StatusCode::InvalidValue, {"The request could not be read.", "İstek okunamadı."}};
        case Refusal::BodyTooLarge:
            return {413, StatusCode::InvalidValue, {"The request is too large.", "İstek çok büyük."}};
        case Refusal::TargetTooLong:
            return {414,
                    StatusCode::InvalidValue,
                    {"The request address is too long.", "İstek adresi çok uzun."}};
        case Refusal::HeaderTooLarge:
            return {431,
                    StatusCode::InvalidValue,
                    {"The request headers are too large.", "İstek başlıkları çok büyük."}};
        case Refusal::TooSlow:
            return {408,
                    StatusCode::UnknownError,
                    {"The request did not arrive in time.", "İstek zamanında ulaşmadı."}};
        case Refusal::Overloaded:
            return {503,
                    StatusCode::SystemError,
                    {"The server is busy. Please try again later.",
                     "Sunucu meşgul. Lütfen daha sonra tekrar deneyin."}};
    }
    // Reached only by a value that matches no case above.
    return {400, StatusCode::UnknownError, {"The request was refused.", "İstek reddedildi."}};
}

}  // namespace

Reply RefusalReply(Refusal why, std::string_view uiLang) {
    // For returns a reference into this local, so it must live until MakeFailure has returned. Any
    // language other than exactly "tr", an empty one included, gives English.
    const RefusalText text = TextFor(why);
    return {text.httpStatus,
            Vemra::SocialApi::Protocol::MakeFailure(StatusCodeName(text.code), text.message.For(uiLang))};
}

}  // namespace WordRaceServer
