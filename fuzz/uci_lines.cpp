// UCI: the front end carrying out the input as the GUI's lines (position
// startpos or fen with moves, go with any words, setoption, stop, isready,
// ...). Each "go" line gets "depth 1" added at its end, where it outweighs
// any limit before it, and only the first lines are read, so that no input
// makes the program think for long; "stop", "isready" and the lines after an
// infinite search still meet the front end while it waits for them. Whatever
// the lines, the position is one that could arise, no "go" is answered by
// more than one "bestmove", and the front end still answers: "stop" and
// "isready" after the lines get their "readyok" unless a line said "quit".
#include <sstream>
#include <string>

#include "driver/uci/uci_front_end.h"
#include "fuzz/fuzz_support.h"

namespace {

// Each line may start a search of a few milliseconds under the sanitizers.
constexpr int most_lines = 64;
// Longer "go" lines are cut, so that the depth added always fits.
constexpr std::size_t go_line_kept = 200;

bool is_space(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; }

// The line as the front end sees it (up to a zero byte) starts with word.
bool starts_with_word(const std::string& seen, const char* word) {
    std::size_t at = 0;
    while (at < seen.size() && is_space(seen[at])) ++at;
    const std::size_t length = std::string::traits_type::length(word);
    return seen.compare(at, length, word) == 0 && (at + length == seen.size() || is_space(seen[at + length]));
}

bool is_go_line(const std::string& seen) { return starts_with_word(seen, "go"); }

std::string session_input(const std::string& text, int& go_lines, bool& quit_seen) {
    std::string input;
    std::istringstream lines(text);
    int count = 0;
    for (std::string raw; count < most_lines && std::getline(lines, raw); ++count) {
        const std::string seen = raw.substr(0, raw.find('\0'));
        if (starts_with_word(seen, "quit")) quit_seen = true;
        if (is_go_line(seen)) {
            ++go_lines;
            input += seen.substr(0, go_line_kept) + " depth 1\n";
        } else {
            input += raw + '\n';
        }
    }
    return input + "stop\nisready\n";
}

int lines_starting_with(const std::string& text, const std::string& start) {
    std::istringstream lines(text);
    int n = 0;
    for (std::string line; std::getline(lines, line);)
        if (line.compare(0, start.size(), start) == 0) ++n;
    return n;
}

bool ends_with_line(const std::string& text, const std::string& line) {
    const std::string last = line + '\n';
    return text.size() >= last.size() && text.compare(text.size() - last.size(), last.size(), last) == 0 &&
           (text.size() == last.size() || text[text.size() - last.size() - 1] == '\n');
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    int go_lines = 0;
    bool quit_seen = false;
    std::istringstream in(session_input(input_text(data, size), go_lines, quit_seen));
    std::ostringstream out;
    const data_folders no_data_files;
    c_stream_source source(in);
    c_input_lines input(source, uci_line_length);
    input.allow_lines_of(uci_line_length);
    c_uci_front_end front_end(input, out, no_data_files);
    front_end.run();
    const c_partij& game = front_end.game_controller().game();
    require(game.cursor <= game.count && game.count <= c_notatie::max_moves, "the record holds the game");
    require(c_stelling(game.position).check_sanity() == 0, "the position could arise");
    // A "go" cut short by "quit" or the end of the input has no answer.
    require(lines_starting_with(out.str(), "bestmove ") <= go_lines, "one bestmove for each go");
    require(quit_seen || ends_with_line(out.str(), "readyok"), "the front end still answers");
    return 0;
}
