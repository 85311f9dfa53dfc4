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

// Sorting (value, index) pairs by the value alone makes exactly the moves that
// sorting the indices with a look-up in the comparison makes, so the order,
// ties included, stays that of the plain sort; the comparison is one compare.
namespace {

struct s_sort_item {
    u32 value;
    u8 index;
};

template <class Value>
void sort_order(s_move_list& list, Value value_of) {
    s_sort_item items[list_capacity];
    const int n = list.count;
    for (int i = 0; i < n; ++i) items[i] = s_sort_item{value_of(i), static_cast<u8>(i)};
    std::sort(items, items + n, [](const s_sort_item& a, const s_sort_item& b) { return a.value < b.value; });
    for (int i = 0; i < n; ++i) list.order[i] = items[i].index;
    restart(list);
}

// A score key as an unsigned value in the same order.
constexpr u32 ordered(i16 key) { return static_cast<u16>(key) ^ 0x8000u; }

}  // namespace

void sort_by_key(s_move_list& list, const s_score* scores) {
    sort_order(list, [&](int i) { return u32{list.moves[i].key} << 16 | ordered(score_key(scores[i])); });
}

void sort_by_score(s_move_list& list, const s_score* root_scores) {
    sort_order(list, [&](int i) { return ordered(score_key(root_scores[i])); });
}
