#include "driver/input_interrupt.h"

e_stop c_input_interrupt::poll() {
    input.read_ready();
    if (judged < input.first()) judged = input.first();
    for (; judged < input.end(); ++judged) {
        if (input.dropped(judged)) continue;
        switch (during_search(input.line_at(judged))) {
            case e_line_during_search::wait:
                break;
            case e_line_during_search::answered:
                input.drop(judged);
                break;
            case e_line_during_search::move_now:
                input.drop(judged++);
                return e_stop::move_now;
            case e_line_during_search::abandon:
                // Judged again if asked again: it stays until the front end reads it.
                return e_stop::abandon;
        }
    }
    return e_stop::none;
}
