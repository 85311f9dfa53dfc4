#include "driver/xboard_adapter.h"

#include <cstring>
#include <iostream>
#include <string_view>

#include "board/decimal.h"
#include "board/fen.h"
#include "driver/version.h"
#include "search/zwerk_engine.h"
#include "strong/strong_engine.h"

namespace {

constexpr long long max_moves_per_session = 1000;

// Decimal numbers of the clock words: blanks skipped first, a sign allowed,
// digits beyond what a value can hold passed over, so that no arithmetic on
// them overflows.
class c_number_reader {
public:
    explicit c_number_reader(const char* text) : at(text) {}

    bool read(long long& value) {
        while (*at == ' ' || *at == '\t') ++at;
        const char* start = at;
        bool negative = *at == '-';
        if (*at == '-' || *at == '+') ++at;
        if (!read_digits(at, value)) {
            at = start;
            return false;
        }
        skip_digits(at);
        if (negative) value = -value;
        return true;
    }
    // Passes over the rest of a word.
    void skip_word() {
        while (*at != 0 && *at != ' ' && *at != '\t') ++at;
    }
    bool take(char expected) {
        if (*at != expected) return false;
        ++at;
        return true;
    }

private:
    const char* at;
};

// "level MPS BASE INC": MPS moves in BASE (minutes, or minutes:seconds), then
// BASE again; MPS 0 plays the whole game in BASE. Characters that follow BASE
// are passed over, as the protocol asks for later extensions.
bool set_time_control(s_clock& clock, const char* numbers) {
    c_number_reader reader(numbers);
    long long moves_per_session = 0, minutes = 0, seconds = 0, increment = 0;
    if (!reader.read(moves_per_session) || moves_per_session < 0 || moves_per_session > max_moves_per_session)
        return false;
    if (!reader.read(minutes)) return false;
    if (reader.take(':')) {
        if (!reader.read(seconds)) return false;
    } else if (minutes == 0) {
        return false;
    }
    reader.skip_word();
    if (!reader.read(increment)) increment = 0;
    constexpr i32 least_base = 100;  // ten seconds
    const i32 base = bounded_clock((minutes * 60 + seconds) * 10);
    clock.base = base < least_base ? least_base : base;
    clock.increment = bounded_clock(increment * 10);
    clock.moves_per_session = static_cast<u32>(moves_per_session);
    clock.moves_to_go = 0;
    clock.move_time_ms = 0;
    clock.restart();
    return true;
}

// "st N": N seconds for each move, never more.
bool set_move_time(s_clock& clock, const char* numbers) {
    c_number_reader reader(numbers);
    long long seconds = 0;
    if (!reader.read(seconds) || seconds <= 0) return false;
    constexpr long long ms_per_second = 1000;
    clock.move_time_ms =
        seconds > max_move_time_ms / ms_per_second ? max_move_time_ms : static_cast<i32>(seconds * ms_per_second);
    return true;
}

// "sd N": no iteration deeper than N.
bool set_depth_limit(s_clock& clock, const char* numbers) {
    c_number_reader reader(numbers);
    long long depth = 0;
    if (!reader.read(depth) || depth <= 0) return false;
    clock.depth_limit = c_zwerk_engine::bounded_depth(depth);
    return true;
}

// "time N": the computer's time left in hundredths of a second, taken as it
// is (a clock below zero as zero): a clock raised to a second would let the
// search spend time that is not there.
bool set_remaining_time(s_clock& clock, const char* numbers) {
    c_number_reader reader(numbers);
    long long hundredths = 0;
    if (!reader.read(hundredths)) return false;
    constexpr long long ms_per_hundredth = 10;
    clock.report_remaining_ms(hundredths * ms_per_hundredth);
    return true;
}

// "ping N" is answered "pong N" once every command before it is done.
void answer_ping(const char* rest) {
    while (*rest == ' ' || *rest == '\t') ++rest;
    std::cout << "pong " << rest << std::endl;
}

bool starts_with(const char* line, const char* word) { return std::strncmp(line, word, std::strlen(word)) == 0; }

// A word alone on its line, the first letters of the line, or the first word
// of the line (followed by a blank or nothing).
enum class e_match { exact, prefix, word };

enum class e_xboard_action {
    ignore,
    command,
    new_game,
    new_game_as_black,
    level,
    move_time,
    depth,
    time,
    ping,
    post,
    nopost,
    protover,
    usermove,
    setboard,
    analyze,
    exit_analysis,
    option,
    memory,
    cores,
    ponder_on,
    ponder_off
};

struct s_xboard_word {
    const char* word;
    e_match match;
    e_xboard_action action;
    const char* line;  // the command text the word stands for, when it replaces the line
    char command;
    e_line_during_search during_search;  // when it arrives while the computer thinks on its move
};

using e_during = e_line_during_search;

// Words that end the game or change the position end a search without its
// move; "?" ends it with its move; all others wait until the move is sent
// ("ping" among them: its answer must follow the move).
constexpr s_xboard_word xboard_words[] = {
    {"xboard", e_match::exact, e_xboard_action::ignore, nullptr, 0, e_during::wait},
    {"new", e_match::exact, e_xboard_action::new_game, ":n", ':', e_during::abandon},
    {"random", e_match::exact, e_xboard_action::command, "!p", '!', e_during::wait},
    {"quit", e_match::exact, e_xboard_action::command, ":x", ':', e_during::abandon},
    {"level", e_match::prefix, e_xboard_action::level, nullptr, 0, e_during::wait},
    {"st", e_match::word, e_xboard_action::move_time, nullptr, 0, e_during::wait},
    {"sd", e_match::word, e_xboard_action::depth, nullptr, 0, e_during::wait},
    {"time", e_match::prefix, e_xboard_action::time, nullptr, 0, e_during::wait},
    {"otim", e_match::prefix, e_xboard_action::ignore, nullptr, 0, e_during::wait},
    {"force", e_match::exact, e_xboard_action::command, "!.", '!', e_during::abandon},
    {"white", e_match::exact, e_xboard_action::command, "!.", '!', e_during::wait},
    {"black", e_match::exact, e_xboard_action::command, "!.", '!', e_during::wait},
    {"go", e_match::exact, e_xboard_action::command, "!s", '!', e_during::wait},
    {"?", e_match::exact, e_xboard_action::ignore, nullptr, 0, e_during::move_now},
    {"ping", e_match::word, e_xboard_action::ping, nullptr, 0, e_during::wait},
    // The game is over: the computer plays neither side any more.
    {"result", e_match::prefix, e_xboard_action::command, "!.", '!', e_during::abandon},
    {"undo", e_match::exact, e_xboard_action::command, nullptr, 't', e_during::abandon},
    {"remove", e_match::exact, e_xboard_action::command, nullptr, 'T', e_during::abandon},
    {"hard", e_match::exact, e_xboard_action::ponder_on, nullptr, 0, e_during::wait},
    {"easy", e_match::exact, e_xboard_action::ponder_off, nullptr, 0, e_during::wait},
    {"post", e_match::exact, e_xboard_action::post, nullptr, 0, e_during::wait},
    {"nopost", e_match::exact, e_xboard_action::nopost, nullptr, 0, e_during::wait},
    {"protover", e_match::word, e_xboard_action::protover, nullptr, 0, e_during::wait},
};

// After "protover 2" these are looked up first: the second protocol's own
// words, and "new" and "random" as it means them.
constexpr s_xboard_word second_protocol_words[] = {
    {"new", e_match::exact, e_xboard_action::new_game_as_black, nullptr, 0, e_during::abandon},
    {"random", e_match::exact, e_xboard_action::ignore, nullptr, 0, e_during::wait},
    {"usermove", e_match::word, e_xboard_action::usermove, nullptr, 0, e_during::wait},
    {"setboard", e_match::word, e_xboard_action::setboard, nullptr, 0, e_during::abandon},
    {"playother", e_match::exact, e_xboard_action::command, "!p", '!', e_during::abandon},
    {"analyze", e_match::exact, e_xboard_action::analyze, nullptr, 0, e_during::abandon},
    {"exit", e_match::exact, e_xboard_action::exit_analysis, nullptr, 0, e_during::abandon},
    // No status line: xboard then stops asking.
    {".", e_match::exact, e_xboard_action::ignore, nullptr, 0, e_during::answered},
    {"accepted", e_match::word, e_xboard_action::ignore, nullptr, 0, e_during::wait},
    {"rejected", e_match::word, e_xboard_action::ignore, nullptr, 0, e_during::wait},
    {"computer", e_match::exact, e_xboard_action::ignore, nullptr, 0, e_during::wait},
    {"name", e_match::word, e_xboard_action::ignore, nullptr, 0, e_during::wait},
    {"rating", e_match::word, e_xboard_action::ignore, nullptr, 0, e_during::wait},
    {"ics", e_match::word, e_xboard_action::ignore, nullptr, 0, e_during::wait},
    // These change the search player: never while it searches.
    {"memory", e_match::word, e_xboard_action::memory, nullptr, 0, e_during::wait},
    {"cores", e_match::word, e_xboard_action::cores, nullptr, 0, e_during::wait},
    {"egtpath", e_match::word, e_xboard_action::ignore, nullptr, 0, e_during::wait},
    {"option", e_match::word, e_xboard_action::option, nullptr, 0, e_during::wait},
    {"hint", e_match::exact, e_xboard_action::ignore, nullptr, 0, e_during::wait},
    {"bk", e_match::exact, e_xboard_action::ignore, nullptr, 0, e_during::wait},
    {"draw", e_match::exact, e_xboard_action::ignore, nullptr, 0, e_during::wait},
};

constexpr char feature_lines[] =
    "feature setboard=1 ping=1 playother=1 usermove=1 time=1 draw=0 sigint=0 sigterm=0\n"
    "feature reuse=1 analyze=1 colors=0 san=0 variants=\"normal\"\n"
    "feature memory=1 smp=1\n";

// The search player as an option of the GUI's: "option Search=strong".
constexpr char search_option[] = "Search";
// The strong player's root lines in analysis, and its target strength.
constexpr char multipv_option[] = "MultiPV";
constexpr char limit_strength_option[] = "Limit strength";
constexpr char elo_option[] = "Elo";

bool matches(const char* line, const s_xboard_word& entry) {
    switch (entry.match) {
        case e_match::exact:
            return std::strcmp(line, entry.word) == 0;
        case e_match::prefix:
            return starts_with(line, entry.word);
        case e_match::word: {
            const char after = line[std::strlen(entry.word)];
            return starts_with(line, entry.word) && (after == 0 || after == ' ' || after == '\t');
        }
    }
    return false;
}

const s_xboard_word* find_xboard_word(const char* line, int protocol_version) {
    if (protocol_version >= 2)
        for (const s_xboard_word& entry : second_protocol_words)
            if (matches(line, entry)) return &entry;
    for (const s_xboard_word& entry : xboard_words)
        if (matches(line, entry)) return &entry;
    return nullptr;
}

const char* after_word(const char* line, const s_xboard_word& entry) {
    const char* rest = line + std::strlen(entry.word);
    while (*rest == ' ' || *rest == '\t') ++rest;
    return rest;
}

// "protover N": from 2 on, the features and the second protocol's words.
bool start_second_protocol(c_interactie& controller, s_xboard_session& session, const char* numbers) {
    c_number_reader reader(numbers);
    long long version = 0;
    if (!reader.read(version) || version < 2) return false;
    session.output.protocol_version = 2;
    if (session.input) session.input->allow_lines_of(max_protocol_line_length);
    std::cout << "feature myname=\"" << program_name << ' ' << program_version << "\"\n"
              << feature_lines << "feature option=\"" << search_option << " -combo";
    // The default, the player chosen now, is marked with a star.
    const char* separator = " ";
    for (const char* name : search_kind_names) {
        const bool chosen = std::strcmp(name, search_kind_name(controller.player_choice().search)) == 0;
        std::cout << separator << (chosen ? "*" : "") << name;
        separator = " /// ";
    }
    const s_player_choice& choice = controller.player_choice();
    std::cout << "\"\nfeature option=\"" << multipv_option << " -spin " << choice.multipv << " 1 " << strong_max_multipv
              << "\"\nfeature option=\"" << limit_strength_option << " -check " << (choice.level.limited ? 1 : 0)
              << "\"\nfeature option=\"" << elo_option << " -spin " << choice.level.elo << ' ' << least_level_elo << ' '
              << greatest_level_elo << "\"\nfeature done=1" << std::endl;
    return true;
}

// The value of a numeric option; false for anything but a whole number.
bool read_option_number(const char* text, long long& value) {
    c_number_reader reader(text);
    return reader.read(value);
}

// "option NAME=VALUE" for the options given in the features.
bool set_option(c_interactie& controller, const char* text) {
    const char* equals = std::strchr(text, '=');
    if (!equals) return false;
    const std::string_view name(text, static_cast<std::size_t>(equals - text));
    const char* value = equals + 1;
    s_player_choice choice = controller.player_choice();
    long long number = 0;
    if (name == search_option) {
        if (!read_search_kind(value, choice.search)) return false;
    } else if (name == limit_strength_option && (std::strcmp(value, "0") == 0 || std::strcmp(value, "1") == 0)) {
        choice.level.limited = value[0] == '1';
    } else if (name == multipv_option && read_option_number(value, number)) {
        choice.multipv = bounded_multipv(number);
    } else if (name == elo_option && read_option_number(value, number)) {
        choice.level.elo = bounded_level_elo(number);
    } else {
        return false;
    }
    controller.choose_player(choice);
    return true;
}

// "memory N" (MiB for the table of positions) and "cores N" (threads).
bool set_player_size(c_interactie& controller, const char* numbers, e_xboard_action action) {
    c_number_reader reader(numbers);
    long long value = 0;
    if (!reader.read(value) || value <= 0) return false;
    s_player_choice choice = controller.player_choice();
    if (action == e_xboard_action::memory)
        choice.hash_mib = bounded_hash_mib(value);
    else
        choice.threads = bounded_threads(value);
    controller.choose_player(choice);
    return true;
}

// "setboard FEN": a position that could not arise in a game leaves the game as it was.
bool set_board(c_interactie& controller, const char* fen) {
    c_basis_stelling state;
    std::string error;
    int half_moves = 0;
    if (read_checked_fen(fen, state, half_moves, error) != e_fen_refusal::none) return false;
    controller.load_position(state, half_moves);
    return true;
}

// Analysis searches without end and without the book until "exit".
void set_analysis(c_interactie& controller, s_xboard_session& session, bool on) {
    session.analysing = on;
    session.clock.infinite = on;
    controller.set_use_book(!on);
}

char restart_analysis(char (&line)[command_line_size]) {
    set_line(line, analyse_command);
    return analyse_command[0];
}

// The second protocol's "new": the engine plays black, or goes on analysing.
char new_game_as_black(c_interactie& controller, s_xboard_session& session, char (&line)[command_line_size]) {
    session.clock.depth_limit = 0;
    controller.new_game();
    if (session.analysing) return restart_analysis(line);
    // White is to move in the new game.
    controller.set_sides(kind_human, kind_computer);
    return no_command;
}

// The command an xboard word stands for; no_command when the word is dealt with here.
char xboard_command(c_interactie& controller, s_xboard_session& session, char (&line)[command_line_size],
                    const s_xboard_word& entry) {
    switch (entry.action) {
        case e_xboard_action::new_game_as_black:
            return new_game_as_black(controller, session, line);
        case e_xboard_action::protover:
            if (!start_second_protocol(controller, session, line + std::strlen(entry.word)))
                report_xboard_error("unknown command", line);
            break;
        case e_xboard_action::usermove: {
            const char* move = after_word(line, entry);
            std::memmove(line, move, std::strlen(move) + 1);
            return a_user_move;
        }
        case e_xboard_action::setboard:
            if (!set_board(controller, after_word(line, entry))) {
                std::cout << "tellusererror Illegal position" << std::endl;
                report_xboard_error("illegal position", line);
                break;
            }
            return session.analysing ? restart_analysis(line) : no_command;
        case e_xboard_action::analyze:
            set_analysis(controller, session, true);
            return restart_analysis(line);
        case e_xboard_action::exit_analysis:
            if (!session.analysing) break;
            set_analysis(controller, session, false);
            set_line(line, stop_command);
            return stop_command[0];
        case e_xboard_action::new_game:
            // A new game searches without a depth limit again; the time control stays.
            session.clock.depth_limit = 0;
            [[fallthrough]];
        case e_xboard_action::command:
            if (entry.line) set_line(line, entry.line);
            return entry.command;
        case e_xboard_action::level:
            if (!set_time_control(session.clock, line + std::strlen(entry.word)))
                report_xboard_error("time control invalid", line);
            break;
        case e_xboard_action::move_time:
            if (!set_move_time(session.clock, line + std::strlen(entry.word)))
                report_xboard_error("time control invalid", line);
            break;
        case e_xboard_action::depth:
            if (!set_depth_limit(session.clock, line + std::strlen(entry.word)))
                report_xboard_error("depth invalid", line);
            break;
        case e_xboard_action::ping:
            answer_ping(line + std::strlen(entry.word));
            break;
        case e_xboard_action::time:
            if (!set_remaining_time(session.clock, line + std::strlen(entry.word)))
                report_xboard_error("time invalid", line);
            break;
        case e_xboard_action::ponder_on:
        case e_xboard_action::ponder_off:
            session.ponder.enabled = entry.action == e_xboard_action::ponder_on;
            break;
        case e_xboard_action::post:
            session.output.post_mode = true;
            break;
        case e_xboard_action::nopost:
            session.output.post_mode = false;
            break;
        case e_xboard_action::option:
            if (!set_option(controller, after_word(line, entry))) report_xboard_error("bad option", line);
            break;
        case e_xboard_action::memory:
        case e_xboard_action::cores:
            if (!set_player_size(controller, line + std::strlen(entry.word), entry.action))
                report_xboard_error("bad value", line);
            break;
        case e_xboard_action::ignore:
            break;
    }
    return no_command;
}

}  // namespace

