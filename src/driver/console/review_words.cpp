#include "driver/console/review_words.h"

#include <cstdio>
#include <memory>
#include <new>
#include <sstream>

#include "notation/print.h"

namespace {

constexpr int nag_inaccuracy = 6;  // ?!
constexpr int nag_mistake = 2;     // ?
constexpr int nag_blunder = 4;     // ??
constexpr int centipawns_per_pawn = 100;
// A variation shows the better move and what follows, not the whole tree.
constexpr int variation_moves = 6;

std::string counted(int count, const char* one, const char* many) {
    return std::to_string(count) + ' ' + (count == 1 ? one : many);
}

std::string move_comment(const c_notatie& game, int index, const s_reviewed_move& r) {
    std::string text = "[%eval " + evaluation_text(r.after) + "]";
    if (evaluation_text(r.after).empty()) text.clear();
    if (r.verdict == e_move_class::none) return text;
    text += std::string(text.empty() ? "" : " ") + class_name(r.verdict) + ". ";
    text += line_text(game, index, &r.better.best, 1) + " was best.";
    return text;
}

s_move_annotation annotation_of(const c_notatie& game, int index, const s_reviewed_move& r) {
    s_move_annotation note;
    note.nag = class_nag(r.verdict);
    note.comment = move_comment(game, index, r);
    if (r.verdict == e_move_class::mistake || r.verdict == e_move_class::blunder) {
        const int length = r.better.line_length < variation_moves ? r.better.line_length : variation_moves;
        note.instead.assign(r.better.line, r.better.line + length);
        note.instead_comment = "[%eval " + evaluation_text(r.before) + "]";
    }
    return note;
}

std::string summary_comment(const s_game_review& review) {
    return "Review by pawnstorm's strong player. " + side_summary_text(review.sides[white], white) + ". " +
           side_summary_text(review.sides[black], black) + ".";
}

std::string end_comment(const c_notatie& game, const s_game_review& review, const s_review_end& end) {
    // A stop says so first: the moves after it were not looked at, whatever follows them.
    if (end.interrupted && static_cast<int>(review.moves.size()) < game.count)
        return "The review was stopped after " + std::to_string(review.moves.size()) + " of " +
               std::to_string(game.count) + " moves.";
    if (end.cut) {
        std::ostringstream text;
        text << "The next move, " << end.cut->refused_move << " (line " << end.cut->line << ", column "
             << end.cut->column << "), is not legal here: the game is reviewed up to it.";
        return text.str();
    }
    return std::string();
}

}  // namespace

std::string evaluation_text(const s_evaluation& e) {
    if (e.final) return e.mate != 0 ? std::string() : "0.00";
    if (e.mate != 0) return "#" + std::to_string(e.mate);
    char text[16];
    const int whole = e.centipawns / centipawns_per_pawn;
    const int part = (e.centipawns < 0 ? -e.centipawns : e.centipawns) % centipawns_per_pawn;
    std::snprintf(text, sizeof text, "%s%d.%02d", e.centipawns < 0 && whole == 0 ? "-" : "", whole, part);
    return text;
}

int class_nag(e_move_class verdict) {
    switch (verdict) {
        case e_move_class::inaccuracy:
            return nag_inaccuracy;
        case e_move_class::mistake:
            return nag_mistake;
        case e_move_class::blunder:
            return nag_blunder;
        default:
            return 0;
    }
}

const char* class_name(e_move_class verdict) {
    constexpr const char* names[move_class_count] = {"Good move", "Inaccuracy", "Mistake", "Blunder"};
    return names[static_cast<int>(verdict)];
}

std::string side_summary_text(const s_side_summary& side, Color c) {
    constexpr const char* side_names[2] = {"White", "Black"};
    std::string text = side_names[c];
    text += ": average loss " + std::to_string(side.average_centipawn_loss) + " centipawns, ";
    text += counted(side.counts[static_cast<int>(e_move_class::inaccuracy)], "inaccuracy", "inaccuracies") + ", ";
    text += counted(side.counts[static_cast<int>(e_move_class::mistake)], "mistake", "mistakes") + ", ";
    text += counted(side.counts[static_cast<int>(e_move_class::blunder)], "blunder", "blunders");
    return text;
}

std::string line_text(const c_notatie& game, int moves_before, const Move* line, int length) {
    std::unique_ptr<c_partij> board(new (std::nothrow) c_partij(game));
    if (!board) return std::string();
    for (int i = 0; i < moves_before; ++i) {
        Move m = game.moves[i];
        board->play_legal(m);
    }
    std::ostringstream text;
    for (int k = 0; k < length; ++k) {
        Move m = line[k];
        if (board->play_legal(m) != e_play_outcome::played) break;
        if (board->legal_moves.count == 0) board->mark_final_move();
        board->get_move(board->cursor - 1, m);
        if (k > 0) text << ' ';
        print_short(text, m, notation_letters);
    }
    return text.str();
}

s_annotated_game annotated_review(const c_notatie& game, int result_code, const s_pgn_tags& tags,
                                  const s_game_review& review, const s_review_end& end) {
    s_annotated_game annotated;
    annotated.record = &game;
    annotated.result_code = result_code;
    annotated.tags = tags;
    annotated.comment = summary_comment(review);
    for (std::size_t i = 0; i < review.moves.size(); ++i)
        annotated.moves.push_back(annotation_of(game, static_cast<int>(i), review.moves[i]));
    annotated.end_comment = end_comment(game, review, end);
    return annotated;
}
