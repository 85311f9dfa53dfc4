// The UCI front end: a front end beside the console loop and the xboard
// front end, over the same game controller. It keeps the position the
// GUI last set, searches it on "go", reports each iteration as an "info" line
// and answers "bestmove". Bad input is answered with "info string" and never
// changes the position or ends the program.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "control/interactie.h"
#include "control/player_options.h"
#include "driver/shared/data_files.h"
#include "driver/shared/input_interrupt.h"
#include "driver/shared/input_lines.h"
#include "driver/uci/uci_info.h"

// A "position" line with the longest game chess allows fits many times over;
// a longer line is refused whole, never read in part.
constexpr int uci_line_length = 16 << 20;

class c_uci_front_end final {
public:
    // Lines come from input, replies go to out; the data folders are where
    // the endgame tables are found again when they are switched back on.
    c_uci_front_end(c_input_lines& input, std::ostream& out, const data_folders& data);

    // Until "quit" or the end of the input.
    void run();

    // One line of the protocol; false once it asks to quit.
    bool carry_out(const std::string& line);

    const c_interactie& game_controller() const { return controller; }
    const s_clock& computer_clock() { return controller.computer_clock(); }
    const s_player_limits& search_limits() { return controller.search_limits(); }
    // The search player before the GUI's options change it, offered as the default.
    void choose_player(const s_player_choice& choice) {
        controller.choose_player(choice);
        start_options.choice = options.choice = controller.player_choice();
    }

private:
    // The watch on the input during one search: "stop" ends it with its
    // move, "isready" is answered at once, "quit" and the end of the input
    // end it without a move, whatever came before them; "ponderhit" puts a
    // search on the opponent's time on the clock. Any other command is for
    // after the search; a "go" is for the next search, with every line
    // behind it.
    class c_interrupt final : public c_input_interrupt {
    public:
        c_interrupt(c_input_lines& input_lines, std::ostream& replies, s_player_limits& search_limits, bool without_end,
                    bool without_clock_ponder, std::string& next_command)
            : c_input_interrupt(input_lines, replies),
              input(input_lines),
              out(replies),
              limits(search_limits),
              infinite(without_end),
              unclocked_ponder(without_clock_ponder),
              pending(next_command) {}
        bool stop_seen = false;
        bool quit_seen = false;

        // After "go infinite" the move waits for "stop", after a search on
        // the opponent's time that ended before its hit also for
        // "ponderhit"; meanwhile only "isready" is answered, and any other
        // command stands for the missing "stop" and is carried out after the
        // move. Abandon when "quit" came first.
        e_stop wait_for_release() override;

    protected:
        e_line_during_search during_search(const char* line) override;

    private:
        c_input_lines& input;
        std::ostream& out;
        s_player_limits& limits;  // pondering until "ponderhit"
        bool infinite;            // the search runs until "stop"
        bool unclocked_ponder;    // "go ponder" without a clock: "ponderhit" ends it with its move
        std::string& pending;     // the front end's next command
    };

    // The controller's news a GUI hears between its own replies: a book
    // lost during the game, as "info string".
    class c_news final : public c_game_listener {
    public:
        explicit c_news(std::ostream& replies) : out(replies) {}
        void book_lost(const std::string& file, e_book_fault fault) override;

    private:
        std::ostream& out;
    };

    using t_words = std::vector<std::string>;

    c_input_lines& input;
    std::ostream& out;
    const data_folders& data;
    bool quit_seen = false;
    c_uci_info info;  // the search's iterations as "info" lines
    s_output output;  // silent: the controller and the players write nothing
    c_news news{out};
    c_interactie controller;
    s_player_options options;        // as the GUI's options set them
    s_player_options start_options;  // the defaults the options offer
    std::string pending;             // a command that came in place of "stop", carried out next

    void identify();
    void set_position(const t_words& words);
    void set_option(const t_words& words);
    bool read_option_value(const s_option_row& row, const std::string& name, const std::string& value,
                           s_option_value& asked);
    void take_options(const s_player_options& next);
    void go(const t_words& words);
    // The words of "go" for the side to move; words that make no sense are
    // reported and left out.
    void read_go_words(const t_words& words, s_search_limits& limits, s_clock_report& time);
    void send_best_move(const s_search_answer& answer);
    void run_bench(const t_words& words);
    void report_error(const std::string& text);
};

// Start-up: the book and the endgame tables, then
// the front end on standard input until "quit"; returns the exit status.
int run_uci(const data_folders& data, const s_player_choice& choice = {});
