#include "search/search_list.h"

bool find_move(const s_move_list& list, move_key key, u8& index) {
    if (list.count == 0) return false;
    const int value = move_key_value(key);
    int low = 0, high = list.count - 1;
    if (entry_key(list.moves[low]) >= value) {
        index = 0;
        return entry_key(list.moves[low]) == value;
    }
    if (entry_key(list.moves[high]) <= value) {
        index = static_cast<u8>(high);
        return entry_key(list.moves[high]) == value;
    }
    // Here key(low) < value < key(high).
    while (high - low > 1) {
        const int middle = (low + high) / 2;
        const int k = entry_key(list.moves[middle]);
        if (k == value) {
            index = static_cast<u8>(middle);
            return true;
        }
        if (k < value)
            low = middle;
        else
            high = middle;
    }
    return false;
}

namespace {

void fill_order(s_move_list& list) {
    for (int i = 0; i < list.count; ++i) list.order[i] = static_cast<u8>(i);
}

}  // namespace

void sort_by_key(s_move_list& list, const s_score* scores) {
    fill_order(list);
    std::sort(list.order, list.order + list.count, [&](u8 a, u8 b) {
        if (list.moves[a].key != list.moves[b].key) return list.moves[a].key < list.moves[b].key;
        return score_key(scores[a]) < score_key(scores[b]);
    });
    restart(list);
}

void sort_by_score(s_move_list& list, const s_score* root_scores) {
    fill_order(list);
    std::sort(list.order, list.order + list.count,
              [&](u8 a, u8 b) { return score_key(root_scores[a]) < score_key(root_scores[b]); });
    restart(list);
}
