#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "progress/catalogue/catalogue_problem.h"

namespace Catalogue {

// Reads the fields of one entry of an authored list, adding a problem that names the file, the entry
// and the field for each value that is missing or of the wrong kind.
class EntryReader {
public:
    using Json = nlohmann::json;

    EntryReader(std::string_view fileName, int entryNumber, const Json& entryJson,
                std::vector<CatalogueProblem>& problemList)
        : file(fileName), entry(entryNumber), json(entryJson), problems(problemList) {}

    void Problem(const char* field, std::string message);
    // The value under key, or null with a "missing" problem.
    const Json* Field(const char* key);
    // A whole number in the int range.
    bool Int(const char* key, int& out);
    // Non-empty text.
    bool Text(const char* key, std::string& out);
    bool Has(const char* key) const { return json.contains(key); }

private:
    std::string_view file;
    int entry;
    const Json& json;
    std::vector<CatalogueProblem>& problems;
};

}  // namespace Catalogue
