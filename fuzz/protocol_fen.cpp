// FEN as xboard's "setboard" and UCI's "position fen" read it: six fields or
// the first four, castling rights, the en-passant square, the side to move
// and the half-move clock, then the check that the position could arise.
// Both front ends take or refuse the same texts. A text taken becomes the
// game's position, the one a plain FEN reader gives, and each of its legal
// moves plays and is taken back through the game controller; a text refused
// leaves the game as it was.
#include <sstream>
#include <string>
#include <vector>

#include "board/fen.h"
#include "driver/uci/uci_front_end.h"
#include "driver/xboard/xboard_front_end.h"
#include "fuzz/fuzz_support.h"

namespace {

// "setboard " and the FEN fit in a protocol line.
constexpr std::size_t longest_fen = 200;

bool same_state(const c_basis_stelling& a, const c_basis_stelling& b) {
    for (int sq = 0; sq < 64; ++sq)
        if (a.board[sq] != b.board[sq]) return false;
    return a.moved == b.moved && a.en_passant == b.en_passant && a.side == b.side;
}

// A FEN both front ends see whole: "position" ends it at the word "moves",
// and a protocol line at a zero byte or a line end.
bool read_alike(const std::string& fen) {
    return fen.size() <= longest_fen && fen.find_first_of(std::string("\n\r\0", 3)) == std::string::npos &&
           fen.find("moves") == std::string::npos;
}

// "setboard FEN" in xboard's second protocol, on the front end given the
// line, which replies to said; false when refused.
bool set_board(c_xboard_front_end& front_end, std::istringstream& lines, const std::ostringstream& said,
               const std::string& fen) {
    lines.str("protover 2\nsetboard " + fen + "\n");
    front_end.run();
    return said.str().find("tellusererror") == std::string::npos;
}

// Each legal move plays and is taken back, leaving the position and the end of the game as they were.
void play_and_take_back_each(c_interactie& controller) {
    const c_basis_stelling before = controller.game().position;
    const e_game_end end = controller.game_end();
    const c_keuze_lijst& legal = controller.game().legal_moves;
    const std::vector<Move> moves(legal.moves, legal.moves + legal.count);
    for (const Move& m : moves) {
        if (!controller.play_move(m)) continue;
        require(controller.take_back(), "a move played is taken back");
        require(same_state(controller.game().position, before), "taking back restores the position");
        require(controller.game_end() == end, "taking back restores the end of the game");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string fen = input_text(data, size);
    if (!read_alike(fen)) return 0;
    std::istringstream xboard_lines;
    c_stream_source xboard_source(xboard_lines);
    c_input_lines xboard_input(xboard_source, max_protocol_line_length);
    std::ostringstream xboard_said;
    c_xboard_front_end xboard_front_end(xboard_input, xboard_said);
    c_interactie& xboard = xboard_front_end.game_controller();
    const bool xboard_took = set_board(xboard_front_end, xboard_lines, xboard_said, fen);

    std::istringstream no_lines;
    c_stream_source source(no_lines);
    c_input_lines input(source);  // never read: the line is handed over whole
    std::ostringstream uci_said;
    const data_folders no_data_files;
    c_uci_front_end uci(input, uci_said, no_data_files);
    require(uci.carry_out("position fen " + fen), "position does not quit");
    const bool uci_took = uci_said.str().empty();
    require(xboard_took == uci_took, "setboard and position fen take the same texts");

    const c_partij start;
    if (!xboard_took) {
        require(same_state(xboard.game().position, start.position), "a refused setboard leaves the game");
        require(same_state(uci.game_controller().game().position, start.position),
                "a refused position leaves the game");
        return 0;
    }
    c_basis_stelling state;
    std::string error;
    int half_moves = 0;
    require(read_fen(fen, state, error, half_moves), "a FEN taken reads");
    require(same_state(xboard.game().position, state), "setboard sets the position read");
    require(same_state(uci.game_controller().game().position, state), "position sets the position read");
    require(xboard.game_end() == uci.game_controller().game_end(), "both front ends see the same end of the game");
    play_and_take_back_each(xboard);
    return 0;
}
