// One profile save: serialising the profile and the durable SQLite commit under it.
// Run from a folder on the real disk (TMPDIR decides where the database goes): on tmpfs the
// fsync costs nothing and the figure says little.
#include "engine/core/logger.h"
#include "engine/platform/credential_store.h"
#include "engine/platform/stored_settings.h"
#include "engine/platform/user_data_paths.h"
#include "progress/profile/player.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

void BM_ProfileSave(benchmark::State& state) {
    std::string pattern = (std::filesystem::temp_directory_path() / "wordrace-bench-XXXXXX").string();
    if (!mkdtemp(pattern.data())) {
        state.SkipWithError("cannot make a temporary folder");
        return;
    }
    const std::filesystem::path folder = pattern;
    Engine::Logger::SetEchoToStderr(false);
    Engine::UserDataPaths::SetRoot(folder);
    Engine::StoredSettings::Default().Open(folder / "settings.db");
    Engine::CredentialStore::Default().Open(folder, Engine::CredentialStore::Backend::EncryptedFile);
    Player::SetLocaleProvider([] { return "TR"; }, [] { return "tr"; });
    Player::Unload();

    // A profile that has been played a while, so the text is its usual size.
    Player& player = Player::ins();
    player.FirstRuns = {"startup", "FirstRun"};
    player.Tokens.hintToken = 12;
    player.Coin = 15230;
    player.SetLevel(87);

    for (auto _ : state) {
        const Engine::PlatformStatus saved = Player::Save(true, false);
        if (!saved) {
            state.SkipWithError(saved.message.c_str());
            break;
        }
    }
    state.counters["bytes"] = static_cast<double>(Player::GetString().size());

    Player::Unload();
    Engine::StoredSettings::Default().Close();
    Engine::CredentialStore::Default().Close();
    std::error_code error;
    std::filesystem::remove_all(folder, error);
}
BENCHMARK(BM_ProfileSave)->Unit(benchmark::kMicrosecond);

// The serialising part of a save alone, to tell it from the disk's share.
void BM_ProfileToJson(benchmark::State& state) {
    Player player;
    player.FirstRuns = {"startup", "FirstRun"};
    player.Coin = 15230;
    for (auto _ : state)
        benchmark::DoNotOptimize(player.ToJson());
}
BENCHMARK(BM_ProfileToJson)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
