#include "strong/strong_eval.h"

#include "eval/evaluate.h"
#include "search/score.h"
#include "strong/strong_eval_terms.h"

int strong_evaluate(const c_stelling& pos, bool own) {
    if (own) return own_evaluation(pos);
    int centipawns = 0, pawns = 0;
    for (u8 type = pawn; type <= queen; ++type) {
        const int difference = pos.by_piece[white][type].popcount() - pos.by_piece[black][type].popcount();
        centipawns += difference * material_centipawns[type];
        pawns += difference * material_value[type];
    }
    if (pos.side == black) {
        centipawns = -centipawns;
        pawns = -pawns;
    }
    return centipawns + centipawns_from_units(evaluate(pos, static_cast<i16>(pawns)));
}
