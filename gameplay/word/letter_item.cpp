#include "gameplay/word/letter_item.h"
