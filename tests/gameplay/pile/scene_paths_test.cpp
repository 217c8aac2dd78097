#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/assets/prefabs.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics_layers.h"
#include "gameplay/pile/colliders.h"
#include "gameplay/session/race_components.h"
#include "gameplay/word/word_canvas.h"
#include "playground_fixture.h"

// The game scene's pieces fit together: the boosters' moves to the word bar's slots pass through the
// detector, a cube dragged over the bar reaches it, and one dragged over the pile does not.
namespace {

// A cube is 0.7 across: a sphere of 0.35 fits inside it, one of 0.61 holds it.
constexpr float kCubeInner = 0.35f;
constexpr float kCubeOuter = 0.61f;
constexpr float kHoldHeight = 2.0f;

class ScenePathsTest : public PlaygroundTest {
protected:
    void SetUp() override {
        PlaygroundTest::SetUp();
        RegisterRaceComponents();
        detector = Engine::SceneManager::FindObject("Letter Detector");
        ASSERT_NE(detector, nullptr);
        boxes = detector->GetComponentsInChildren<Engine::BoxCollider>(true);
        ASSERT_FALSE(boxes.empty());
        Engine::Object* bar = Engine::Prefabs::Instantiate("Game/WordBar");
        ASSERT_NE(bar, nullptr);
        canvas = bar->GetComponent<WordCanvas>();
        ASSERT_NE(canvas, nullptr);
        magnet = Engine::Prefabs::Instantiate("Game/Magnet");
        ASSERT_NE(magnet, nullptr);
        hand = Engine::Prefabs::Instantiate("Game/TutorialHand");
        ASSERT_NE(hand, nullptr);
    }

    // World positions of the slots of a word of `letters`, laid out by the bar (at most six shown).
    std::vector<glm::vec3> Slots(int letters) {
        canvas->spawnedLetterItems.clear();
        for (Engine::Object* child : canvas->content->Children()) {
            Engine::Destroy(child);
        }
        for (int i = 0; i < letters; ++i) {
            Engine::Object& slot = Engine::Object::Create("slot", canvas->content.Get());
            canvas->spawnedLetterItems.emplace_back(slot.AddComponent<LetterItem>());
            slot.SetActive(i < canvas->maxLetterCount);
        }
        canvas->LayoutSlots();
        std::vector<glm::vec3> positions;
        for (const auto& item : canvas->spawnedLetterItems) {
            if (item->Owner().ActiveSelf()) {
                positions.push_back(item->Owner().Position());
            }
        }
        return positions;
    }

    // Whether a ball of `radius` at `point` overlaps one of the detector's boxes.
    bool Touches(const glm::vec3& point, float radius) const {
        for (const Engine::BoxCollider* box : boxes) {
            const Engine::Object& part = box->Owner();
            const glm::vec3 local = part.InverseTransformPoint(point) - box->Center();
            const glm::vec3 half = box->Size() * 0.5f;
            const glm::vec3 scale = part.LossyScale();
            glm::vec3 outside{0.0f};
            for (int axis = 0; axis < 3; ++axis) {
                outside[axis] = std::max(0.0f, std::abs(local[axis]) - half[axis]) * scale[axis];
            }
            if (glm::length(outside) < radius) {
                return true;
            }
        }
        return false;
    }

    // The first fraction of the straight move from `from` to `to` at which a cube is inside the
    // detector, or a negative number when it never is.
    float EntersAt(const glm::vec3& from, const glm::vec3& to) const {
        for (int step = 0; step <= 100; ++step) {
            const float f = static_cast<float>(step) / 100.0f;
            if (Touches(glm::mix(from, to, f), kCubeInner)) {
                return f;
            }
        }
        return -1.0f;
    }

    // Where a held cube is while the finger is at `screen`: on the finger's view ray at hold height.
    static glm::vec3 HeldAt(glm::vec2 screen) {
        const Engine::Ray ray = PileCamera::Main()->ScreenPointToRay(screen);
        const float along = (kHoldHeight - ray.origin.y) / ray.direction.y;
        return ray.GetPoint(along);
    }

