// The opponent's reply a player expects to its chosen move: what a front end
// ponders on, so it is always a legal move of the position after the choice.
#pragma once

#include "board/keuze_lijst.h"
#include "board/stelling.h"

class c_expected_reply {
public:
    void forget() { known = false; }
    // The first legal move of the position after the chosen move that
    // matches the reply the search has in mind; none when nothing does.
    template <class t_matches>
    void find(c_stelling& after, t_matches matches) {
        known = false;
        c_keuze_lijst legal(&after);
        legal.fill();
        for (int k = 0; k < legal.count; ++k) {
            if (!matches(legal.moves[k])) continue;
            reply = legal.moves[k];
            known = true;
            return;
        }
    }
    bool get(Move& expected) const {
        if (known) expected = reply;
        return known;
    }

private:
    Move reply;
    bool known = false;
};
