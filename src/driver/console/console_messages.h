// The controller's news in the console's words: the result, the computer's
// status, a full record's refusals and a book lost during the game.
#pragma once

#include "control/interactie.h"
#include "game/output.h"

class c_console_messages : public c_game_listener {
public:
    explicit c_console_messages(const s_output& front_end_output) : output(front_end_output) {}

    void game_over(int result, e_game_end reason) override;
    void computer_answered(e_status status, u8 count) override;
    void move_refused_record_full(const Move& m) override;
    void computer_stopped_record_full() override;
    void book_lost(const std::string& file, e_book_fault fault) override;

private:
    const s_output& output;
};
