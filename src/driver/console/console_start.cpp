// Start-up of the console program: the data files, then the loop, with what
// a person at a terminal is given.
#include <cstdlib>
#include <iostream>
#include <optional>

#include "driver/console/command_reader.h"
#include "driver/console/console_interrupt.h"
#include "driver/console/console_loop.h"
#include "driver/console/line_editor.h"
#include "driver/console/move_completion.h"
#include "driver/console/unicode_board.h"
#include "driver/shared/platform.h"
#include "endgame/endgame.h"

namespace {

// Where a person sits at a terminal, the lines are edited (when the output is
// the same terminal: the editor writes there too), Ctrl-C ends a search, and
// the board may be drawn with the symbols. Anywhere else the lines are read
// as they come and the editing library is never called.
void run_loop(const s_player_choice& choice, bool unicode_board) {
    const bool person = standard_input_is_terminal();
    const bool screen = standard_output_is_terminal();
    c_descriptor_source standard_input(0);
    std::optional<c_line_editor> editor;
    if (person && screen && c_line_editor::available()) editor.emplace(console_prompt);
    std::optional<c_console_interrupt> interrupt;
    c_input_lines input(editor ? static_cast<c_byte_source&>(*editor) : standard_input, max_line_length);
    c_console_loop loop(input);
    loop.game_controller().choose_player(choice);
    const c_partij& game = loop.game_controller().game();
    if (editor)
        editor->complete_with([&game](std::string_view typed) {
            return console_completions(game.legal_moves.moves, game.legal_moves.count, typed);
        });
    if (person) loop.listen_to_person(interrupt.emplace());
    loop.terminal_input = person;
    loop.terminal_output = screen;
    loop.unicode_board = unicode_board;
    loop.colour = colour_allowed(std::getenv("NO_COLOR"), std::getenv("TERM"));
    loop.run();
}

}  // namespace

int run_console(const data_folders& data, const s_player_choice& choice, bool unicode_board) {
    load_data_files(data, std::cout);
    // Old text consoles were switched to 43 or 50 lines here; a terminal keeps the size its user gave it.
    run_loop(choice, unicode_board);
    free_endgame_tables();
    return std::cout ? 0 : 1;
}
