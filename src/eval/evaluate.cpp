// Placeholder until the evaluation lands.
#include "eval/evaluate.h"

i16 evaluate(const c_stelling&, i16) { return 0; }
