#include "driver/xboard/xboard_words.h"

#include <cstring>

namespace {

using e_during = e_line_during_search;
using e_act = e_xboard_action;

constexpr char bad_time_control[] = "time control invalid";
constexpr char bad_value[] = "bad value";

// Words that end the game or change the position end a search without its
// move; "?" ends it with its move; all others wait until the move is sent
// ("ping" among them: its answer must follow the move).
constexpr s_xboard_word first_protocol_words[] = {
    {"xboard", e_match::exact, e_act::ignore, nullptr, e_during::wait},
    {"new", e_match::exact, e_act::new_game, nullptr, e_during::abandon},
    // The first protocol's "random" has the computer play the side not to move.
    {"random", e_match::exact, e_act::computer_plays_other, nullptr, e_during::wait},
    {"quit", e_match::exact, e_act::quit, nullptr, e_during::abandon},
    {"level", e_match::prefix, e_act::level, bad_time_control, e_during::wait},
    {"st", e_match::word, e_act::move_time, bad_time_control, e_during::wait},
    {"sd", e_match::word, e_act::depth, "depth invalid", e_during::wait},
    {"time", e_match::prefix, e_act::time, "time invalid", e_during::wait},
    {"otim", e_match::prefix, e_act::ignore, nullptr, e_during::wait},
    {"force", e_match::exact, e_act::computer_stops, nullptr, e_during::abandon},
    {"white", e_match::exact, e_act::computer_stops, nullptr, e_during::wait},
    {"black", e_match::exact, e_act::computer_stops, nullptr, e_during::wait},
    {"go", e_match::exact, e_act::computer_plays_side_to_move, nullptr, e_during::wait},
    {"?", e_match::exact, e_act::ignore, nullptr, e_during::move_now},
    {"ping", e_match::word, e_act::ping, nullptr, e_during::wait},
    // The game is over: the computer plays neither side any more.
    {"result", e_match::prefix, e_act::computer_stops, nullptr, e_during::abandon},
    {"undo", e_match::exact, e_act::undo, nullptr, e_during::abandon},
    {"remove", e_match::exact, e_act::remove, nullptr, e_during::abandon},
    {"hard", e_match::exact, e_act::ponder_on, nullptr, e_during::wait},
    {"easy", e_match::exact, e_act::ponder_off, nullptr, e_during::wait},
    {"post", e_match::exact, e_act::post, nullptr, e_during::wait},
    {"nopost", e_match::exact, e_act::nopost, nullptr, e_during::wait},
    {"protover", e_match::word, e_act::protover, "unknown command", e_during::wait},
};

// After "protover 2" these are looked up first: the second protocol's own
// words, and "new" and "random" as it means them.
constexpr s_xboard_word second_protocol_words[] = {
    {"new", e_match::exact, e_act::new_game_as_black, nullptr, e_during::abandon},
    {"random", e_match::exact, e_act::ignore, nullptr, e_during::wait},
    {"usermove", e_match::word, e_act::usermove, nullptr, e_during::wait},
    {"setboard", e_match::word, e_act::setboard, nullptr, e_during::abandon},
    {"playother", e_match::exact, e_act::computer_plays_other, nullptr, e_during::abandon},
    {"analyze", e_match::exact, e_act::analyze, nullptr, e_during::abandon},
    {"exit", e_match::exact, e_act::exit_analysis, nullptr, e_during::abandon},
    // No status line: xboard then stops asking.
    {".", e_match::exact, e_act::ignore, nullptr, e_during::answered},
    {"accepted", e_match::word, e_act::ignore, nullptr, e_during::wait},
    {"rejected", e_match::word, e_act::ignore, nullptr, e_during::wait},
    {"computer", e_match::exact, e_act::ignore, nullptr, e_during::wait},
    {"name", e_match::word, e_act::ignore, nullptr, e_during::wait},
    {"rating", e_match::word, e_act::ignore, nullptr, e_during::wait},
    {"ics", e_match::word, e_act::ignore, nullptr, e_during::wait},
    // These change the search player: never while it searches.
    {"memory", e_match::word, e_act::memory, bad_value, e_during::wait},
    {"cores", e_match::word, e_act::cores, bad_value, e_during::wait},
    {"variant", e_match::word, e_act::variant, "unknown variant", e_during::abandon},
    {"egtpath", e_match::word, e_act::ignore, nullptr, e_during::wait},
    {"option", e_match::word, e_act::option, "bad option", e_during::wait},
    {"hint", e_match::exact, e_act::hint, nullptr, e_during::wait},
    {"bk", e_match::exact, e_act::ignore, nullptr, e_during::wait},
    {"draw", e_match::exact, e_act::ignore, nullptr, e_during::wait},
};

bool starts_with(const char* line, const char* word) { return std::strncmp(line, word, std::strlen(word)) == 0; }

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

}  // namespace

const s_xboard_word* find_xboard_word(const char* line, int protocol_version) {
    if (protocol_version >= 2)
        for (const s_xboard_word& entry : second_protocol_words)
            if (matches(line, entry)) return &entry;
    for (const s_xboard_word& entry : first_protocol_words)
        if (matches(line, entry)) return &entry;
    return nullptr;
}

const char* xboard_argument(const char* line, const s_xboard_word& entry) {
    const char* rest = line + std::strlen(entry.word);
    while (*rest == ' ' || *rest == '\t') ++rest;
    return rest;
}

bool answered_during_analysis(e_xboard_action action) {
    switch (action) {
        case e_act::ignore:
        case e_act::level:
        case e_act::move_time:
        case e_act::depth:
        case e_act::time:
        case e_act::ping:
        case e_act::post:
        case e_act::nopost:
        case e_act::ponder_on:
        case e_act::hint:
            return true;
        default:
            return false;
    }
}
