// Leaf counts of the legal-move tree, the exactness oracle of the generator.
#pragma once

#include "board/keuze_lijst.h"

// Leaf nodes depth plies below the position (the list at the last ply is counted, not played).
u64 perft(c_stelling& position, int depth);
