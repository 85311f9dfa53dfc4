#include "search/search_list.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace {

// A list of moves from, to with no promotions, in generation order.
s_move_list list_of(std::initializer_list<std::pair<int, int>> moves) {
    s_move_list list;
    list_init(list, 0);
    for (auto [from, to] : moves) {
        s_list_entry& e = list.moves[list.count++];
        e.move = Move{static_cast<u8>(from), static_cast<u8>(to), 2, 0};
    }
    list_done(list, false);
    restart(list);
    for (int i = 0; i < list.count; ++i) list.order[i] = static_cast<u8>(i);
    return list;
}

std::vector<int> handed_out(s_move_list& list) {
    std::vector<int> out;
    u8 i;
    while (next_index(list, i)) out.push_back(i);
    return out;
}

TEST(SearchList, MoveKeyMatchesEntryKeyIncludingPromotions) {
    Move queen{52, 60, pawn, 0}, knight{52, 60, pawn, 0};
    queen.set_promotion_index(3);
    knight.set_promotion_index(0);
    EXPECT_EQ(move_key_value(make_move_key(queen)), entry_key(s_list_entry{queen}));
    EXPECT_EQ(move_key_value(make_move_key(knight)), entry_key(s_list_entry{knight}));
    // Queen first in the generation order.
    EXPECT_LT(entry_key(s_list_entry{queen}), entry_key(s_list_entry{knight}));
    const Move quiet{12, 28, pawn, 0};
    EXPECT_EQ(move_key_value(move_key{12, 28}), entry_key(s_list_entry{quiet}));
}

TEST(SearchList, FindMoveBisects) {
    s_move_list list = list_of({{1, 16}, {1, 18}, {6, 21}, {6, 23}, {12, 20}, {12, 28}, {62, 45}});
    struct {
        move_key key;
        bool found;
        int index;
    } cases[] = {
        {{1, 16}, true, 0},  {{62, 45}, true, 6}, {{6, 23}, true, 3},   {{12, 20}, true, 4},  {{1, 18}, true, 1},
        {{12, 28}, true, 5}, {{0, 8}, false, -1}, {{63, 0}, false, -1}, {{6, 22}, false, -1}, {{255, 255}, false, -1},
    };
    for (const auto& c : cases) {
        u8 index = 200;
        EXPECT_EQ(find_move(list, c.key, index), c.found) << int(c.key.from) << "-" << int(c.key.to);
        if (c.found) {
            EXPECT_EQ(index, c.index);
        }
    }
    s_move_list empty_list = list_of({});
    u8 index;
    EXPECT_FALSE(find_move(empty_list, move_key{1, 16}, index));
}

TEST(SearchList, RequeueCurrentHandsTheMoveOutAgainAfterTheOthers) {
    s_move_list list = list_of({{1, 16}, {1, 18}, {6, 21}, {6, 23}, {12, 20}});
    u8 i;
    requeue_current(list);  // nothing handed out yet: no effect
    for (int k = 0; k < 3; ++k) ASSERT_TRUE(next_index(list, i));
    EXPECT_EQ(i, 2);
    requeue_current(list);
    EXPECT_EQ(handed_out(list), (std::vector<int>{3, 4, 2}));
}

TEST(SearchList, StepBackHandsTheSameMoveOutNext) {
    s_move_list list = list_of({{1, 16}, {1, 18}, {6, 21}});
    u8 i;
    step_back(list);
    ASSERT_TRUE(next_index(list, i));
    ASSERT_TRUE(next_index(list, i));
    step_back(list);
    EXPECT_EQ(handed_out(list), (std::vector<int>{1, 2}));
}

// A full list whose every move is put back once still fits the order array,
// and a further request is refused instead of writing past its end.
TEST(SearchList, OrderArrayHoldsEveryMovePutBackOnce) {
    s_move_list list;
    list_init(list, 0);
    for (int k = 0; k < list_capacity; ++k) list.moves[list.count++].move = Move{static_cast<u8>(k / 64), 0, 1, 0};
    list_done(list, false);
    s_score scores[list_capacity] = {};
    sort_by_key(list, scores);
    u8 i;
    for (int k = 0; k < list_capacity; ++k) {
        ASSERT_TRUE(next_index(list, i));
        requeue_current(list);
    }
    EXPECT_EQ(list.order_end, order_capacity);
    requeue_current(list);
    EXPECT_EQ(list.order_end, order_capacity);
    EXPECT_EQ(handed_out(list).size(), static_cast<size_t>(list_capacity));
}

TEST(SearchList, SortByKeyThenScoreAndByRootScore) {
    s_move_list list = list_of({{1, 16}, {1, 18}, {6, 21}, {6, 23}});
    const u8 keys[] = {13, 11, 13, 3};
    for (int k = 0; k < 4; ++k) list.moves[k].key = keys[k];
    const s_score scores[] = {{0, 3}, {-9, 0}, {0, -4}, {2, 0}};
    sort_by_key(list, scores);
    EXPECT_EQ(handed_out(list), (std::vector<int>{3, 1, 2, 0}));
    const s_score root[] = {{0, 12}, {-200, 1}, {1, -100}, {0, 11}};
    sort_by_score(list, root);
    EXPECT_EQ(handed_out(list), (std::vector<int>{1, 3, 0, 2}));
}

// The put-off sort hands out what the whole sort hands out, ties included,
// also when its first entry is put back to the end with a new key on the way.
TEST(SearchList, SortByKeyFirstHandsOutTheOrderOfTheWholeSort) {
    std::mt19937 random(15);
    for (int round = 0; round < 400; ++round) {
        s_move_list eager;
        list_init(eager, 0);
        const int n = 1 + static_cast<int>(random() % 60);
        s_score scores[list_capacity];
        for (int k = 0; k < n; ++k) {
            s_list_entry& e = eager.moves[eager.count++];
            e.move = Move{static_cast<u8>(k / 8), static_cast<u8>(k % 8), 2, 0};
            // Few keys and scores: ties everywhere, sometimes for first place.
            e.key = static_cast<u8>(11 + random() % 3);
            scores[k] = s_score{0, static_cast<i16>(random() % 4)};
        }
        list_done(eager, false);
        s_move_list lazy = eager;
        sort_by_key(eager, scores);
        sort_by_key_first(lazy, scores);
        u8 first_eager, first_lazy;
        ASSERT_TRUE(next_index(eager, first_eager));
        ASSERT_TRUE(next_index(lazy, first_lazy));
        ASSERT_EQ(first_eager, first_lazy);
        if (round % 2 == 0) {
            for (s_move_list* list : {&eager, &lazy}) {
                list->moves[first_lazy].key = key_quiet;
                requeue_current(*list);
            }
        }
        ASSERT_EQ(handed_out(eager), handed_out(lazy)) << "round " << round;
    }
}

}  // namespace
