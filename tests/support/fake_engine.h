// A player for the controller tests: answers with a fixed status and move and
// writes every call it receives into a shared log.
#pragma once

#include <string>

#include "game/player.h"

class c_fake_engine : public c_engine {
public:
    c_fake_engine(const c_notatie& game, std::string player_name, std::string& call_log,
                  e_status answer_status = status_no_answer, Move answer = {})
        : c_engine(game), name(std::move(player_name)), log(call_log), status(answer_status), reply(answer) {}

    e_status choose_move(Move* replies, u8& count) override {
        log += name + ".choose ";
        if (status == status_no_answer) return status;
        replies[0] = reply;
        count = 1;
        return status;
    }
    bool move_made(const Move& m) override {
        log += name + ".made ";
        return c_engine::move_made(m);
    }
    bool move_taken_back() override {
        log += name + ".back ";
        return c_engine::move_taken_back();
    }

private:
    std::string name;
    std::string& log;
    e_status status;
    Move reply;
};
