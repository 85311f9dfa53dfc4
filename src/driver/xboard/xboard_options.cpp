#include "driver/xboard/xboard_options.h"

#include <cstring>
#include <ostream>
#include <string>
#include <string_view>

#include "control/player_options.h"
#include "driver/shared/version.h"
#include "driver/xboard/xboard_numbers.h"

namespace {

constexpr char feature_lines[] =
    "feature setboard=1 ping=1 playother=1 usermove=1 time=1 draw=0 sigint=0 sigterm=0\n"
    "feature reuse=1 analyze=1 colors=0 san=0 variants=\"normal,fischerandom\"\n"
    "feature memory=1 smp=1\n";

// "Elo -spin 2400 1000 2400": the present value stands as the default.
void write_option_feature(std::ostream& out, const s_option_row& row, const s_option_value& present) {
    out << "feature option=\"" << row.names.xboard;
    switch (row.kind) {
        case e_option_kind::check:
            out << " -check " << (present.number != 0 ? 1 : 0);
            break;
        case e_option_kind::spin:
            out << " -spin " << present.number << ' ' << row.range.least << ' ' << row.range.greatest;
            break;
        case e_option_kind::combo: {
            // The present choice is marked with a star.
            const char* separator = " -combo ";
            for (std::size_t i = 0; i < row.choices.size(); ++i) {
                out << separator << (static_cast<long long>(i) == present.number ? "*" : "") << row.choices[i];
                separator = " /// ";
            }
            break;
        }
        case e_option_kind::button:
            out << " -button";
            break;
        case e_option_kind::string:
            out << " -string " << present.text;
            break;
        case e_option_kind::file:
            out << " -file " << present.text;
            break;
    }
    out << "\"\n";
}

}  // namespace

void send_xboard_features(std::ostream& out, const s_player_choice& choice, const s_book_choice& book) {
    out << "feature myname=\"" << program_name << ' ' << program_version << "\"\n" << feature_lines;
    s_player_options present;
    present.choice = choice;
    present.book = book;
    for (const s_option_row& row : player_option_rows())
        if (!row.names.xboard.empty() && !row.names.xboard_word) write_option_feature(out, row, row.get(present));
    out << "feature done=1" << std::endl;
}

namespace {

// The value of the option called name in the GUI's text, a number brought
// into its range, the clamp told to the user; false when there is none.
bool read_option_value(std::ostream& out, const s_option_row& row, std::string_view name, const char* text,
                       s_option_value& asked) {
    switch (row.kind) {
        case e_option_kind::check:
            if (std::strcmp(text, "0") != 0 && std::strcmp(text, "1") != 0) return false;
            asked.number = text[0] == '1';
            return true;
        case e_option_kind::spin: {
            c_xboard_numbers reader(text);
            long long number = 0;
            if (!reader.read(number)) return false;
            const s_bounded_value bounded = bound_option(row.range, number);
            if (bounded.clamped) out << "telluser " << clamp_note(name, number, row.range) << std::endl;
            asked.number = bounded.value;
            return true;
        }
        case e_option_kind::combo:
            return read_option_choice(row, text, asked.number);
        case e_option_kind::string:
        case e_option_kind::file:
            asked.text = text;
            return true;
        case e_option_kind::button:
            return true;
    }
    return false;
}

// The row's value set and the choice made; a table the system cannot give is
// an error, the old one kept. text is the GUI's, for the error. A book that
// cannot serve is told to the user.
void set_option(std::ostream& out, c_interactie& controller, const s_option_row& row, const s_option_value& asked,
                std::string_view text) {
    s_player_options options;
    options.choice = controller.player_choice();
    options.book = controller.book_choice();
    row.set(options, asked);
    if (options.book != controller.book_choice()) {
        const e_book_fault fault = controller.choose_book(options.book);
        if (fault != e_book_fault::none) out << "telluser " << book_fault_note(options.book.file, fault) << std::endl;
    }
    if (controller.choose_player(options.choice)) return;
    out << "Error (not enough memory: the table stays at " << controller.player_choice().hash_mib << " MiB): " << text
        << std::endl;
}

}  // namespace

bool set_xboard_option(std::ostream& out, c_interactie& controller, const char* text) {
    // A button comes without a value.
    const char* equals = std::strchr(text, '=');
    const std::string_view name(text, equals ? static_cast<std::size_t>(equals - text) : std::strlen(text));
    const s_option_row* row = find_xboard_option(name, false);
    if (!row || !equals != (row->kind == e_option_kind::button)) return false;
    s_option_value asked;
    if (equals && !read_option_value(out, *row, name, equals + 1, asked)) return false;
    set_option(out, controller, *row, asked, text);
    return true;
}

bool set_xboard_word_option(std::ostream& out, c_interactie& controller, std::string_view word, const char* numbers) {
    const s_option_row* row = find_xboard_option(word, true);
    s_option_value asked;
    if (!row || !read_option_value(out, *row, word, numbers, asked)) return false;
    set_option(out, controller, *row, asked, std::string(word) + ' ' + numbers);
    return true;
}
