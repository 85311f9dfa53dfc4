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
void sort_into_order(s_move_list& list, Value value_of) {
    s_sort_item items[list_capacity];
    const int n = list.count;
    for (int i = 0; i < n; ++i) items[i] = s_sort_item{value_of(i), static_cast<u8>(i)};
    std::sort(items, items + n, [](const s_sort_item& a, const s_sort_item& b) { return a.value < b.value; });
    for (int i = 0; i < n; ++i) list.order[i] = items[i].index;
}

// A score key as an unsigned value in the same order.
constexpr u32 ordered(i16 key) { return static_cast<u16>(key) ^ 0x8000u; }

constexpr u32 key_value(u8 key, i16 score) { return u32{key} << 16 | ordered(score); }

}  // namespace

void sort_by_key(s_move_list& list, const s_score* scores) {
    list.sort_pending = 0;
    sort_into_order(list, [&](int i) { return key_value(list.moves[i].key, score_key(scores[i])); });
    restart(list);
}

void sort_by_key_first(s_move_list& list, const s_score* scores) {
    const int n = list.count;
    u32 lowest = ~u32{0};
    int lowest_count = 0;
    u8 first = 0;
    for (int i = 0; i < n; ++i) {
        list.pending_scores[i] = score_key(scores[i]);
        const u32 value = key_value(list.moves[i].key, list.pending_scores[i]);
        if (value < lowest) {
            lowest = value;
            lowest_count = 0;
            first = static_cast<u8>(i);
        }
        if (value == lowest) ++lowest_count;
    }
    // With a tie for first place only the whole sort knows which comes first.
    if (lowest_count != 1) {
        sort_by_key(list, scores);
        return;
    }
    list.order[0] = first;
    list.pending_first_key = list.moves[first].key;
    list.sort_pending = 1;
    restart(list);
}

// The first entry's key may have changed since (it may have been put back to
// the end): it is sorted with the key it had. order[0] stays as it was, the
// one lowest value, and entries put back beyond the list stay as well.
void finish_sort(s_move_list& list) {
    list.sort_pending = 0;
    const u8 first = list.order[0];
    sort_into_order(list, [&](int i) {
        const u8 key = i == first ? list.pending_first_key : list.moves[i].key;
        return key_value(key, list.pending_scores[i]);
    });
}

void sort_by_score(s_move_list& list, const s_score* root_scores) {
    list.sort_pending = 0;
    sort_into_order(list, [&](int i) { return ordered(score_key(root_scores[i])); });
    restart(list);
}
