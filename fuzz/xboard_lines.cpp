// The xboard front end, the input read as the GUI's lines (setboard,
// usermove, level, st, sd, time, ping, analyze, ...): in the second protocol,
// after a "protover 2" put before them, or in the first when the input's
// first byte is 1 (passed over); inputs that start with text stay in the
// second. Every search stops at its first look at the input, "sd 1" follows
// each line that may lift the depth limit ("new", "sd"), and only the first
// lines are read, so that no input makes the computer think for long; the
// lines that arrive meanwhile are still judged as during a real search.
// Whatever the lines, the game holds a position that could arise, within a
// record that fits, and the program still answers: a "ping" after the lines
// (and a "." that leaves the board editor) gets its "pong" unless a line said
// "quit". The first protocol offers no features unless a line said "protover".
#include <sstream>
#include <string>

#include "driver/xboard/xboard_front_end.h"
#include "fuzz/fuzz_support.h"

namespace {

// The front end's watch on the input, with a search that ends at its first
// look when the input does not end it.
class c_short_search final : public c_search_stop {
public:
    explicit c_short_search(c_search_stop& front_end_watch) : watch(front_end_watch) {}
    e_stop poll() override {
        const e_stop stop = watch.poll();
        return stop == e_stop::none ? e_stop::move_now : stop;
    }

private:
    c_search_stop& watch;
};

// Each line may start a search of a few milliseconds under the sanitizers.
constexpr int most_lines = 64;

bool is_blank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

// The line as the reader hands it on (up to a zero byte, blanks trimmed)
// starts with word.
bool starts_with_word(const std::string& raw, const char* word) {
    std::size_t at = 0;
    while (at < raw.size() && is_blank(raw[at])) ++at;
    return raw.compare(at, std::string::traits_type::length(word), word) == 0;
}

constexpr char last_ping[] = "ping 424242";
constexpr char last_pong[] = "pong 424242\n";

constexpr char first_protocol_byte = 1;

// What the lines said that the oracles must know.
struct s_lines_seen {
    bool quit = false;
    bool protover = false;
};

std::string session_input(const std::string& text, bool second_protocol, s_lines_seen& seen_words) {
    std::string input = second_protocol ? "protover 2\nsd 1\n" : "sd 1\n";
    std::istringstream lines(text);
    int count = 0;
    for (std::string raw; count < most_lines && std::getline(lines, raw); ++count) {
        input += raw + '\n';
        const std::string seen = raw.substr(0, raw.find('\0'));
        if (starts_with_word(seen, "new") || starts_with_word(seen, "sd")) input += "sd 1\n";
        if (starts_with_word(seen, "quit")) seen_words.quit = true;
        if (starts_with_word(seen, "protover")) seen_words.protover = true;
    }
    return input + ".\n" + last_ping + '\n';
}

bool offers_features(const std::string& out) {
    return out.rfind("feature ", 0) == 0 || out.find("\nfeature ") != std::string::npos;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const bool second_protocol = size == 0 || data[0] != first_protocol_byte;
    const std::size_t skipped = second_protocol ? 0 : 1;
    s_lines_seen seen_words;
    std::istringstream in(session_input(input_text(data + skipped, size - skipped), second_protocol, seen_words));
    std::ostringstream replies;
    {
        c_stream_source source(in);
        c_input_lines input(source, max_protocol_line_length);
        c_xboard_front_end front_end(input, replies);
        c_interactie& controller = front_end.game_controller();
        c_short_search short_search(front_end.input_watch());
        controller.set_search_stop(&short_search);
        front_end.run();
        const c_partij& game = controller.game();
        require(game.cursor <= game.count && game.count <= c_notatie::max_moves, "the record holds the game");
        require(c_stelling(game.position).check_sanity() == 0, "the position could arise");
        controller.set_search_stop(nullptr);
    }
    const std::string out = replies.str();
    const std::size_t pong_length = std::string::traits_type::length(last_pong);
    const bool answered =
        out.size() >= pong_length && out.compare(out.size() - pong_length, pong_length, last_pong) == 0;
    require(seen_words.quit || answered, "the program still answers");
    require(second_protocol || seen_words.protover || !offers_features(out), "no features in the first protocol");
    return 0;
}
