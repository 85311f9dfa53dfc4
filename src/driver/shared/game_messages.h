// The controller's news in words: the result line with its reason, the
// computer's status at the console, and a full record's refusals, for the
// console or for an xboard GUI.
#pragma once

#include "control/interactie.h"
#include "game/output.h"

class c_game_messages final : public c_game_listener {
public:
    explicit c_game_messages(const s_output& front_end_output) : output(front_end_output) {}

    void game_over(int result, e_game_end reason) override;
    void computer_answered(e_status status, u8 count) override;
    void move_refused_record_full(const Move& m) override;
    void computer_stopped_record_full() override;

private:
    const s_output& output;
};
