// The controller's news in xboard's words: the result line with its reason
// and a full record's refusals.
#pragma once

#include <ostream>

#include "control/interactie.h"
#include "driver/xboard/xboard_settings.h"

class c_xboard_messages : public c_game_listener {
public:
    c_xboard_messages(std::ostream& replies, const s_xboard_settings& front_end_settings)
        : out(replies), settings(front_end_settings) {}

    void game_over(int result, e_game_end reason) override;
    void move_refused_record_full(const Move& m) override;
    void computer_stopped_record_full() override;
    void book_lost(const std::string& file, e_book_fault fault) override;

private:
    std::ostream& out;
    const s_xboard_settings& settings;
};
