// Thinking on the opponent's time under xboard ("hard" turns it on, "easy"
// off). After its move the computer plays the reply it expects on its search
// player's own copy of the game and searches the position after it, on the
// opponent's time. The expected move coming in (a hit) makes that search the
// computer's next move, on the clock from then on; any other line drops it
// unseen (a miss): nothing it found is ever sent, and the line is read as
// usual.
#pragma once

#include "control/interactie.h"
#include "search/search_report.h"

// The search's report to the GUI, held back while the search is on the
// opponent's time: a miss must leave no thinking line.
class c_ponder_report final : public c_search_report {
public:
    c_search_report* shown = nullptr;  // the front end's own listener
    bool muted = false;

    void root_list(const s_root_list_report& r) override {
        tell([&](c_search_report& l) { l.root_list(r); });
    }
    void budget(const s_budget_report& r) override {
        tell([&](c_search_report& l) { l.budget(r); });
    }
    void root_move(const s_root_move_report& r) override {
        tell([&](c_search_report& l) { l.root_move(r); });
    }
    void all_exact(u8 depth) override {
        tell([&](c_search_report& l) { l.all_exact(depth); });
    }
    void iteration_done(const s_iteration_report& r) override {
        tell([&](c_search_report& l) { l.iteration_done(r); });
    }
    void iteration_cut(const s_cut_iteration_report& r) override {
        tell([&](c_search_report& l) { l.iteration_cut(r); });
    }
    void summary(const s_search_summary& r) override {
        tell([&](c_search_report& l) { l.summary(r); });
    }
    void reply(const s_reply_report& r) override {
        tell([&](c_search_report& l) { l.reply(r); });
    }

private:
    template <typename t_event>
    void tell(t_event event) {
        if (!muted && shown) event(*shown);
    }
};

class c_xboard_ponder {
public:
    bool enabled = false;  // "hard"; "easy" turns it off
    c_ponder_report report;

    // Right after the computer's choice of chosen, before it is played: the
    // reply its search expects, kept for one ponder search.
    void expect_reply(const c_interactie& controller, const Move& chosen);
    // The computer has just played that move, waits for the opponent and has
    // a reply to ponder on.
    bool due(const c_interactie& controller, bool analysing) const;
    // The ponder search; its status and replies when it was hit (hit() then
    // holds and the expected move has been played on the game), else status_no_answer.
    e_status search(c_interactie& controller, Move* replies, u8& count);
    bool hit() const { return was_hit; }

    // While the ponder search runs before its hit.
    bool searching() const { return on_opponent_time; }
    // A move line during the ponder search: true for the move expected, which
    // puts the search on the clock.
    bool take_hit(c_interactie& controller, const char* move_text);

private:
    Move expected;
    bool expected_known = false;
    Move own_move;  // the computer's move the reply answers
    int own_move_at = 0;
    bool on_opponent_time = false;
    bool was_hit = false;

    // A search that ended before its hit waits for the opponent's move.
    void wait_for_hit(c_interactie& controller);
};
