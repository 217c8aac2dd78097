/*
 * Checks the helpers that fill and search a drop-down and those that search and empty a tree of
 * engine objects. The tests build real objects through the engine, call the helper and read the
 * result back from the component or the tree. One runtime step is needed before the effect of a
 * deletion is checked.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/ui/dropdown.h"
#include "social/api/extensions.h"

namespace {

using Vemra::SocialApi::Extensions;

// The tests hold engine objects by reference and free none, so the runtime is reset after each
// test to keep objects from reaching the next one.
class ExtensionsUiTest : public ::testing::Test {
protected:
    void TearDown() override { Engine::Runtime::Reset(); }
};

std::vector<std::string> Texts(const Engine::UI::Dropdown& drop) {
    std::vector<std::string> texts;
    for (const auto& option : drop.options) {
        texts.push_back(option.text);
    }
    return texts;
}

TEST_F(ExtensionsUiTest, DropDownValuesArePaddedAndCanBeReversed) {
    auto& drop = Engine::Object::Create("Days").AddComponent<Engine::UI::Dropdown>();
    // Both ends belong to the range, so 1 to 12 gives twelve entries, each at least two digits
    // wide.
    Extensions::SetDropDownValues(&drop, 1, 12, false);
    EXPECT_EQ(Texts(drop), (std::vector<std::string>{"01", "02", "03", "04", "05", "06", "07", "08", "09", "10",
                                                     "11", "12"}));
    // Emptied so that the next comparison sees the second range alone.
    drop.ClearOptions();
    Extensions::SetDropDownValues(&drop, 1998, 2001, true);
    EXPECT_EQ(Texts(drop), (std::vector<std::string>{"2001", "2000", "1999", "1998"}));

    // The index follows the reversed order: 2001 is 0, 2000 is 1 and 1999 is 2. An absent name, an
    // empty name and a null drop-down all give -1.
    EXPECT_EQ(Extensions::GetIndexByName(&drop, "1999"), 2);
    EXPECT_EQ(Extensions::GetIndexByName(&drop, "1990"), -1);
    EXPECT_EQ(Extensions::GetIndexByName(&drop, ""), -1);
    EXPECT_EQ(Extensions::GetIndexByName(nullptr, "1999"), -1);
}

TEST_F(ExtensionsUiTest, FindObjectSearchesDepthFirstIncludingTheParentAndInactiveOnes) {
    Engine::Object& root = Engine::Object::Create("Panel");
    Engine::Object& first = Engine::Object::Create("Row", &root);
    Engine::Object& hidden = Engine::Object::Create("Name", &first);
    hidden.SetActive(false);
    Engine::Object::Create("Name", &root);  // later in depth-first order than the nested one

    EXPECT_EQ(Extensions::FindObject(&root, "Panel"), &root);
    EXPECT_EQ(Extensions::FindObject(&root, "Name"), &hidden);
    EXPECT_EQ(Extensions::FindObject(&root, "Missing"), nullptr);
    EXPECT_EQ(Extensions::FindObject(nullptr, "Name"), nullptr);

    Extensions::DeleteAllChildren(&root);
    // The children are counted only after one step, so the test does not demand that they vanish
    // during the call itself.
    Engine::Runtime::Step(0.02f);
    EXPECT_EQ(root.ChildCount(), 0);
}

}  // namespace
