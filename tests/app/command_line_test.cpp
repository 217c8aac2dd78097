/*
 * Checks how the command line turns into options, with the autoplay switches in focus. Accepted
 * lines are judged by the option values and an empty error, refused ones by a part of the error
 * text, so a message may say more than is listed here.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/command_line.h"

namespace {

ParseResult Parse(const std::vector<std::string>& arguments) {
    return ParseCommandLine(arguments);
}

TEST(CommandLineTest, AutoplayOptionsAndRacesAreRead) {
    const ParseResult parsed = Parse({"--headless", "--autoplay", "--races", "3", "--autoplay-end", "replay",
                                      "--autoplay-idle-races", "1", "--autoplay-exit-after", "12.5"});
    // Stops here on an error, as the values below mean nothing for a refused line.
    ASSERT_EQ(parsed.error, "");
    const AppOptions& o = parsed.options;
    EXPECT_EQ(o.races, 3);
    EXPECT_EQ(o.autoplayEnd, AutoplayEnd::Replay);
    EXPECT_EQ(o.autoplayIdleRaces, 1);
    // Has to be an assertion: the next line dereferences the optional.
    ASSERT_TRUE(o.autoplayExitAfter.has_value());
    EXPECT_DOUBLE_EQ(*o.autoplayExitAfter, 12.5);

    // The defaults: one race, next level, no idle race, no leaving.
    const AppOptions plain = Parse({"--autoplay"}).options;
    EXPECT_EQ(plain.races, 1);
    EXPECT_EQ(plain.autoplayEnd, AutoplayEnd::Next);
    EXPECT_EQ(plain.autoplayIdleRaces, 0);
    EXPECT_FALSE(plain.autoplayExitAfter.has_value());

    // Round trip: the name given for each ending must parse back to that same ending.
    for (const AutoplayEnd end : {AutoplayEnd::Home, AutoplayEnd::Replay, AutoplayEnd::Next}) {
        EXPECT_EQ(Parse({"--autoplay", "--autoplay-end", AutoplayEndName(end)}).options.autoplayEnd, end);
    }
    // Leaving at once is allowed; the options may come before --autoplay.
    EXPECT_EQ(Parse({"--autoplay-exit-after", "0", "--autoplay"}).error, "");
}

TEST(CommandLineTest, BadAutoplayOptionsSayWhatIsWrong) {
    // Three kinds of mistake are covered: a value out of range or unreadable, a value left out,
    // and an option used without the autoplay it depends on.
    const struct Case {
        std::vector<std::string> arguments;
        const char* message;
    } cases[] = {
        {{"--autoplay", "--races", "0"}, "option --races needs a number of races of 1 or more, got '0'"},
        {{"--autoplay", "--races", "two"}, "option --races needs a number of races of 1 or more, got 'two'"},
        {{"--autoplay", "--races"}, "option --races needs a value"},
        {{"--autoplay", "--autoplay-end", "again"},
         "option --autoplay-end needs home, replay or next, got 'again'"},
        {{"--autoplay", "--autoplay-idle-races", "-1"},
         "option --autoplay-idle-races needs a number of races"},
        {{"--autoplay", "--autoplay-exit-after", "-2"},
         "option --autoplay-exit-after needs a number of seconds"},
        // Nobody else presses the end screen or the exit button.
        {{"--autoplay-end", "replay"}, "option --autoplay-end needs --autoplay"},
        {{"--autoplay-exit-after", "5"}, "option --autoplay-exit-after needs --autoplay"},
        {{"--autoplay-idle-races", "1"}, "option --autoplay-idle-races needs --autoplay"},
        {{"--races", "2", "--headless"}, "option --races above 1 needs --autoplay when headless"},
    };
    // The arguments are printed on failure, since the loop alone would not tell which case broke.
    for (const Case& c : cases) {
        EXPECT_THAT(Parse(c.arguments).error, ::testing::HasSubstr(c.message))
            << ::testing::PrintToString(c.arguments);
    }
    // A window may play several races by hand.
    EXPECT_EQ(Parse({"--races", "2"}).error, "");
}

TEST(CommandLineTest, HelpNamesTheAutoplayOptions) {
    // Each option is looked up together with its placeholder, so renaming either in the usage text
    // fails here.
    for (const char* option :
         {"--races N", "--autoplay-end BUTTON", "--autoplay-idle-races N", "--autoplay-exit-after S"}) {
        EXPECT_THAT(UsageText(), ::testing::HasSubstr(option));
    }
}

}  // namespace