    Engine::Object* detector = nullptr;
    std::vector<Engine::BoxCollider*> boxes;
    WordCanvas* canvas = nullptr;
    Engine::Object* magnet = nullptr;
    Engine::Object* hand = nullptr;
};

TEST_F(ScenePathsTest, DetectorIsAnUnpickableTriggerTaggedForTheLetters) {
    for (const Engine::BoxCollider* box : boxes) {
        SCOPED_TRACE(box->Owner().name);
        EXPECT_TRUE(box->IsTrigger());
        EXPECT_EQ(box->Owner().tag, Letter::kDetectorTag);
        EXPECT_EQ(box->Owner().Layer(), Engine::PhysicsLayers::kIgnoreRaycast);
    }
    // The hand and the magnet are not in the touch ray's way either.
    for (Engine::Object* helper : {hand, magnet}) {
        SCOPED_TRACE(helper->name);
        EXPECT_EQ(helper->Layer(), Engine::PhysicsLayers::kIgnoreRaycast);
        std::vector<const Engine::Object*> parts{helper};
        for (std::size_t i = 0; i < parts.size(); ++i) {
            const Engine::Object* part = parts[i];
            EXPECT_EQ(part->Layer(), Engine::PhysicsLayers::kIgnoreRaycast) << part->name;
            EXPECT_EQ(part->GetComponent<Engine::BoxCollider>(), nullptr) << part->name;
            parts.insert(parts.end(), part->Children().begin(), part->Children().end());
        }
    }
}

TEST_F(ScenePathsTest, BoosterMovesToEverySlotPassTheDetector) {
    const glm::vec3 pileCubes[] = {{0.0f, 0.35f, 0.0f}, {3.0f, 0.35f, -5.5f}, {-3.2f, 1.2f, 2.5f}};
    for (int letters : {3, 6, 8}) {
        const std::vector<glm::vec3> slots = Slots(letters);
        ASSERT_EQ(slots.size(), static_cast<std::size_t>(std::min(letters, 6)));
        for (std::size_t s = 0; s < slots.size(); ++s) {
            const glm::vec3 slot = slots[s];
            SCOPED_TRACE("word of " + std::to_string(letters) + ", slot " + std::to_string(s + 1));
            // Swap: a new cube drops from four units above the slot into it in half a second, and
            // must be caught early enough to be placed while it is still held.
            const float swap = EntersAt(slot + glm::vec3(0.0f, 4.0f, 0.0f), slot);
            EXPECT_GE(swap, 0.0f);
            EXPECT_LE(swap, 0.7f);
            for (const glm::vec3& cube : pileCubes) {
                // Radar: the cube rides at the magnet's first child while the magnet goes from
                // above the cube to 4.3 units short of the slot; it is held until placed.
                ASSERT_GT(magnet->ChildCount(), 0);
                const Engine::Object* holder = magnet->Children().front();
                EXPECT_EQ(holder->name, "Magnet Holder");
                magnet->SetPosition(cube + glm::vec3(0.0f, 4.0f, -2.3f));
                const glm::vec3 carriedFrom = holder->Position();
                magnet->SetPosition(slot + glm::vec3(0.0f, 4.0f, -4.3f));
                const glm::vec3 carriedTo = holder->Position();
                EXPECT_GE(EntersAt(carriedFrom, carriedTo), 0.0f);
                EXPECT_TRUE(Touches(carriedTo, kCubeInner));
                // Hand demonstration: the cube goes from the pile to three units above the slot.
                EXPECT_GE(EntersAt(cube, slot + glm::vec3(0.0f, 3.0f, 0.0f)), 0.0f);
            }
        }
    }
}

TEST_F(ScenePathsTest, RadarCarriesItsCubeOnTheViewRayOverTheSlot) {
    const glm::vec3 slot = Slots(1).front();
    magnet->SetPosition(slot + glm::vec3(0.0f, 4.0f, -4.3f));
    const glm::vec3 carried = magnet->Children().front()->Position();
    const glm::vec3 camera = PileCamera::Main()->position;
    const glm::vec3 ray = glm::normalize(camera - slot);
    const glm::vec3 off = (carried - slot) - ray * glm::dot(carried - slot, ray);
    EXPECT_LT(glm::length(off), 0.1f);
}

TEST_F(ScenePathsTest, ADraggedCubeMeetsTheDetectorOverTheBarAndNowhereOverThePile) {
    const std::vector<glm::vec3> slots = Slots(6);
    for (const glm::vec3& slot : slots) {
        EXPECT_TRUE(Touches(HeldAt(ScreenOf(slot)), kCubeInner)) << slot.x;
    }
    // Over the pile, from a little under the bar's bottom edge (where the walls stop the pile) down
    // to the booster bar, across the whole width.
    const Colliders* walls = Colliders::ins();
    ASSERT_NE(walls, nullptr);
    const glm::vec2 screen = PileCamera::Main()->Viewport();
    const float scale = std::sqrt(screen.x / 720.0f * screen.y / 1280.0f);
    const float pileTop = walls->topInset * scale + 0.03f * screen.y;
    for (float y = pileTop; y <= screen.y - walls->bottomInset * scale; y += 20.0f) {
        for (float x = 0.05f; x <= 0.95f; x += 0.15f) {
            const glm::vec3 held = HeldAt({screen.x * x, y});
            EXPECT_FALSE(Touches(held, kCubeOuter)) << x << ", " << y;
        }
    }
}

}  // namespace
