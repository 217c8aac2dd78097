#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"

class Letter;

// One slot of the word bar: the letter it waits for and the cube placed in it.
class LetterItem : public Engine::Component {
public:
    std::string assignedLetter;  // the template's value
    Engine::Ref<Letter> letterInside;
};
