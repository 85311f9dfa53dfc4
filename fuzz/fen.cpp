// FEN: a position read writes as FEN that reads back the same; a sane one
// gets its legal moves, each of which plays and is taken back exactly.
#include "board/fen.h"

#include "fuzz/fuzz_support.h"
#include "game/game_record.h"

namespace {

bool same_state(const c_basis_stelling& a, const c_basis_stelling& b) {
    for (int sq = 0; sq < 64; ++sq)
        if (a.board[sq] != b.board[sq]) return false;
    return a.moved == b.moved && a.en_passant == b.en_passant && a.side == b.side;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    c_opzet_stelling state;
    std::string error;
    if (!read_fen(input_text(data, size), state, error)) return 0;
    const std::string written = fen_text(state);
    c_opzet_stelling again;
    require(read_fen(written, again, error), "a written FEN reads");
    require(fen_text(again) == written, "a written FEN reads back as written");
    c_stelling checking;
    checking = state;
    if (checking.check_sanity() != 0) return 0;
    c_partij game(state);
    for (int i = 0; i < game.legal_moves.count; ++i) {
        Move m = game.legal_moves.moves[i];
        require(game.play_legal(m) == e_play_outcome::played, "a legal move plays");
        require(game.undo(), "and is taken back");
        require(same_state(game.position, state), "taking back restores the position");
    }
    return 0;
}
