// The computer's turn at the controller: the draw it claims, the players it
// asks, the move it plays on its clock, the search on the opponent's time
// and the one search a GUI asks for.
#include <algorithm>

#include "control/interactie.h"

bool c_interactie::claim_draw() {
    if (player_kind[side_to_move()] != e_player_kind::computer || !drawn_by_rule(end)) return false;
    game_result = result_draw;
    if (listener) listener->game_over(game_result, end);
    stop_computer();
    return true;
}

e_status c_interactie::ask_move(Move* replies_out, u8& count) {
    if (player_kind[side_to_move()] == e_player_kind::human) return status_no_answer;
    // A full record ends the computer's play, as a mate does: said once, as
    // both sides are then human and nobody is asked again.
    if (record_full() && player_kind[side_to_move()] == e_player_kind::computer) {
        stop_computer();
        if (listener) listener->computer_stopped_record_full();
        count = 0;
        return status_no_answer;
    }
    const u8 capacity = count;
    e_status status = use_book ? ask_books(replies_out, count) : status_no_answer;
    if (status == status_no_answer && search_player) {
        count = capacity;
        search_player->limits = limits;
        search_player->limits.first_out_of_book = book_move_cursor >= 0 && current.cursor == book_move_cursor + 2;
        status = search_player->choose_move(replies_out, count);
    } else if (playable(status)) {
        book_move_cursor = current.cursor;
    }
    if (status == status_no_answer) count = 0;
    if (status != status_no_answer && listener) listener->computer_answered(status, count);
    return status;
}

// The search on the opponent's time answers for the position its reply
// made; it is asked nothing again.
bool c_interactie::answer_turn(s_turn& turn) {
    Move last;
    const bool foreseen = pondered.held && current.cursor == pondered.cursor &&
                          current.get_move(current.cursor - 1, last) && last.same_move(pondered.reply);
    pondered.held = false;
    if (foreseen) {
        turn.status = pondered.status;
        turn.move = pondered.move;
        turn.reply_known = pondered.next_known;
        turn.reply = pondered.next_reply;
        return true;
    }
    u8 count = reply_capacity;
    turn.status = ask_move(replies, count);
    if (!playable(turn.status) || count == 0) return false;
    turn.move = replies[0];
    turn.reply_known = search_player && search_player->expected_reply(turn.reply);
    return true;
}

s_turn c_interactie::play_turn() {
    s_turn turn;
    turn.side = side_to_move();
    if (claim_draw()) {
        turn.outcome = e_turn::draw_claimed;
        return turn;
    }
    if (player_kind[turn.side] == e_player_kind::human) return turn;
    if (listener) listener->turn_begins();
    const bool offered = answer_turn(turn);
    turn.outcome = e_turn::no_move;
    if ((listener && !listener->turn_answered()) || !offered) return turn;
    // Asking may have ended the computer's play (a full record).
    if (player_kind[turn.side] == e_player_kind::analyse) turn.outcome = e_turn::analysed;
    if (player_kind[turn.side] != e_player_kind::computer) return turn;
    if (listener) listener->computer_moves(turn.move, turn.reply_known ? &turn.reply : nullptr);
    if (play_computer_move(turn.move)) turn.outcome = e_turn::played;
    return turn;
}

bool c_interactie::play_computer_move(const Move& m) {
    // The side to move has played half the moves before the cursor, rounded down.
    const u32 own_moves_made = static_cast<u32>(current.cursor) / 2 + 1;
    if (!play_move(m)) return false;
    clock.after_move(own_moves_made, limits.clock_control());
    return true;
}

e_status c_interactie::ponder(const Move& reply) {
    pondered = s_pondered{};
    if (!search_player || !search_player->move_made(reply)) return status_no_answer;
    u8 count = reply_capacity;
    search_player->limits = limits;
    search_player->limits.pondering = true;
    pondered.status = search_player->choose_move(replies, count);
    pondered.next_known = search_player->expected_reply(pondered.next_reply);
    search_player->move_taken_back();
    pondered.held = playable(pondered.status) && count > 0;
    pondered.cursor = current.cursor + 1;
    pondered.reply = reply;
    pondered.move = replies[0];
    return pondered.status;
}

// The GUI's numbers for one search on the clock; what was learned of the
// GUI's delay outlives them.
void c_interactie::set_search_clock(const s_search_limits& wanted, const s_clock_report& time) {
    const c_gui_delay delay = clock.delay;
    clock = s_clock{};
    clock.delay = delay;
    const long long depth = wanted.depth_for_mate();
    if (time.remaining_ms >= 0) {
        clock.report_remaining_ms(time.remaining_ms);
        clock.base = clock.remaining;
        clock.increment = bounded_clock(time.increment_ms / ms_per_tenth);
        clock.moves_to_go = static_cast<u32>(std::min<long long>(time.moves_to_go, max_clock));
    }
    limits = s_player_limits{};
    limits.move_time_ms = static_cast<i32>(std::min<long long>(wanted.move_time_ms, max_move_time_ms));
    limits.depth = bounded_search_depth(chosen_player, depth);
    limits.nodes = static_cast<u64>(wanted.nodes);
    // A depth or node limit alone is not cut by the default clock.
    const bool timed_search = timed(wanted, time);
    limits.infinite = wanted.infinite || (!timed_search && (depth > 0 || wanted.nodes > 0 || wanted.ponder));
    // On the opponent's time the search runs without limit until the ponder
    // hit, then on the clock given here.
    limits.pondering = wanted.ponder && !limits.infinite;
}

s_search_answer c_interactie::search(const s_search_limits& wanted, const s_clock_report& time, c_search_stop& stop,
                                     c_search_report* report) {
    set_search_clock(wanted, time);
    // Analysis (or the GUI's analysis mode) and searches to a limit want the
    // search's own judgement, not the book's.
    const bool book_wanted = use_book;
    use_book = use_book && !analysis_mode && !wanted.infinite && !unclocked_ponder(wanted, time) &&
               wanted.depth_for_mate() <= 0 && wanted.nodes <= 0;
    c_search_stop* const front_end_stop = search_stop;
    c_search_report* const front_end_report = search_report;
    search_stop = &stop;
    search_report = report;
    set_sides(e_player_kind::computer, e_player_kind::human);
    s_search_answer answer;
    u8 count = reply_capacity;
    answer.status = ask_move(replies, count);
    answer.move_known = playable(answer.status) && count > 0;
    if (answer.move_known) {
        answer.move = replies[0];
        answer.reply_known = search_player && search_player->expected_reply(answer.reply);
    }
    stop_computer();
    search_stop = front_end_stop;
    search_report = front_end_report;
    use_book = book_wanted;
    const e_stop release = stop.wait_for_release();
    // Only a move made on the clock tells of the GUI's delay: a search on the
    // opponent's time that was stopped before its hit was no move of ours.
    if (release != e_stop::abandon && !limits.pondering) clock.after_move(1, limits.clock_control());
    limits.pondering = false;
    return answer;
}
