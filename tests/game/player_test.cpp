#include "game/player.h"

#include <gtest/gtest.h>

#include "driver/game_helpers.h"

namespace {

TEST(Engine, BaseChoosesNothing) {
    c_engine player{c_notatie()};
    Move replies[4];
    u8 count = 4;
    EXPECT_EQ(player.choose_move(replies, count), status_no_answer);
    EXPECT_EQ(count, 0);
}

TEST(Engine, TakeBackOnAnEmptyRecordFails) {
    c_engine player{c_notatie()};
    EXPECT_FALSE(player.move_taken_back());
    EXPECT_EQ(player.record.count, 0);
}

// A player built after three half-moves and told of a fourth holds the game's four moves.
TEST(Engine, FollowsTheGame) {
    c_partij game;
    for (const char* text : {"e2e4", "e7e5", "g1f3"}) game.append_move(legal_move(game.position, text));
    c_engine player(game);
    const Move fourth = legal_move(game.position, "b8c6");
    game.append_move(fourth);
    EXPECT_TRUE(player.move_made(fourth));
    ASSERT_EQ(player.record.count, game.count);
    for (int i = 0; i < game.count; ++i) EXPECT_EQ(player.record.moves[i], game.moves[i]) << i;
    EXPECT_TRUE(player.move_taken_back());
    EXPECT_EQ(player.record.count, 3);
}

}  // namespace
