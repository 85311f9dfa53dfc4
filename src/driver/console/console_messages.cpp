#include "driver/console/console_messages.h"

#include <ostream>

#include "control/player_options.h"
#include "notation/print.h"

void c_console_messages::game_over(int result, e_game_end /*reason*/) {
    if (output.console())
        output.out() << "\n  " << label_words[word_result] << ' ' << result_texts[result] << std::flush;
}

void c_console_messages::computer_answered(e_status status, u8 count) {
    if (output.console()) output.out() << "\n(s" << status << " n" << static_cast<int>(count) << ")" << std::flush;
}

void c_console_messages::move_refused_record_full(const Move& /*m*/) {
    if (output.console()) output.out() << "? record full" << std::flush;
}

void c_console_messages::computer_stopped_record_full() {
    if (output.console()) output.out() << "? record full" << std::endl;
}

void c_console_messages::book_lost(const std::string& file, e_book_fault fault) {
    if (output.console()) output.out() << '\n' << book_fault_note(file, fault) << std::flush;
}
