// Leaf counts of the legal-move tree, the exactness oracle of the generators.
#pragma once

#include "board/keuze_lijst.h"

// Leaf nodes depth plies below the position, by the fast legal generator: the
// moves at the last ply are counted, not listed.
u64 perft(c_stelling& position, int depth);

// The same count walked with c_keuze_lijst, the list the search and the
// console use.
u64 perft_by_list(c_stelling& position, int depth);
