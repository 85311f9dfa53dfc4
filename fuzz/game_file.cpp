// Game files: whatever the reader accepts, written again (in our layout and as
// PGN), reads back as the same game.
#include "files/game_file.h"

#include <sstream>

#include "files/file_text.h"
#include "fuzz/fuzz_support.h"

namespace {

// The same start and the same moves with the same printed marks. FEN keeps
// only the moved bits that matter (a king without a rook to castle with may
// come back as moved), so the words' first-move flags are not compared.
bool same_game(const c_notatie& a, const c_notatie& b) {
    for (int sq = 0; sq < 64; ++sq)
        if (a.board[sq] != b.board[sq]) return false;
    if (a.side != b.side || a.en_passant != b.en_passant || a.count != b.count) return false;
    constexpr u8 printed_flags = flag_check | flag_no_reply | flag_show_file | flag_show_rank;
    for (int i = 0; i < a.count; ++i) {
        const Move &x = a.moves[i], &y = b.moves[i];
        if (x.from != y.from || x.to != y.to || x.kind != y.kind ||
            (x.flags & printed_flags) != (y.flags & printed_flags))
            return false;
    }
    return true;
}

void require_reads_back(const std::string& text, const c_notatie& game, int result) {
    c_text_input input(text.data(), text.size());
    c_notatie again;
    int result_again = -1;
    std::ostringstream messages;
    require(read_game_input(input, "again", again, result_again, false, nullptr, messages) == game_file_read,
            "a written game reads");
    require(same_game(game, again), "a written game reads back as itself");
    require(result_again == result, "a written result reads back");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    c_text_input input(reinterpret_cast<const char*>(data), size);
    c_notatie game;
    int result = -1;
    s_game_file_counts counts;
    std::ostringstream messages;
    const bool verbose = size > 0 && (data[0] & 1);
    if (read_game_input(input, "fuzz", game, result, verbose, &counts, messages) != game_file_read) return 0;
    require(game.count <= c_notatie::max_moves && result >= 0 && result <= 3, "a delivered game");
    std::ostringstream ours, pgn;
    write_game_text(ours, game, result);
    require_reads_back(ours.str(), game, result);
    write_pgn_text(pgn, game, result, s_pgn_tags{});
    require_reads_back(pgn.str(), game, result);
    return 0;
}
