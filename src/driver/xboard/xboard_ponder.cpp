#include "driver/xboard/xboard_ponder.h"

#include <chrono>
#include <thread>

#include "board/keuze_lijst.h"
#include "notation/parse.h"

namespace {

constexpr auto idle_poll = std::chrono::milliseconds(2);

}  // namespace

void c_ponder_report::root_list(const s_root_list_report& r) {
    if (c_search_report* l = listener()) l->root_list(r);
}
void c_ponder_report::budget(const s_budget_report& r) {
    if (c_search_report* l = listener()) l->budget(r);
}
void c_ponder_report::root_move(const s_root_move_report& r) {
    if (c_search_report* l = listener()) l->root_move(r);
}
void c_ponder_report::all_exact(u8 depth) {
    if (c_search_report* l = listener()) l->all_exact(depth);
}
void c_ponder_report::iteration_done(const s_iteration_report& r) {
    if (c_search_report* l = listener()) l->iteration_done(r);
}
void c_ponder_report::iteration_cut(const s_cut_iteration_report& r) {
    if (c_search_report* l = listener()) l->iteration_cut(r);
}
void c_ponder_report::summary(const s_search_summary& r) {
    if (c_search_report* l = listener()) l->summary(r);
}
void c_ponder_report::reply(const s_reply_report& r) {
    if (c_search_report* l = listener()) l->reply(r);
}

void c_xboard_ponder::expect_reply(const c_interactie& controller, const Move& chosen, const Move* reply) {
    expected_known = reply != nullptr;
    if (reply) expected = *reply;
    own_move = chosen;
    own_move_at = controller.game().cursor;
}

bool c_xboard_ponder::expected_now(const c_interactie& controller, Move& reply) const {
    const c_partij& game = controller.game();
    Move last;
    if (!expected_known || game.cursor != own_move_at + 1 || !game.get_move(own_move_at, last) ||
        !last.same_move(own_move))
        return false;
    const c_keuze_lijst& legal = game.legal_moves;
    for (int i = 0; i < legal.count; ++i)
        if (legal.moves[i].same_move(expected)) {
            reply = legal.moves[i];
            return true;
        }
    return false;
}

// Never in an analysis, in force mode or with the game over.
bool c_xboard_ponder::due(const c_interactie& controller, bool analysing) const {
    const Color side = controller.side_to_move();
    Move reply;
    return enabled && !analysing && controller.has_search_player() && controller.game_end() == e_game_end::none &&
           controller.result() == result_none && controller.side_kind(side) == e_player_kind::human &&
           controller.side_kind(side ^ 1) == e_player_kind::computer && expected_now(controller, reply);
}

void c_xboard_ponder::set_on_opponent_time(bool on) { on_opponent_time = report.muted = on; }

bool c_xboard_ponder::search(c_interactie& controller) {
    was_hit = false;
    set_on_opponent_time(true);
    const e_status status = controller.ponder(expected);
    if (on_opponent_time && status != status_no_answer) wait_for_hit();
    set_on_opponent_time(false);
    expected_known = false;
    // The game plays the expected move now, and the search player follows it.
    if (!was_hit || !controller.play_move(expected)) was_hit = false;
    return was_hit;
}

// Every line but the move expected ends the wait, as it would have ended the search.
void c_xboard_ponder::wait_for_hit() {
    while (on_opponent_time && watch.poll() == e_stop::none) std::this_thread::sleep_for(idle_poll);
}

bool c_xboard_ponder::take_hit(const c_interactie& controller, const char* move_text) {
    ParseBuffer buffer;
    set_parse_text(buffer, move_text);
    Move typed;
    if (!controller.recognise_move(buffer, typed) || !typed.same_move(expected)) return false;
    was_hit = true;
    set_on_opponent_time(false);
    return true;
}
