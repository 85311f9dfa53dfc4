#include "search/leaf.h"

#include "endgame/endgame.h"
#include "eval/evaluate.h"

s_score table_score(i8 v) {
    if (v <= -table_decided) return {static_cast<i16>(-mate_major), static_cast<i16>(2 * v + 254)};
    if (v >= table_decided) return {mate_major, static_cast<i16>(2 * v - 255)};
    return {0, 0};
}

i16 compress_evaluation(i32 r) {
    if (r < -minor_per_pawn) r = -((-r) / 2 + minor_per_pawn / 2);
    if (r > minor_per_pawn) r = r / 2 + minor_per_pawn / 2;
    if (r < -largest_minor) r = -largest_minor;
    if (r > largest_minor) r = largest_minor;
    return static_cast<i16>(r);
}

void evaluate_leaf(const c_stelling& position, const s_material& material, i32 lower, i32 upper, s_result& result,
                   u32& evaluations) {
    if (material.count[0] + material.count[1] <= 3) {
        if (material_scores_as_draw(material)) {
            result.score = {0, 0};
            result.kind = kind_exact;
            return;
        }
        i8 v = probe_endgame(position);
        if (v != 0 && v != table_no_information) {
            result.score = table_score(v);
            result.kind = kind_exact;
            return;
        }
    }
    result.score.major = material.balance;
    const i32 estimate = score_key(result.score);
    if (estimate + largest_minor < lower || estimate - largest_minor > upper) {
        result.score.minor = 0;
        result.kind = kind_estimate;
        return;
    }
    result.score.minor = compress_evaluation(evaluate(position, material.balance));
    result.kind = kind_evaluated;
    ++evaluations;
}
