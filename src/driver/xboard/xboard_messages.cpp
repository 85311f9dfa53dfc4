#include "driver/xboard/xboard_messages.h"

#include "control/player_options.h"
#include "notation/print.h"

namespace {

const char* end_reason(e_game_end end, int result) {
    switch (end) {
        case e_game_end::checkmate:
            return result == result_white_won ? "White mates" : "Black mates";
        case e_game_end::stalemate:
            return "Stalemate";
        case e_game_end::repetition:
            return "Draw by repetition";
        case e_game_end::fifty_moves:
            return "Fifty move rule";
        case e_game_end::insufficient_material:
            return "Insufficient material";
        case e_game_end::none:
            break;
    }
    return "";
}

}  // namespace

// The first protocol gives mate and stalemate without a reason, as it always did.
void c_xboard_messages::game_over(int result, e_game_end reason) {
    out << result_texts[result];
    if (drawn_by_rule(reason) || settings.second_protocol()) out << " {" << end_reason(reason, result) << '}';
    out << std::endl;
}

void c_xboard_messages::move_refused_record_full(const Move& m) {
    out << "Error (record full): " << coordinate_text(m) << std::endl;
}

void c_xboard_messages::computer_stopped_record_full() { out << "telluser record full" << std::endl; }

void c_xboard_messages::book_lost(const std::string& file, e_book_fault fault) {
    out << "telluser " << book_fault_note(file, fault) << std::endl;
}
