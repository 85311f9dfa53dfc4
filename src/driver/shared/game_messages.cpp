#include "driver/shared/game_messages.h"

#include <ostream>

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
void c_game_messages::game_over(int result, e_game_end reason) {
    if (output.protocol()) {
        output.out() << result_texts[result];
        if (drawn_by_rule(reason) || output.protocol_version >= 2)
            output.out() << " {" << end_reason(reason, result) << '}';
        output.out() << std::endl;
    } else if (output.console()) {
        output.out() << "\n  " << label_words[word_result] << ' ' << result_texts[result] << std::flush;
    }
}

void c_game_messages::computer_answered(e_status status, u8 count) {
    if (output.console()) output.out() << "\n(s" << status << " n" << static_cast<int>(count) << ")" << std::flush;
}

void c_game_messages::move_refused_record_full(const Move& m) {
    if (output.protocol())
        output.out() << "Error (record full): " << coordinate_text(m) << std::endl;
    else if (output.console())
        output.out() << "? record full" << std::flush;
}

void c_game_messages::computer_stopped_record_full() {
    if (output.protocol())
        output.out() << "telluser record full" << std::endl;
    else if (output.console())
        output.out() << "? record full" << std::endl;
}
