// Move text: parse_move and match_move (through the game's find_move) in a few
// positions, and the placement parser of position files. A move found must be
// one the game plays.
#include "board/fen.h"
#include "fuzz/fuzz_support.h"
#include "game/game_record.h"

namespace {

const char* const fens[] = {
    "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1",
    "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1",
    "n1n5/PPPk4/8/8/8/8/4Kppp/5N1N b - - 0 1",
    "4k3/8/8/2pP4/8/8/8/1N2KN2 w - c6 0 1",
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text = input_text(data, size);
    ParseBuffer placement;
    set_parse_text(placement, text.c_str());
    u8 type = 0;
    Square square = 0;
    if (parse_placement(placement, type, square) == 0) require(square < 64 && type >= 1 && type <= 6, "placement");
    for (const char* fen : fens) {
        c_opzet_stelling state;
        std::string error;
        require(read_fen(fen, state, error), "a fixed FEN");
        c_partij game(state);
        ParseBuffer buffer;
        set_parse_text(buffer, text.c_str());
        Move m;
        if (game.find_move(buffer, m) == e_move_lookup::found)
            require(game.play_legal(m) == e_play_outcome::played, "a found move is played");
    }
    return 0;
}
