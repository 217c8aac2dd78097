/*
 * Checks the small helpers around objects, timers, connectivity probes, images and camera size.
 * Tests that need objects or time use the framework fixture and step frames of 1/60 s, so a delay
 * turns into a frame count. The asynchronous probe talks to a scripted transport, while the
 * blocking one talks to a real HTTP server on a thread of its own. The image and camera tests are
 * plain calculations and need no runtime.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <httplib.h>

#include <thread>

#include "engine/core/scene_manager.h"
#include "engine/platform/http_transport.h"
#include "framework/core/find_extensions.h"
#include "framework/core/framework_fixture.h"
#include "framework/core/image_extensions.h"
#include "framework/core/mono_extensions.h"
#include "framework/core/set_camera_size.h"
#include "framework/core/transform_extensions.h"

namespace {

using Utilities::MonoExtensions;

// Tick adds 1 and Other adds 100, so a single total tells how often each has run: 101 means one
// call of each.
class Counter : public Engine::Component {
public:
    int calls = 0;
    void Tick() { ++calls; }
    void Other() { calls += 100; }
};

using HelpersTest = FrameworkFixture;

TEST_F(HelpersTest, FindChildSearchesLastChildFirstAndItsSubtreeBeforeIt) {
    // root
    //  ├─ a ("x")
    //  └─ b
    //      └─ c ("x")
    //          └─ d ("x")
    Engine::Object& root = Engine::Object::Create("root");
    Engine::Object& a = Engine::Object::Create("x", &root);
    Engine::Object& b = Engine::Object::Create("b", &root);
    Engine::Object& c = Engine::Object::Create("x", &b);
    Engine::Object& d = Engine::Object::Create("x", &c);

    // The search enters b before a, and goes below an object before comparing the object itself: b
    // leads to c, c leads to d, and d has no children, so d is compared first and matches. The "x"
    // directly under root is never reached.
    EXPECT_EQ(Utilities::FindExtensions::FindChild(&root, "x"), &d) << "deepest match under the last child";
    EXPECT_EQ(Utilities::FindExtensions::FindChild(&root, "b"), &b);
    EXPECT_EQ(Utilities::FindExtensions::FindChild(&root, "missing"), nullptr);
    EXPECT_EQ(Utilities::FindExtensions::FindChild(&root, ""), nullptr);
    EXPECT_EQ(Utilities::FindExtensions::FindChild(nullptr, "x"), nullptr);
    EXPECT_EQ(Utilities::FindExtensions::FindChild(&a, "x"), nullptr) << "the object itself is not a child";
    // Unlike the search, this lists direct children only, in the order they were created; c and d
    // do not appear.
    EXPECT_THAT(MonoExtensions::GetChilds(root), ::testing::ElementsAre(&a, &b));
}

TEST_F(HelpersTest, ResetZeroesPositionAndRotationAndScaleOnlyWhenAsked) {
    Engine::Object& o = Engine::Object::Create("o");
    // Sets all three values away from their defaults. It runs again before the second reset, so
    // that reset is not judged on what the first one left behind.
    const auto moved = [&] {
        o.localPosition = {1, 2, 3};
        o.SetLocalEulerAngles({10, 20, 30});
        o.localScale = {2, 2, 2};
    };
    moved();
    Utilities::TransformExtensions::Reset(o, false);
    EXPECT_EQ(o.localPosition, glm::vec3(0));
    // The glm constructor takes w first, so this is the identity rotation.
    EXPECT_EQ(o.localRotation, glm::quat(1, 0, 0, 0));
    EXPECT_EQ(o.localScale, glm::vec3(2));
    moved();
    Utilities::TransformExtensions::Reset(o, true);
    EXPECT_EQ(o.localScale, glm::vec3(1));
}

TEST_F(HelpersTest, KeyedInvokeReplacesPerMethodAndFiresOnAnInactiveOwner) {
    Engine::Object& holder = Engine::Object::Create("holder");
    auto& counter = holder.AddComponent<Counter>();

    MonoExtensions::_Invoke(counter, &Counter::Tick, 0.5f);
    MonoExtensions::_Invoke(counter, &Counter::Tick, 1.0f);   // replaces the first
    MonoExtensions::_Invoke(counter, &Counter::Other, 0.5f);  // another method: its own key
    holder.SetActive(false);
    Frames(36);  // 0.6 s
    // At 0.6 s only Other has fired. Had the second request for Tick been added beside the first,
    // the 0.5 s one would have run too and the total would be 101.
    EXPECT_EQ(counter.calls, 100);
    // Brings the time to 1.1 s, past the 1.0 s of the replacing request.
    Frames(30);
    EXPECT_EQ(counter.calls, 101) << "the rescheduled call fired once, on the inactive owner";

    MonoExtensions::_Invoke(counter, &Counter::Tick, 0.2f);
    MonoExtensions::_CancelInvoke(counter, &Counter::Tick);
    // Half a second is well past the cancelled 0.2 s delay, so a call that survived the cancel
    // would show in the count.
    Frames(30);
    EXPECT_EQ(counter.calls, 101);
}

TEST_F(HelpersTest, CoroutineTimersAreNotKeyedAndStopWithDeactivation) {
    Engine::Object& holder = Engine::Object::Create("holder");
    auto& counter = holder.AddComponent<Counter>();
    MonoExtensions::Coroutine(
        counter, [&] { counter.Tick(); }, 0.2f);
    MonoExtensions::Coroutine(
        counter, [&] { counter.Tick(); }, 0.2f);
    const auto late = MonoExtensions::Coroutine(
        counter, [&] { counter.Tick(); }, 1.0f);
    // 15 frames are 0.25 s: both 0.2 s timers have fired, as the second did not replace the first,
    // and the 1.0 s one is still waiting.
    Frames(15);
    EXPECT_EQ(counter.calls, 2);
    holder.SetActive(false);
    EXPECT_FALSE(late.IsRunning());
    holder.SetActive(true);
    // One more second takes the total to 1.25 s. The third timer would have fired by now if
    // activating the holder again had resumed it.
    Frames(60);
    EXPECT_EQ(counter.calls, 2);
}

// Answers probes with a fixed reply and records what was asked.
class ScriptedTransport : public Engine::HttpTransport {
public:
    Engine::HttpResponse reply;
    std::vector<Engine::HttpRequest> requests;
    // The callback runs inside Send, before it returns, so no thread or network is involved. The
    // request is stored first and is on record by the time the caller hears the answer.
    void Send(Engine::HttpRequest request, Callback callback) override {
        requests.push_back(request);
        callback(reply);
    }
};

TEST_F(HelpersTest, AsyncProbeIsAHeadWithFiveSecondsAndTrueOnlyFor200) {
    // Status 204 is a success in HTTP and still counts as false here, since the probe accepts 200
    // alone. The last case is a transport failure that has no status at all.
    struct Case {
        bool transportOk;
        long status;
        bool expected;
    } cases[] = {{true, 200, true}, {true, 204, false}, {true, 404, false}, {false, 0, false}};
    Engine::Object& holder = Engine::Object::Create("holder");
    auto& owner = holder.AddComponent<Counter>();
    for (const auto& c : cases) {
        ScriptedTransport transport;
        transport.reply.transportOk = c.transportOk;
        transport.reply.statusCode = c.status;
        std::vector<bool> answers;
        MonoExtensions::CheckInternet(
            owner, [&](bool ok) { answers.push_back(ok); }, "https://example.test/", transport);
        Frames(2);
        ASSERT_EQ(transport.requests.size(), 1u);
        EXPECT_EQ(transport.requests[0].method, Engine::HttpMethod::Head);
        EXPECT_EQ(transport.requests[0].timeout, std::chrono::milliseconds(5000));
        EXPECT_THAT(answers, ::testing::ElementsAre(c.expected)) << c.status;
    }

    holder.SetActive(false);
    ScriptedTransport unused;
    std::vector<bool> answers;
    // No frame is stepped after this call: with an inactive owner the answer comes at once and the
    // transport is not used.
    MonoExtensions::CheckInternet(
        owner, [&](bool ok) { answers.push_back(ok); }, "https://example.test/", unused);
    EXPECT_THAT(answers, ::testing::ElementsAre(false)) << "an inactive owner still gets its one answer";
    EXPECT_TRUE(unused.requests.empty());
}

TEST(BlockingProbeTest, TrueWhenTheAddressOpensFalseOnErrors) {
    httplib::Server server;
    server.Get("/",
               [](const httplib::Request&, httplib::Response& res) { res.set_content("ok", "text/plain"); });
    server.Get("/missing", [](const httplib::Request&, httplib::Response& res) { res.status = 404; });
    // The system picks a free port, so the test cannot collide with another server on the machine.
    // Binding happens here, before the thread starts, because the port is needed to build the
    // address.
    const int port = server.bind_to_any_port("127.0.0.1");
    std::thread serving([&] { server.listen_after_bind(); });
    // Waits until the server is really listening; otherwise the first probe or the later stop
    // could come too early.
    while (!server.is_running()) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    const std::string base = "http://127.0.0.1:" + std::to_string(port);

    EXPECT_TRUE(MonoExtensions::CheckInternet(base + "/"));
    EXPECT_FALSE(MonoExtensions::CheckInternet(base + "/missing"));
    // listen_after_bind blocks its thread until the server is stopped, so stop has to come before
    // join. The checks above are EXPECT rather than ASSERT, so a failing one still reaches the
    // join; destroying a joinable std::thread ends the program.
    server.stop();
    serving.join();
    EXPECT_FALSE(MonoExtensions::CheckInternet(base + "/")) << "nothing listens any more";
    EXPECT_FALSE(MonoExtensions::CheckInternet("not a url"));
}

TEST(ImageExtensionsTest, ResizeSamplesBilinearlyAtTheGivenCoordinates) {
    // 2×1: black | white. Sampling 4 across at u = 0, .25, .5, .75.
    Utilities::Texture source = Utilities::Texture::Blank(2, 1);
    source.SetPixel(0, 0, {0, 0, 0, 255});
    source.SetPixel(1, 0, {200, 100, 40, 255});
    const Utilities::Texture out = Utilities::ImageExtensions::ResizeTexture(source, 4, 1);
    ASSERT_EQ(out.width, 4);
    ASSERT_EQ(out.height, 1);
    EXPECT_FALSE(out.mipmaps);
    // u·2 − 0.5 = −0.5, 0, 0.5, 1 → clamped left, left, halfway, right
    EXPECT_EQ(out.Pixel(0, 0), glm::u8vec4(0, 0, 0, 255));
    EXPECT_EQ(out.Pixel(1, 0), glm::u8vec4(0, 0, 0, 255));
    // Halfway between the two source pixels: (0 + 200) / 2 = 100, and likewise 50 and 20 for the
    // other channels.
    EXPECT_EQ(out.Pixel(2, 0), glm::u8vec4(100, 50, 20, 255));
    EXPECT_EQ(out.Pixel(3, 0), glm::u8vec4(200, 100, 40, 255));

    // A zero target size or an empty source gives an empty texture, not an error.
    EXPECT_TRUE(Utilities::ImageExtensions::ResizeTexture(source, 0, 3).Empty());
    EXPECT_TRUE(Utilities::ImageExtensions::ResizeTexture(Utilities::Texture{}, 2, 2).Empty());

    const Utilities::Sprite sprite = Utilities::ImageExtensions::CreateSprite(out);
    EXPECT_EQ(sprite.pivot, glm::vec2(0.5f));
    EXPECT_EQ(sprite.pixelsPerUnit, 100.0f);
    EXPECT_EQ(sprite.rect, glm::vec4(0, 0, 4, 1));
    // Size in units is pixels divided by pixelsPerUnit: 4 / 100 = 0.04 and 1 / 100 = 0.01.
    EXPECT_EQ(sprite.BoundsSize(), glm::vec2(0.04f, 0.01f));
}

TEST(SetCameraSizeTest, HalfHeightForEachFitChoice) {
    struct Case {
        bool fitX, fitY;
        float aspect;
        float expected;
    } cases[] = {
        // sprite 10 × 20 (a/b = 0.5)
        {true, true, 0.25f, 20.0f},                                // narrower than the sprite: widen to fit x
        {true, true, 1.0f, 10.0f},                                 // wider: b/2
        {true, false, 0.5f, 10.0f},                                // a / (2d)
        {false, true, 0.25f, 10.0f}, {false, false, 0.25f, 7.0f},  // unchanged
    };
    for (const auto& c : cases) {
        // With a = 10, b = 20 and aspect d, fitting x gives a / (2d) and fitting y gives b / 2. At
        // d = 0.25 with both on, that is 10 / 0.5 = 20. The last argument, 7, comes back only when
        // neither fit is on.
        EXPECT_FLOAT_EQ(Utilities::SetCameraSize::HalfHeight({10, 20}, c.aspect, c.fitX, c.fitY, 7.0f),
                        c.expected)
            << c.fitX << c.fitY << c.aspect;
    }
}

}  // namespace
