#include "gameplay/pile/playground_scene.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "engine/assets/prefabs.h"
#include "engine/assets/scene_data.h"
#include "engine/core/logger.h"
#include "engine/core/random.h"
#include "engine/core/scene_manager.h"
#include "framework/audio/audio_components.h"
#include "gameplay/pile/colliders.h"
#include "gameplay/pile/grabber.h"
#include "gameplay/pile/pile_camera.h"
#include "gameplay/pile/pile_components.h"
#include "gameplay/pile/random_material.h"

namespace {

// Cubes start on a grid inside the walls, in layers above the floor, far enough apart that no two
// start inside each other (they would fly apart fast enough to pass through a wall).
constexpr float kSpawnSpacing = 1.25f;
constexpr float kSpawnInset = 0.8f;
constexpr float kSpawnFirstLayer = 1.0f;
constexpr float kSpawnJitter = 0.1f;
constexpr int kSpawnLayers = 6;

// Every grid point inside the four planes the walls stand on, layer by layer, in random order.
std::vector<glm::vec3> SpawnPoints(Engine::Random& random, const std::array<Engine::Plane, 4>& planes) {
    std::vector<glm::vec3> points;
    for (int layer = 0; layer < kSpawnLayers; ++layer) {
        for (float x = -12.0f; x <= 12.0f; x += kSpawnSpacing) {
            for (float z = -16.0f; z <= 16.0f; z += kSpawnSpacing) {
                const glm::vec3 point(x, kSpawnFirstLayer + kSpawnSpacing * static_cast<float>(layer), z);
                bool inside = true;
                for (int i = 0; i < 4 && inside; ++i) {
                    inside = planes[static_cast<std::size_t>(i)].SignedDistance(point) > kSpawnInset;
                }
                if (inside) {
                    points.push_back(point);
                }
            }
        }
    }
    // Shuffled within the run's random source so a seed gives the same pile.
    for (std::size_t i = points.size(); i > 1; --i) {
        const auto j = static_cast<std::size_t>(random.Range(0, static_cast<int>(i)));
        std::swap(points[i - 1], points[j]);
    }
    // Lower layers fill first so the pile does not start as a tower.
    std::stable_sort(points.begin(), points.end(),
                     [](const glm::vec3& a, const glm::vec3& b) { return a.y < b.y; });
    for (glm::vec3& point : points) {
        point.x += random.Range(-kSpawnJitter, kSpawnJitter);
        point.z += random.Range(-kSpawnJitter, kSpawnJitter);
    }
    return points;
}

}  // namespace

std::string LetterPrefabAddress(char letter) {
    return std::string("Letters/") + letter;
}

bool BuildPlayground(int cubes) {
    if (!Engine::SceneData::Build(kPlaygroundScene)) {
        return false;
    }
    if (Grabber* grabber = Grabber::ins()) {
        grabber->isActive = true;
    }
    Colliders* walls = Colliders::ins();
    const auto planes = walls ? walls->ViewPlanes() : std::nullopt;
    if (!planes) {
        Engine::Logger::Error("Playground: the scene has no walls with a camera; no cubes dropped.");
        return false;
    }
    Engine::Random& random = Engine::Random::Default();
    const std::vector<glm::vec3> points = SpawnPoints(random, *planes);
    if (points.size() < static_cast<std::size_t>(cubes)) {
        Engine::Logger::Warning("Playground: room for " + std::to_string(points.size()) + " of " +
                                std::to_string(cubes) + " cubes inside the walls.");
    }
    for (int i = 0; i < cubes && i < static_cast<int>(points.size()); ++i) {
        const char letter = static_cast<char>('A' + random.Range(0, 26));
        Engine::Object* cube = Engine::Prefabs::Instantiate(LetterPrefabAddress(letter));
        if (!cube) {
            return false;
        }
        cube->SetPosition(points[static_cast<std::size_t>(i)]);
        cube->SetLocalEulerAngles(
            {random.Range(0.0f, 360.0f), random.Range(0.0f, 360.0f), random.Range(0.0f, 360.0f)});
        if (auto* look = cube->GetComponent<RandomMaterial>()) {
            std::vector<std::string> looks;
            for (const std::string& colour : RandomMaterial::Colours()) {
                looks.push_back("letter " + colour);
            }
            look->SetRandomMaterial(looks);
        }
    }
    return true;
}

void RegisterPlaygroundScene() {
    RegisterPileComponents();
    // The scene carries a sound manager for the cube sounds.
    Utilities::Audio::RegisterAudioComponents();
    Engine::SceneManager::RegisterScene(kPlaygroundScene, [](Engine::Scene&) { BuildPlayground(); });
}
