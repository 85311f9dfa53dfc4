// Thinking on the opponent's time under xboard ("hard" turns it on, "easy"
// off). After its move the computer has the controller search the position
// after the reply it expects, on the opponent's time. The expected move
// coming in (a hit) makes that search the computer's next move, on the clock
// from then on; any other line drops it unseen (a miss): nothing it found is
// ever sent, and the line is read as usual.
#pragma once

#include "control/interactie.h"
#include "game/clock.h"
#include "search/search_report.h"
#include "search/search_stop.h"

// The search's report to the GUI, held back while the search is on the
// opponent's time: a miss must leave no thinking line.
class c_ponder_report final : public c_search_report {
public:
    c_search_report* shown = nullptr;  // the front end's own listener
    bool muted = false;

    void root_list(const s_root_list_report& r) override;
    void budget(const s_budget_report& r) override;
    void root_move(const s_root_move_report& r) override;
    void all_exact(u8 depth) override;
    void iteration_done(const s_iteration_report& r) override;
    void iteration_cut(const s_cut_iteration_report& r) override;
    void summary(const s_search_summary& r) override;
    void reply(const s_reply_report& r) override;

private:
    // The listener that hears the event now; null while muted.
    c_search_report* listener() const { return muted ? nullptr : shown; }
};

class c_xboard_ponder {
public:
    // The front end's watch on the input, which a search that ended before
    // its hit goes on reading.
    explicit c_xboard_ponder(c_search_stop& input_watch) : watch(input_watch) {}

    bool enabled = false;  // "hard"; "easy" turns it off
    c_ponder_report report;

    // Right after the computer's choice of chosen, before it is played: the
    // reply its search expects (null: none), kept for one ponder search.
    void expect_reply(const c_interactie& controller, const Move& chosen, const Move* reply);
    // That reply, while the computer's move is the last on the board and the
    // reply is legal there.
    bool expected_now(const c_interactie& controller, Move& reply) const;
    // The computer has just played its move, waits for the opponent and has
    // a reply to ponder on.
    bool due(const c_interactie& controller, bool analysing) const;
    // The ponder search; true when it was hit: the expected move has then
    // been played on the game, and the controller's next turn plays what
    // the search found.
    bool search(c_interactie& controller);

    // While the ponder search runs before its hit.
    bool searching() const { return on_opponent_time; }
    // A move line during the ponder search: true for the move expected, which
    // puts the search on the clock.
    bool take_hit(const c_interactie& controller, const char* move_text);

private:
    c_search_stop& watch;
    Move expected;
    bool expected_known = false;
    Move own_move;  // the computer's move the reply answers
    int own_move_at = 0;
    bool on_opponent_time = false;
    bool was_hit = false;

    // On the opponent's time: no limit, no thinking lines.
    void set_on_opponent_time(bool on);
    // A search that ended before its hit waits for the opponent's move.
    void wait_for_hit();
};
