#include "driver/xboard_ponder.h"

#include <chrono>
#include <thread>

#include "board/keuze_lijst.h"
#include "notation/parse.h"

namespace {

constexpr auto idle_poll = std::chrono::milliseconds(2);

bool same_move(const Move& a, const Move& b) {
    return a.from == b.from && a.to == b.to && (!a.is_promotion() || a.promotion_index() == b.promotion_index());
}

}  // namespace

void c_xboard_ponder::expect_reply(const c_interactie& controller, const Move& chosen) {
    expected_known = controller.expected_reply(expected);
    own_move = chosen;
    own_move_at = controller.game().cursor;
}

// Never at the console, in an analysis, in force mode or with the game over;
// and only while the computer's move is the last on the board.
bool c_xboard_ponder::due(const c_interactie& controller, bool analysing) const {
    const Color side = controller.side_to_move();
    if (!enabled || !expected_known || analysing || !controller.front_end_output().protocol() ||
        !controller.has_search_player() || controller.game_end() != e_game_end::none ||
        controller.result() != result_none || controller.side_kind(side) != kind_human ||
        controller.side_kind(side ^ 1) != kind_computer)
        return false;
    const c_partij& game = controller.game();
    Move last;
    if (game.cursor != own_move_at + 1 || !game.get_move(own_move_at, last) || !same_move(last, own_move)) return false;
    const c_keuze_lijst& legal = game.legal_moves;
    for (int i = 0; i < legal.count; ++i)
        if (same_move(legal.moves[i], expected)) return true;
    return false;
}

e_status c_xboard_ponder::search(c_interactie& controller, Move* replies, u8& count) {
    expected_known = was_hit = false;
    c_engine* player = controller.search_engine_to_ponder();
    if (!player->move_made(expected)) return status_no_answer;
    controller.computer_clock().pondering = on_opponent_time = report.muted = true;
    e_status status = player->choose_move(replies, count);
    if (on_opponent_time && status != status_no_answer) wait_for_hit(controller);
    controller.computer_clock().pondering = on_opponent_time = report.muted = false;
    // The reply the search expects to its own move, for the next ponder search.
    Move next;
    const bool next_known = was_hit && player->expected_reply(next);
    player->move_taken_back();
    // The game plays the expected move now, and the search player follows it again.
    if (!was_hit || !controller.play_move(expected)) {
        was_hit = false;
        count = 0;
        return status_no_answer;
    }
    expected = next;
    expected_known = next_known;
    if (count > 0) {
        own_move = replies[0];
        own_move_at = controller.game().cursor;
    }
    return status;
}

// Every line but the move expected ends the wait, as it would have ended the search.
void c_xboard_ponder::wait_for_hit(c_interactie& controller) {
    if (!controller.search_watch()) return;
    while (on_opponent_time && controller.search_watch()->poll() == e_stop::none)
        std::this_thread::sleep_for(idle_poll);
}

bool c_xboard_ponder::take_hit(c_interactie& controller, const char* move_text) {
    ParseBuffer buffer;
    set_parse_text(buffer, move_text);
    Move typed;
    if (!controller.recognise_move(buffer, typed) || !same_move(typed, expected)) return false;
    was_hit = true;
    controller.computer_clock().pondering = on_opponent_time = report.muted = false;
    return true;
}
