#include "driver/console/review_mode.h"

#include <chrono>
#include <csignal>
#include <cstdio>
#include <iostream>
#include <optional>
#include <sstream>
#include <vector>

#include "driver/console/quiet_stream.h"
#include "driver/console/review_graph.h"
#include "driver/console/review_options.h"
#include "driver/console/review_words.h"
#include "driver/shared/platform.h"
#include "driver/shared/version.h"
#include "endgame/endgame.h"
#include "files/file_replace.h"
#include "files/game_file.h"

namespace {

constexpr int exit_reviewed = 0;
constexpr int exit_file_fault = 1;
constexpr int exit_usage = 2;
constexpr int exit_interrupted = 130;  // as a shell reports a program ended by Ctrl-C
constexpr int progress_bar_width = 30;

volatile std::sig_atomic_t interrupt_seen = 0;
extern "C" void note_interrupt(int) { interrupt_seen = 1; }

// Ctrl-C ends the review where it is; what was reviewed is kept.
class c_review_interrupt final : public c_search_stop {
public:
    c_review_interrupt() : previous(std::signal(SIGINT, note_interrupt)) {}
    ~c_review_interrupt() override { std::signal(SIGINT, previous); }
    e_stop poll() override { return interrupt_seen ? e_stop::abandon : e_stop::none; }
    bool seen() const { return interrupt_seen != 0; }

private:
    void (*previous)(int);
};

// A bar with the positions done and the time left, redrawn in place on a terminal.
class c_progress_bar final : public c_review_listener {
public:
    c_progress_bar(std::ostream& terminal, int all_positions) : out(terminal), total(all_positions) {}
    void start_game() { done_before = done; }
    void position_done(int in_game, int) override {
        done = done_before + in_game;
        using namespace std::chrono;
        const double seconds = duration<double>(steady_clock::now() - start).count();
        const int left = static_cast<int>(seconds / done * (total - done) + 0.5);
        const int filled = progress_bar_width * done / total;
        out << "\r[" << std::string(static_cast<std::size_t>(filled), '#')
            << std::string(static_cast<std::size_t>(progress_bar_width - filled), '.') << "] " << done << '/' << total
            << " positions, " << left / 60 << ':' << (left % 60 < 10 ? "0" : "") << left % 60 << " left " << std::flush;
    }
    void finish() const { out << '\n'; }
    // The whole review's time, a position's and the threads it ran on.
    void report_time(int threads) const {
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        char text[96];
        std::snprintf(text, sizeof text, "%d positions in %.1f s: %.2f s a position on %d thread%s", done, seconds,
                      done > 0 ? seconds / done : 0.0, threads, threads == 1 ? "" : "s");
        out << text << std::endl;
    }

private:
    std::ostream& out;
    const int total;
    int done = 0;
    int done_before = 0;
    const std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
};

std::string game_title(const s_read_game& game) {
    const std::string* white_name = game.tags.find("White");
    const std::string* black_name = game.tags.find("Black");
    return (white_name ? *white_name : "?") + " - " + (black_name ? *black_name : "?") + ", " +
           result_texts[game.result_code];
}

// The reader's message without its header line: the file, line and column of the fault.
void report_unreadable(const std::string& messages) {
    std::istringstream lines(messages);
    std::string line;
    while (std::getline(lines, line))
        if (!line.empty() && line.rfind("-- ", 0) != 0) std::cerr << program_name << ": " << line << '\n';
    std::cerr << program_name << ": nothing written" << std::endl;
}

int total_positions(const std::vector<s_read_game>& games) {
    int total = 0;
    for (const s_read_game& game : games) total += review_positions(game.record);
    return total;
}

// One game reviewed, its PGN added to the text; false when the review was stopped.
bool review_one(c_position_analyst& analyst, const s_read_game& game, int number, const s_review_options& options,
                c_review_interrupt& interrupt, c_progress_bar* bar, std::string& text) {
    if (bar) bar->start_game();
    const s_game_review review = review_game(analyst, game.record, &interrupt, bar);
    c_game_tags tags = game.tags;
    tags.set("Annotator", std::string(program_name) + ' ' + program_version);
    s_pgn_tags pgn_tags;
    pgn_tags.read = &tags;
    s_review_end end;
    end.interrupted = !review.complete;
    end.cut = game.cut ? &game : nullptr;
    std::ostringstream pgn;
    write_annotated_pgn(pgn, annotated_review(game.record, game.result_code, pgn_tags, review, end));
    text += pgn.str();
    if (bar) {
        bar->finish();
        std::cerr << "game " << number << ": " << game_title(game) << '\n'
                  << side_summary_text(review.sides[white], white) << '\n'
                  << side_summary_text(review.sides[black], black) << '\n';
        write_text_graph(std::cerr, review);
    }
    if (!options.graph.empty()) {
        const std::string name = graph_file_name(options.graph, number);
        replace_file(name.c_str(), std::cerr,
                     [&](std::ostream& file) { write_svg_graph(file, review, game_title(game)); });
    }
    return review.complete;
}

}  // namespace

void print_review_usage(std::ostream& out) {
    out << "usage: " << program_name << ' ' << review_option
        << " GAME.pgn [--output FILE] [--graph FILE.svg] [--threads N] [--movetime MS] [--depth N]\n";
}

int run_review(int argc, const char* const* argv, const data_folders& data) {
    s_review_options options;
    std::string error;
    if (!read_review_options(argc, argv, options, error)) {
        std::cerr << program_name << ": " << review_option << ": " << error << '\n';
        print_review_usage(std::cerr);
        return exit_usage;
    }
    std::vector<s_read_game> games;
    std::ostringstream messages;
    if (read_every_game(options.game_file.c_str(), games, messages) != game_file_read) {
        report_unreadable(messages.str());
        return exit_file_fault;
    }
    {
        std::ostringstream ignored;
        load_endgame_table_files(data, ignored);
    }
    c_position_analyst analyst(options.budget);
    c_review_interrupt interrupt;
    std::optional<c_progress_bar> bar;
    if (standard_error_is_terminal()) bar.emplace(std::cerr, total_positions(games));
    std::string text;
    int reviewed = 0;
    for (const s_read_game& game : games) {
        const bool complete = review_one(analyst, game, reviewed + 1, options, interrupt, bar ? &*bar : nullptr, text);
        ++reviewed;
        if (!complete) break;
    }
    free_endgame_tables();
    if (bar) bar->report_time(options.budget.threads);
    const bool written = options.output.empty()
                             ? static_cast<bool>(std::cout << text << std::flush)
                             : replace_file(options.output.c_str(), std::cerr, [&](std::ostream& f) { f << text; });
    if (!interrupt.seen()) return written ? exit_reviewed : exit_file_fault;
    std::cerr << program_name << ": stopped by Ctrl-C: what was reviewed of " << reviewed << " of " << games.size()
              << " games is kept" << std::endl;
    return exit_interrupted;
}
