// The console's help from the strong player at full strength: "hint", its
// move for the side to move, and "review", the game in memory gone over.
#include <iostream>
#include <sstream>

#include "driver/console/console_loop.h"
#include "driver/console/review_graph.h"
#include "driver/console/review_words.h"
#include "driver/shared/platform.h"
#include "files/file_replace.h"

namespace {

// A hint is worth a second's thought; a review half a second a position, as
// the command line's review.
constexpr int hint_time_ms = 1000;
constexpr int review_time_ms = 500;

}  // namespace

c_position_analyst* c_console_loop::full_strength_analyst() {
    if (!analyst) {
        s_analysis_budget budget;
        budget.threads = processor_cores();
        analyst = std::make_unique<c_position_analyst>(budget);
    }
    return analyst->ready() ? analyst.get() : nullptr;
}

// The game up to the position on the board; the moves taken back are not
// the game's any more.
void c_console_loop::give_hint() {
    if (!output.console()) return;
    const c_partij& game = controller.game();
    if (game.legal_moves.count == 0 || controller.game_end() != e_game_end::none) {
        std::cout << "hint: the game is over, there is nothing to suggest" << std::endl;
        return;
    }
    c_position_analyst* strong = full_strength_analyst();
    if (!strong) return;
    const s_level_setting& level = controller.player_choice().level;
    if (level.limited) std::cout << "hint at full strength, not at level " << level.elo << std::endl;
    c_notatie position_now(game);
    position_now.count = game.cursor;
    strong->set_move_time_ms(hint_time_ms);
    if (person) person->begin_turn();
    const s_analysis hint = strong->analyse(position_now, person);
    if (person) person->end_turn();
    if (!hint.searched) {
        std::cout << "hint: stopped" << std::endl;
        return;
    }
    std::cout << "hint: " << line_text(position_now, position_now.count, &hint.best, 1);
    if (hint.line_length > 1)
        std::cout << ", line " << line_text(position_now, position_now.count, hint.line, hint.line_length);
    if (!hint.forced) std::cout << ", eval " << evaluation_text(hint.evaluation);
    std::cout << std::endl;
}

// The whole game in memory, the moves taken back included: its annotated
// moves, each side's summary and the text graph; a file name also gets the
// reviewed PGN.
void c_console_loop::review_game_in_memory(const char* file_name) {
    if (!output.console()) return;
    const c_partij& game = controller.game();
    if (game.count == 0) {
        std::cout << "review: no moves to review" << std::endl;
        return;
    }
    c_position_analyst* strong = full_strength_analyst();
    if (!strong) return;
    strong->set_move_time_ms(review_time_ms);
    std::cout << "reviewing " << review_positions(game) << " positions" << std::endl;
    if (person) person->begin_turn();
    const s_game_review review = review_game(*strong, game, person, nullptr);
    if (person) person->end_turn();
    const std::string date = today_as_pgn_date();
    s_review_end end;
    end.interrupted = !review.complete;
    s_annotated_game annotated = annotated_review(game, controller.result(), game_pgn_tags(date), review, end);
    std::ostringstream pgn;
    write_annotated_pgn(pgn, annotated);
    const std::string text = pgn.str();
    // At the console the summary stands under the moves, with the graph.
    annotated.comment.clear();
    std::ostringstream moves;
    write_annotated_pgn(moves, annotated);
    std::cout << moves.str().substr(moves.str().find("\n\n") + 2);
    std::cout << side_summary_text(review.sides[white], white) << '\n'
              << side_summary_text(review.sides[black], black) << '\n';
    write_text_graph(std::cout, review);
    if (*file_name && replace_file(file_name, std::cout, [&](std::ostream& f) { f << text; }))
        std::cout << label_words[word_game] << " > " << file_name << std::endl;
}
