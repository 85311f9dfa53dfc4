// The tests' look into the controller: the players it holds, players of the
// test's own making, and one side's kind set without a new search player.
#pragma once

#include <memory>
#include <utility>

#include "control/interactie.h"

class c_controller_probe {
public:
    static const c_engine* book_player(const c_interactie& c) { return c.book_player.get(); }
    static const c_engine* search_player(const c_interactie& c) { return c.search_player.get(); }
    // Owned by the controller from now on; null leaves it without that player.
    static void replace_players(c_interactie& c, c_engine* book, c_engine* search) {
        c.book_player.reset(book);
        c.search_player.reset(search);
    }
    static void set_side_kind(c_interactie& c, Color side, e_player_kind kind) { c.player_kind[side] = kind; }
    static void renew_search_player(c_interactie& c) { c.renew_search_player(); }
    static bool using_book(const c_interactie& c) { return c.use_book; }
    static int start_half_moves(const c_interactie& c) { return c.half_moves_before_start; }
};
