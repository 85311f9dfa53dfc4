#include "driver/shared/input_interrupt.h"

e_stop c_input_interrupt::poll() {
    if (!out) return e_stop::abandon;
    input.read_ready();
    if (judged < input.first()) judged = input.first();
    while (judged < input.end()) {
        switch (during_search(input.line_at(judged))) {
            case e_line_during_search::wait:
                ++judged;
                break;
            case e_line_during_search::answered:
                // Its place goes to the next line: the queue never fills with answered lines.
                input.remove(judged);
                input.read_ready();
                break;
            case e_line_during_search::move_now:
                input.remove(judged);
                return e_stop::move_now;
            case e_line_during_search::ponder_hit:
                input.remove(judged);
                return e_stop::ponder_hit;
            case e_line_during_search::abandon:
                // Judged again if asked again: it stays until the front end reads it.
                return e_stop::abandon;
            case e_line_during_search::later:
                return e_stop::none;
            case e_line_during_search::later_after_move:
                return e_stop::move_now;
        }
    }
    // Every line has been judged and no more will come: nobody is left to want the answer.
    return input.ended() ? e_stop::abandon : e_stop::none;
}
