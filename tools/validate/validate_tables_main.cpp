// Checks the shipped data tables; prints every problem with its file, row and field.
// Exit status: 0 all good, 1 problems found, 2 bad usage.
#include <cstdio>
#include <iostream>
#include <string>
#include <string_view>

#include "tools/validate/catalogue_check.h"
#include "tools/validate/table_validator.h"

namespace {

// Printed to standard output for --help and to standard error after a bad argument. The defaults
// named here are typed by hand, so a changed default in main needs the same change in this text.
constexpr std::string_view kUsage =
    "usage: validate_tables [--templates LETTERS] [--blocklist FILE] [RESOURCE_DIR]\n"
    "  RESOURCE_DIR   folder holding BALANCE.json, EN.json, LETTERS.json, USERS/, Catalogue/ and Market/ "
    "(default: "
    "the source "
    "tree's\n"
    "                 assets/Resources)\n"
    "  --templates    the letters that have a cube template (default A to Z)\n"
    "  --blocklist    words that must not appear in a level (default: tools/levels/blocklist.txt)\n";

}  // namespace

int main(int argc, char** argv) {
    TableValidationOptions options;
    // WR_SOURCE_DIR is fixed at compile time, so both default paths point at that source tree
    // whatever the current directory is.
    std::filesystem::path root = std::filesystem::path(WR_SOURCE_DIR) / "assets" / "Resources";
    std::filesystem::path blocklist =
        std::filesystem::path(WR_SOURCE_DIR) / "tools" / "levels" / "blocklist.txt";
    bool rootGiven = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            std::cout << kUsage;
            return 0;
        }
        // An option given last, without its value, fails the i + 1 test and ends in the final else
        // as an unexpected argument.
        if (arg == "--templates" && i + 1 < argc) {
            options.templateLetters = argv[++i];
        } else if (arg == "--blocklist" && i + 1 < argc) {
            blocklist = argv[++i];
        } else if (!arg.starts_with("-") && !rootGiven) {
            // Only the first plain argument becomes the root; a second one is rejected with status
            // 2.
            root = arg;
            rootGiven = true;
        } else {
            std::cerr << "validate_tables: unexpected argument \"" << arg << "\"\n" << kUsage;
            return 2;
        }
    }
    std::string error;
    // The blocklist must be loaded before the validator is built, because the constructor takes
    // its options by value and later changes here would not reach it.
    if (!TableValidator::ReadBlocklist(blocklist, options.blocklist, error)) {
        std::cerr << "validate_tables: " << error << "\n";
        return 2;
    }
    TableValidator validator(options);
    const auto problems = validator.ValidateResources(root);
    for (const TableProblem& problem : problems) {
        std::cout << problem.ToString() << "\n";
    }
    CatalogueCheck catalogue;
    // Runs even when the tables had problems, so one run reports both kinds.
    const auto catalogueProblems = catalogue.Validate(root, CatalogueCheck::TermsBeside(root));
    for (const CatalogueProblem& problem : catalogueProblems) {
        std::cout << problem.ToString() << "\n";
    }
    std::cout << root.string() << ": " << validator.levelCount << " levels, " << validator.letterCount
              << " letters, " << validator.botCount << " bots in " << validator.botFileCount << " files, "
              << catalogue.itemCount << " catalogue items, " << catalogue.productCount << " market products, "
              << problems.size() + catalogueProblems.size() << " problems\n";
    // The status is a flag, not a count: 2 table and 3 catalogue problems print "5 problems" and
    // return 1.
    return problems.empty() && catalogueProblems.empty() ? 0 : 1;
}
