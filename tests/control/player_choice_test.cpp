#include "control/player_choice.h"

#include <gtest/gtest.h>

#include <memory>

#include "control/interactie.h"
#include "control/option_range.h"
#include "search/zwerk_engine.h"
#include "strong/strong_engine.h"
#include "support/controller_probe.h"
#include "support/test_front_end.h"

namespace {

struct s_name_case {
    const char* text;
    bool known;
    e_search_kind kind;
};

TEST(PlayerChoice, ReadsTheNamesOfBothPlayers) {
    const s_name_case cases[] = {
        {"classic", true, e_search_kind::classic}, {"strong", true, e_search_kind::strong},
        {"STRONG", true, e_search_kind::strong},   {"Classic", true, e_search_kind::classic},
        {"", false, e_search_kind::classic},       {"strongest", false, e_search_kind::classic},
        {"stron", false, e_search_kind::classic},  {"strong ", false, e_search_kind::classic},
    };
    for (const s_name_case& c : cases) {
        e_search_kind kind = e_search_kind::classic;
        EXPECT_EQ(read_search_kind(c.text, kind), c.known) << '"' << c.text << '"';
        EXPECT_EQ(kind, c.kind) << '"' << c.text << '"';
    }
    for (e_search_kind kind : {e_search_kind::classic, e_search_kind::strong}) {
        e_search_kind read_back = kind == e_search_kind::classic ? e_search_kind::strong : e_search_kind::classic;
        EXPECT_TRUE(read_search_kind(search_kind_name(kind), read_back));
        EXPECT_EQ(read_back, kind);
    }
}

TEST(PlayerChoice, SizesAreBroughtIntoTheirRanges) {
    EXPECT_EQ(bound_option(hash_range, 0).value, least_hash_mib);
    EXPECT_EQ(bound_option(hash_range, 64).value, 64);
    EXPECT_EQ(bound_option(hash_range, 1LL << 40).value, greatest_hash_mib);
    EXPECT_EQ(bound_option(threads_range, -3).value, least_threads);
    EXPECT_EQ(bound_option(threads_range, 2).value, 2);
    EXPECT_EQ(bound_option(threads_range, 1000).value, greatest_threads);
}

// The controller makes the player chosen, with its sizes; a new choice
// replaces a player that is playing, the same choice keeps it.
TEST(PlayerChoice, TheControllerMakesTheChosenPlayer) {
    c_interactie controller{test_output};
    c_controller_probe::set_side_kind(controller, white, e_player_kind::computer);
    c_controller_probe::renew_search_player(controller);
    EXPECT_NE(dynamic_cast<const c_zwerk_engine*>(c_controller_probe::search_player(controller)), nullptr);

    s_player_choice choice;
    choice.search = e_search_kind::strong;
    choice.hash_mib = 2;
    choice.threads = 2;
    controller.choose_player(choice);
    const auto* strong = dynamic_cast<const c_strong_engine*>(c_controller_probe::search_player(controller));
    ASSERT_NE(strong, nullptr);
    EXPECT_EQ(strong->settings().hash_mib, 2);
    EXPECT_EQ(strong->settings().threads, 2);
    controller.choose_player(choice);
    EXPECT_EQ(c_controller_probe::search_player(controller), strong);

    choice.search = e_search_kind::classic;
    controller.choose_player(choice);
    EXPECT_NE(dynamic_cast<const c_zwerk_engine*>(c_controller_probe::search_player(controller)), nullptr);
}

// The strong player on two threads answers a legal move on a short clock
// (the thread sanitizer build runs this search).
TEST(PlayerChoice, StrongPlayerOnTwoThreadsAnswersALegalMove) {
    s_clock clock;
    c_partij game;
    s_player_choice choice;
    choice.search = e_search_kind::strong;
    choice.hash_mib = 1;
    choice.threads = 2;
    std::unique_ptr<c_engine> player(make_search_player(choice, game, &clock, nullptr, nullptr));
    ASSERT_NE(player, nullptr);
    player->limits.move_time_ms = 200;
    Move replies[8];
    u8 count = 8;
    EXPECT_TRUE(playable(player->choose_move(replies, count)));
    ASSERT_GT(count, 0);
    EXPECT_EQ(game.play_legal(replies[0]), e_play_outcome::played);
}

}  // namespace
