// Placeholder until the tables land: no information.
#include "endgame/endgame.h"

bool endgame_tables_ok = false;

bool load_endgame_tables() { return false; }
void free_endgame_tables() {}
i8 probe_endgame(const c_stelling&) { return 0; }
