// Position files: a position the reader accepts and the sanity check passes
// gets its legal moves, and its FEN reads back as the same position.
#include "files/position_file.h"

#include <sstream>

#include "board/fen.h"
#include "files/file_text.h"
#include "fuzz/fuzz_support.h"
#include "game/game_record.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    c_text_input input(reinterpret_cast<const char*>(data), size);
    c_opzet_stelling state;
    std::ostringstream messages;
    if (read_position_input(input, "fuzz", state, messages) != 0) return 0;
    c_stelling checking;
    checking = state;
    if (checking.check_sanity() != 0) return 0;
    c_partij game(state);
    c_opzet_stelling again;
    std::string error;
    require(read_fen(fen_text(state), again, error), "the FEN of a sane position reads");
    require(fen_text(again) == fen_text(state), "the FEN reads back as written");
    for (int i = 0; i < game.legal_moves.count; ++i) {
        Move m = game.legal_moves.moves[i];
        require(game.play_legal(m) == e_play_outcome::played, "a legal move plays");
        require(game.undo(), "and is taken back");
    }
    return 0;
}