void report_xboard_error(const char* kind, const char* line) {
    std::cout << "Error (" << kind << "): " << line << std::endl;
}

namespace {

// Words that change nothing on the board are dealt with at once during an
// analysis; every other line (a move above all) ends it and is read next.
bool answered_during_analysis(e_xboard_action action) {
    switch (action) {
        case e_xboard_action::ignore:
        case e_xboard_action::level:
        case e_xboard_action::move_time:
        case e_xboard_action::depth:
        case e_xboard_action::time:
        case e_xboard_action::ping:
        case e_xboard_action::post:
        case e_xboard_action::nopost:
        case e_xboard_action::ponder_on:
            return true;
        default:
            return false;
    }
}

// On the opponent's time the move expected is a hit; "time" and "otim",
// which come just before it, are carried out at once as during an analysis,
// and "?" asks nothing of a computer that is not to move. Any other move,
// "easy" and every word that changes the game drop the search.
e_line_during_search line_during_ponder(c_interactie& controller, s_xboard_session& session, const char* line,
                                        const s_xboard_word* entry) {
    if (!entry || entry->action == e_xboard_action::usermove) {
        const char* move = entry ? after_word(line, *entry) : line;
        return session.ponder.take_hit(controller, move) ? e_line_during_search::ponder_hit
                                                         : e_line_during_search::abandon;
    }
    if (!answered_during_analysis(entry->action)) return e_line_during_search::abandon;
    char copy[command_line_size];
    set_line(copy, line);
    xboard_command(controller, session, copy, *entry);
    return e_line_during_search::answered;
}

}  // namespace

e_line_during_search xboard_line_during_search(c_interactie& controller, s_xboard_session& session, const char* line) {
    const s_xboard_word* entry = find_xboard_word(line, session.output.protocol_version);
    if (session.ponder.searching()) return line_during_ponder(controller, session, line, entry);
    if (!session.analysing) return entry ? entry->during_search : e_line_during_search::wait;
    if (!entry || !answered_during_analysis(entry->action)) return e_line_during_search::abandon;
    char copy[command_line_size];
    set_line(copy, line);
    xboard_command(controller, session, copy, *entry);
    return e_line_during_search::answered;
}

char xboard_line_command(c_interactie& controller, s_xboard_session& session, char (&line)[command_line_size]) {
    const s_xboard_word* entry = find_xboard_word(line, session.output.protocol_version);
    return entry ? xboard_command(controller, session, line, *entry) : not_a_protocol_word;
}
