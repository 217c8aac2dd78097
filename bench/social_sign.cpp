// Cost of building one signed backend request: settings, address, sorted signature base, SHA-1, and the
// GET's own parameters appended after the signature.
#include <benchmark/benchmark.h>

#include "engine/core/logger.h"
#include "social/api/settings.h"
#include "social/api/social_base.h"

namespace {

using Vemra::SocialApi::HTTPMethod;
using Vemra::SocialApi::Settings;
using Vemra::SocialApi::SocialBase;
using Vemra::SocialApi::SocialCall;
using Vemra::SocialApi::Values;

// Replaces each outside source with a fixed answer, so the request doesn't depend on the machine's
// environment or a login. The settings are process-wide and must be in place before BuildRequest
// runs.
void Configure() {
    Settings::SetResourceLoader([](std::string_view) -> std::optional<std::string> {
        return R"({"useHttps":true,"serverURL":"social.example.test:8443","clientAndroidID":"client-7",)"
               R"("gameCode":"wordrace","scoreBoard":"main"})";
    });
    Settings::SetUserFile({});
    Settings::SetEnvironment([](const char* name) -> const char* {
        return std::string_view(name) == "WORDRACE_SOCIAL_SECRET" ? "bench-secret-0123456789" : nullptr;
    });
    SocialBase::SetAccessTokenProvider(
        [] { return std::string("3f9a0c5e7b2d4f6a8c1e3b5d7f9a1c3e5b7d9f1a3c5e7b9d1f3a5c7e9b1d3f5a"); });
    SocialBase::SetDeviceIdProvider([] { return std::string("5b1c2d3e-4f50-6172-8394-a5b6c7d8e9f0"); });
    SocialBase::SetUiLanguageProvider([] { return std::string("en"); });
}

void BM_CreateUrlSigned(benchmark::State& state) {
    Configure();
    SocialCall call;
    call.apiRequest = "scores";
    call.method = HTTPMethod::GET;
    call.addAccessToken = true;
    call.addGameCode = true;
    // Given out of alphabetical order, so the sorting has work to do.
    call.values = Values{{"scoreboard_code", "main"},
                         {"period", "this_week"},
                         {"source", "my_friends"},
                         {"limit", "20"},
                         {"country_code", "TR"}};
    // The same call is built anew in each pass and nothing is sent, so the host need not exist.
    for (auto _ : state) {
        auto request = SocialBase::BuildRequest(call);
        benchmark::DoNotOptimize(request.url.data());
    }
    Settings::ResetSources();
    SocialBase::Reset();
}
// Takes effect when the program is run with repetitions: then only the mean, median and deviation
// are printed, not each run.
BENCHMARK(BM_CreateUrlSigned)->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
