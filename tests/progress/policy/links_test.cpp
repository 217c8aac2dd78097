/*
 * Checks which addresses may be opened, which address a link component picks, and how a label is
 * translated and then upper-cased. The link tests look at what reaches the fixture's recorder, so
 * a refused address shows as an unchanged count. The label test depends on frame order, because
 * the two text steps happen at different moments.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/ui/text.h"
#include "first_run_fixture.h"
#include "framework/core/localization_extension.h"
#include "framework/core/open_url.h"
#include "framework/core/open_url_by_country.h"
#include "progress/catalogue/localized_text.h"

namespace {

TEST(UrlOpenerTest, OnlyWebAndMailAddressesReachTheSystem) {
    struct Case {
        const char* url;
        bool openable;
    };
    // The scheme is matched without regard to case, and a web address needs both slashes and
    // something after them. A line break refuses an address that would otherwise pass.
    const Case cases[] = {
        {"https://example.org/contact", true},
        {"HTTP://example.org", true},
        {"mailto:team@example.org", true},
        {"", false},
        {"example.org", false},
        {"https:/example.org", false},
        {"https://", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"-e /bin/sh", false},
        {"https://example.org/\nrm -rf", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Engine::UrlOpener::IsOpenable(c.url), c.openable) << c.url;
    }
}

class LinksTest : public FirstRunFixture {};

TEST_F(LinksTest, OpenUrlByCountryPicksTheRegionsLinkElseTheDefault) {
    Engine::Object& object = Engine::Object::Create("Link");
    auto& link = object.AddComponent<Utilities::OpenUrlByCountry>();
    link.Deserialize(nlohmann::json::parse(R"({ "defaultUrl": "https://example.org/",
        "urls": [ { "country": "TR", "url": "https://example.org/tr" },
                  { "country": "TR", "url": "https://example.org/second" },
                  { "country": "DE", "url": "https://example.org/de" } ] })"));
    EXPECT_EQ(link.UrlFor("TR"), "https://example.org/tr") << "the first entry of the region";
    EXPECT_EQ(link.UrlFor("DE"), "https://example.org/de");
    EXPECT_EQ(link.UrlFor("BR"), "https://example.org/") << "a region without an entry";
    EXPECT_EQ(link.UrlFor(""), "https://example.org/") << "a locale without a region";
    // The test sets no region for this call, so it checks only that one address was handed on, not
    // which one.
    link.Open();
    ASSERT_EQ(opened.size(), 1u);

    // Shares the recorder with the link above, so the count staying at 1 means this second Open
    // added nothing.
    auto& fixed = object.AddComponent<Utilities::OpenUrl>();
    fixed.SetUrl("file:///etc/passwd");
    fixed.Open();
    EXPECT_EQ(opened.size(), 1u) << "a local file is never handed on";
}

TEST_F(LinksTest, LabelIsUpperCasedByNeutralRulesAfterItsTranslation) {
    Engine::Localization::Main().SetLanguage("tr");
    Engine::Object& object = Engine::Object::Create("Label");
    // Kept inactive while the parts are added and the term is set, so that activation finds them
    // all in place and can translate at once.
    object.SetActive(false);
    object.SetParent(&ui->Owner(), false);
    object.AddComponent<Engine::UI::RectTransform>();
    auto& label = object.AddComponent<Engine::UI::Text>();
    object.AddComponent<LocalizedText>().term = "Vibration";
    object.AddComponent<Utilities::LocalizationExtension>();
    object.SetActive(true);
    EXPECT_EQ(label.text, "Titreşim") << "translated when shown";
    // Upper-casing needs a frame after activation, which is why the text is read both before and
    // after this step.
    Frame();
    EXPECT_EQ(label.text, "TITREŞIM") << "neutral rules: i becomes I, not the Turkish İ";
}

}  // namespace
