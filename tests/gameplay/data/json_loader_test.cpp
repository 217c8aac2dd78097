/*
 * Checks the way from a resource name to typed rows: the name is normalised, the text is fetched,
 * and each object in the JSON array becomes one struct. The failures tried here give an empty
 * result, in most cases with a log line to explain it.
 */
#include "gameplay/data/json_loader.h"

#include "data_fixture.h"
#include "gameplay/data/letter_dto.h"
#include "gameplay/data/level.h"

namespace {

TEST(JsonLoaderPaths, NormalisesExtensionAndLeadingSeparator) {
    struct Row {
        const char* path;
        const char* withoutExtension;
        const char* name;
    };
    // Only a .json ending is cut, whatever its case, so a.js and json stay whole. The extension
    // goes first: \USERS/TR.Json becomes \USERS/TR and then USERS/TR.
    for (const Row& row :
         {Row{"LETTERS.json", "LETTERS", "LETTERS"}, Row{"LETTERS.JSON", "LETTERS", "LETTERS"},
          Row{"/LETTERS", "/LETTERS", "LETTERS"}, Row{"\\USERS/TR.Json", "\\USERS/TR", "USERS/TR"},
          Row{"a.js", "a.js", "a.js"}, Row{"json", "json", "json"}, Row{".json", "", ""},
          Row{"x.txt", "x.txt", "x.txt"}, Row{"", "", ""}}) {
        EXPECT_EQ(JsonLoader::RemoveFileExtension(row.path), row.withoutExtension) << row.path;
        EXPECT_EQ(JsonLoader::RemoveLeadingDirectorySeparator(JsonLoader::RemoveFileExtension(row.path)),
                  row.name)
            << row.path;
    }
}

class JsonLoaderTest : public DataFixture {};

TEST_F(JsonLoaderTest, EveryFormOfTheNameLoadsTheSameTable) {
    const auto plain = JsonLoader::Load<LetterDTO>("LETTERS");
    ASSERT_EQ(plain.size(), 4u);
    for (const char* path : {"LETTERS.JSON", "/LETTERS", "/LETTERS.json"}) {
        const auto rows = JsonLoader::Load<LetterDTO>(path);
        ASSERT_EQ(rows.size(), plain.size()) << path;
        EXPECT_EQ(rows[1].Letter, "E") << path;
    }
    EXPECT_FALSE(JsonLoader::textAsset.has_value());  // released after parsing
}

TEST_F(JsonLoaderTest, EmptyPathAndMissingResourceGiveNoRowsAndALogLine) {
    // This name is emptied in two steps: /.json loses its extension, then its separator. A missing
    // resource is noticed later, as empty text.
    EXPECT_TRUE(JsonLoader::Load<Level>("/.json").empty());
    EXPECT_TRUE(Logged("ReturnFileResource -> path is empty."));
    EXPECT_TRUE(JsonLoader::Load<Level>("NOPE").empty());
    EXPECT_TRUE(Logged("ReturnDatabase -> result text is empty."));
}

TEST_F(JsonLoaderTest, PathsOutsideTheResourcesLoadNothing) {
    // The bot tables are addressed with a country code that comes from the backend.
    for (const char* path : {"../Resources/EN", "USERS/../../Resources/EN", "/etc/passwd"}) {
        EXPECT_TRUE(JsonLoader::Load<Level>(path).empty()) << path;
    }
    // The plain name loads three rows, so the first two paths above are refused for their form and
    // not because the table is missing.
    EXPECT_EQ(JsonLoader::Load<Level>("EN").size(), 3u);
}

TEST_F(JsonLoaderTest, FieldsAreTextNumbersBecomeTheirDigitsOtherValuesEmpty) {
    const auto rows = JsonLoader::LoadFromContent<Level>(
        R"([{"Id":7,"Word1":"go","Duration":12.5,"Extra":"x"},
            {"Id":null,"Word1":true,"Word2":["A"],"Word3":{"a":1}},
            3, "row",
            {}])");
    // The array has five elements. The bare 3 and "row" are dropped, while the empty object stays
    // as a row of empty fields, so rows[2] is the fifth element.
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].Id, "7");
    EXPECT_EQ(rows[0].Duration, "12.5");
    EXPECT_EQ(rows[0].Word2, "");
    EXPECT_EQ(rows[1].Id, "");
    EXPECT_EQ(rows[1].Word1, "");
    EXPECT_EQ(rows[1].Word2, "");
    EXPECT_EQ(rows[1].Word3, "");
    EXPECT_EQ(rows[2].Word1, "");
    EXPECT_TRUE(Logged("row 3 is not an object"));
}

TEST_F(JsonLoaderTest, BrokenContentLoadsAsNoRowsWithAnError) {
    struct Row {
        const char* content;
        const char* message;
    };
    for (const Row& row : {Row{"", "result text is empty"}, Row{"[{\"Id\":", "not valid JSON"},
                           Row{R"({"Id":"1"})", "not a JSON array"}}) {
        // Cleared so that a match can only come from the content of this row.
        logged.clear();
        EXPECT_TRUE(JsonLoader::LoadFromContent<Level>(row.content).empty()) << row.content;
        EXPECT_TRUE(Logged(row.message)) << row.content;
    }
}

}  // namespace
