// The books at the controller: the Polyglot book chosen by name, which
// answers first, and our own.
#include "control/interactie.h"

e_book_fault c_interactie::choose_book(const s_book_choice& choice) {
    const bool same_file = choice.file == chosen_book.file && polyglot.open_now();
    chosen_book = choice;
    book_loss_told = false;
    if (choice.file.empty()) {
        polyglot.close();
        return e_book_fault::none;
    }
    return same_file ? e_book_fault::none : polyglot.open(choice.file);
}

// answered: the Polyglot book could be read, whether or not it had a move.
e_status c_interactie::ask_polyglot(Move* replies_out, u8& count, bool& answered) {
    s_book_candidates found;
    const e_book_fault fault = polyglot_candidates(polyglot, current, found);
    answered = fault == e_book_fault::none;
    if (!answered) {
        if (!book_loss_told && listener) listener->book_lost(polyglot.file(), fault);
        book_loss_told = true;
        return status_no_answer;
    }
    book_loss_told = false;
    const bool best = chosen_book.best_move;
    const u64 total = found.total();
    const int chosen = pick_polyglot_candidate(found, best, best || total == 0 ? 0 : polyglot_draw(total));
    if (chosen < 0 || count == 0) return status_no_answer;
    show_polyglot_candidates(output.console_or_silent(), found);
    replies_out[0] = found.candidate[chosen].move;
    count = 1;
    return status_settled;
}

e_status c_interactie::ask_books(Move* replies_out, u8& count) {
    if (polyglot.open_now()) {
        bool answered = false;
        const e_status status = ask_polyglot(replies_out, count, answered);
        // Our own book stands in only for a book that cannot be read.
        if (answered) return status;
    }
    return book_player ? book_player->choose_move(replies_out, count) : status_no_answer;
}
