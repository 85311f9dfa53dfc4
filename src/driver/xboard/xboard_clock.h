// xboard's clock words, each read from the text after its word. A word that
// cannot be read leaves the clock as it was and returns false.
#pragma once

#include "control/player_choice.h"
#include "game/clock.h"
#include "game/search_limits.h"

// "level MPS BASE INC": MPS moves in BASE (minutes, or minutes:seconds), then
// BASE again; MPS 0 plays the whole game in BASE. INC is in seconds and may
// have a fraction ("0.1", which xboard sends for a tenth of a second).
bool set_xboard_level(s_clock& clock, s_player_limits& limits, const char* numbers);
// "st N": N seconds for each move, never more.
bool set_xboard_move_time(s_player_limits& limits, const char* numbers);
// "sd N": no iteration deeper than N, as deep as the chosen player may go.
bool set_xboard_depth(s_player_limits& limits, const s_player_choice& choice, const char* numbers);
// "time N": the computer's time left, in hundredths of a second.
bool set_xboard_remaining_time(s_clock& clock, const char* numbers);
