/*
 * Builds the one-line text of a catalogue problem, leaving out the entry or field when unset.
 */
#include "progress/catalogue/catalogue_problem.h"

std::string CatalogueProblem::ToString() const {
    std::string text = file + ": ";
    if (entry > 0) {
        text += "entry " + std::to_string(entry) + ", ";
    }
    if (!field.empty()) {
        text += "field " + field + ": ";
    }
    return text + message;
}
