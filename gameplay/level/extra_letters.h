#pragma once

// How many random letters join the words of a level in the pile, by the balance table's curve.
int ExtraLetterCount(int levelId);

// The x of preview cube i of an n-letter word: centred on 0, 1.3 apart.
float PreviewLetterX(int letterCount, int index);
