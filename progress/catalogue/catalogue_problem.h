#pragma once

#include <string>

// One thing wrong with an authored catalogue file. entry is 1-based (0: the file as a whole);
// field may be empty.
struct CatalogueProblem {
    std::string file;
    int entry = 0;
    std::string field;
    std::string message;

    // "Catalogue/UsableItems.json: entry 2, field tokenType: ..." or "<file>: ..." for the whole file.
    std::string ToString() const;
};
