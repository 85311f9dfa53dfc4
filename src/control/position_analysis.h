// What the strong player at full strength makes of one position of a game:
// the move it would play, the line it expects and the evaluation, from
// White's point of view. Game reviews and the console's hint ask it; it
// changes no game and writes nothing.
#pragma once

#include <memory>

#include "game/game_record.h"
#include "search/search_stop.h"

// An evaluation seen from White's side, as PGN's "[%eval]" gives it.
struct s_evaluation {
    int centipawns = 0;  // for a position without a mate
    int mate = 0;        // moves to mate: above 0 White mates, below 0 Black does; 0 none
    // The game is over on the board: mated (mate then says who won) or drawn.
    bool final = false;

    bool operator==(const s_evaluation&) const = default;
};

// The evaluation of a position whose side to move is mated (a final one).
s_evaluation mated_evaluation(Color mated_side);
// The same evaluation one move earlier, in a position where mover was to
// move and had only the move that led here: a mate comes a move later
// when the mating side made that move.
s_evaluation evaluation_before(const s_evaluation& after, Color mover);

constexpr int analysis_line_length = 8;  // a short line: what follows the move, not the whole tree

struct s_analysis {
    bool searched = false;  // false: no legal move, or the search was stopped before any answer
    bool forced = false;    // the only legal move: nothing was searched and the evaluation is not known
    Move best;
    Move line[analysis_line_length];  // the best move first
    int line_length = 0;
    s_evaluation evaluation;
    int depth = 0;  // of the last completed iteration
};

// How much search a position gets: a time (or a depth, which gives the same
// answer on every run with one thread) and the player's sizes.
struct s_analysis_budget {
    int threads = 1;
    int move_time_ms = 500;
    int depth = 0;  // above 0: this depth and no time limit
    int hash_mib = 64;
};

// Every core of the processor, as a review and a hint use by default.
int processor_cores();

class c_strong_engine;

class c_position_analyst {
public:
    explicit c_position_analyst(const s_analysis_budget& wanted);
    ~c_position_analyst();
    c_position_analyst(const c_position_analyst&) = delete;
    c_position_analyst& operator=(const c_position_analyst&) = delete;

    // False when the player's memory could not be had.
    bool ready() const { return engine != nullptr; }
    const s_analysis_budget& budget() const { return chosen; }
    // The time of each analysis from now on (without a depth of its own).
    void set_move_time_ms(int ms) { chosen.move_time_ms = ms; }

    // The position after the record's moves (its earlier positions count for
    // repetitions). stop: the front end's watch (Ctrl-C), or null; a stop
    // that abandons the search gives an answer that was not searched.
    s_analysis analyse(const c_notatie& game, c_search_stop* stop);
    // Whether the last analysis ended because the front end asked.
    bool stopped_by_front_end() const { return abandoned; }

private:
    s_analysis_budget chosen;
    std::unique_ptr<c_strong_engine> engine;
    bool abandoned = false;
};
