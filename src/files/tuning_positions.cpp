#include "files/tuning_positions.h"

#include "board/fen.h"

void c_tuning_game::position_played(const c_stelling& pos, const Move& played, int ply, bool mate_seen) {
    if (ply < tuning_skipped_plies || mate_seen) return;
    if (played.is_capture() || played.is_promotion() || pos.side_in_check()) return;
    fens.push_back(fen_text(pos));
}

std::string c_tuning_game::lines(double white_score) const {
    const char* result = white_score > 0.75 ? "1.0" : white_score < 0.25 ? "0.0" : "0.5";
    std::string text;
    for (const std::string& fen : fens) {
        text += fen;
        text += ';';
        text += result;
        text += '\n';
    }
    return text;
}
