#include "files/random_game.h"

#include "notation/print.h"

namespace {

bool only_kings_left(const c_stelling& position) {
    return position.occupied.popcount() == 2;
}

}  // namespace

int play_random_game(c_notatie& record, c_random_moves& random, int max_plies) {
    record.reset_to_start();
    c_stelling position{begin_stelling};
    c_keuze_lijst list(&position);
    for (int ply = 0; ply < max_plies && ply < c_notatie::max_moves; ++ply) {
        if (only_kings_left(position)) return result_draw;
        list.fill();
        if (list.count == 0) {
            if (record.count > 0) record.moves[record.count - 1].flags |= flag_no_reply;
            if (!position.side_in_check()) return result_draw;
            return position.side == white ? result_black_won : result_white_won;
        }
        Move m = list.moves[random.next() % list.count];
        mark_disambiguation(list.moves, list.count, m);
        position.make_move(m);
        record.put_move(record.count, m);
    }
    return result_none;
}
