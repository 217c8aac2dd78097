// Fuzzes what the server does with a request before any handler runs: routing, address and form
// parameter parsing, the fold of repeated parameters, every parameter rule and the signature base.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <string>

#include "server/endpoints.h"
#include "server/request_parser.h"
#include "server/status.h"
#include "social/protocol/signature.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    WordRaceServer::HttpRequestData request;
    static const char* const kMethods[] = {"GET", "POST", "PUT", "DELETE"};
    request.method = kMethods[input.ConsumeIntegralInRange<int>(0, 3)];
    const auto endpoints = WordRaceServer::Endpoints();
    // Mostly real paths, so the parameter rules behind them are reached; sometimes anything.
    if (input.ConsumeBool()) {
        const auto& endpoint = endpoints[input.ConsumeIntegralInRange<std::size_t>(0, endpoints.size() - 1)];
        request.path = std::string(WordRaceServer::kApiPrefix) + std::string(endpoint.path);
        if (input.ConsumeBool()) {
            request.method = std::string(endpoint.method);
        }
    } else {
        request.path = input.ConsumeRandomLengthString(128);
    }
    request.host = input.ConsumeRandomLengthString(64);
    request.contentType =
        input.ConsumeBool() ? "application/x-www-form-urlencoded" : input.ConsumeRandomLengthString(64);
    request.query = input.ConsumeRandomLengthString(4096);
    request.body = input.ConsumeRemainingBytesAsString();

    (void)WordRaceServer::GuessUiLang(request);
    try {
        const WordRaceServer::ParsedRequest parsed = WordRaceServer::ParseRequest(request);
        const std::string signature = Vemra::SocialApi::Protocol::Sign(parsed.signatureBase, "fuzz-secret");
        (void)Vemra::SocialApi::Protocol::SignaturesEqual(signature, parsed.signature);
        for (const auto& spec : parsed.endpoint->params) {
            (void)parsed.Get(spec.name);
            (void)parsed.Int(spec.name);
        }
    } catch (const WordRaceServer::ApiFailure& failure) {
        // A refusal must always name its reason.
        if (failure.message.en.empty() || failure.message.tr.empty()) {
            __builtin_trap();
        }
    }
    return 0;
}
