#include "driver/console/move_completion.h"

#include <algorithm>
#include <sstream>

#include "driver/console/console_help.h"
#include "notation/print.h"

namespace {

// By piece type, as the notation letters: koning, dame, toren, loper, paard.
constexpr char dutch_letters[] = "? PLTDK!";
constexpr std::string_view dutch_only_letters = "DTLP";

struct s_forms {
    std::vector<std::string> short_forms;
    std::vector<std::string> other_forms;  // long and coordinate
};

std::string trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// The long form's piece letter taken from the given table.
std::string long_form(const Move& m, const char* letters) {
    std::ostringstream text;
    print_long(text, m);
    std::string form = trimmed(text.str());
    if (!m.is_castling() && m.moving_type() != pawn) form[0] = letters[m.moving_type()];
    return form;
}

std::string short_form(const Move* legal, int count, Move m, const char* letters) {
    mark_disambiguation(legal, count, m);
    std::ostringstream text;
    print_short(text, m, letters);
    return text.str();
}

// With the upper-case promotion letter: a lower-case b would be read as a file.
std::string coordinate_form(const Move& m) {
    std::ostringstream text;
    print_coordinate(text, m, e_coordinate_form::protocol);
    return trimmed(text.str());
}

// O-O written 0-0, for those who type it so.
std::string with_zeros(std::string text) {
    std::replace(text.begin(), text.end(), 'O', '0');
    return text;
}

void add_if_fits(std::vector<std::string>& texts, const std::string& text, std::string_view typed) {
    if (text.compare(0, typed.size(), typed) != 0) return;
    if (std::find(texts.begin(), texts.end(), text) == texts.end()) texts.push_back(text);
}

s_forms fitting_forms(const Move* legal, int count, std::string_view typed) {
    const bool dutch = !typed.empty() && dutch_only_letters.find(typed[0]) != std::string_view::npos;
    const bool zeros = !typed.empty() && typed[0] == '0';
    const char* letters = dutch ? dutch_letters : notation_letters;
    s_forms forms;
    for (int i = 0; i < count; ++i) {
        const Move& m = legal[i];
        std::string short_text = short_form(legal, count, m, letters);
        std::string long_text = long_form(m, letters);
        if (zeros && m.is_castling()) {
            short_text = with_zeros(short_text);
            long_text = with_zeros(long_text);
        }
        add_if_fits(forms.short_forms, short_text, typed);
        add_if_fits(forms.other_forms, long_text, typed);
        add_if_fits(forms.other_forms, coordinate_form(m), typed);
    }
    return forms;
}

}  // namespace

std::vector<std::string> console_completions(const Move* legal, int count, std::string_view typed) {
    s_forms forms = fitting_forms(legal, count, typed);
    std::vector<std::string> texts = forms.short_forms.empty() ? forms.other_forms : forms.short_forms;
    if (!typed.empty())
        for (const char* word : console_words) add_if_fits(texts, word, typed);
    return texts;
}
