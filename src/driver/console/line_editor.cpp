#include "driver/console/line_editor.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#ifdef PAWNSTORM_LINE_EDITING
#include <editline/readline.h>
#endif

#ifdef PAWNSTORM_LINE_EDITING
namespace {

// The library's hooks are plain functions: they reach the one editor here.
const c_line_editor* active_editor = nullptr;
std::vector<std::string> offered;

char* next_offered(const char*, int state) {
    static size_t next = 0;
    if (state == 0) next = 0;
    if (next >= offered.size()) return nullptr;
    return strdup(offered[next++].c_str());
}

// Only the line's first word is completed: a move or a command word.
char** complete_first_word(const char* text, int start, int) {
    rl_attempted_completion_over = 1;  // never the library's file names
    if (start != 0 || active_editor == nullptr) return nullptr;
    offered = active_editor->completions(text);
    if (offered.empty()) return nullptr;
    return rl_completion_matches(text, next_offered);
}

}  // namespace

bool c_line_editor::available() { return true; }

c_line_editor::c_line_editor(const char* prompt_text) : prompt(prompt_text) {
    active_editor = this;
    rl_readline_name = "pawnstorm";
    using_history();
    static char word_breaks[] = " \t";
    rl_completer_word_break_characters = word_breaks;
    rl_attempted_completion_function = complete_first_word;
}

c_line_editor::~c_line_editor() {
    if (active_editor == this) active_editor = nullptr;
    clear_history();
}

bool c_line_editor::edit_line() {
    // The console has written the prompt; the editor writes it again over
    // itself, so that it knows the prompt and can draw the line again after
    // a list of choices or a line from the history.
    std::fputs("\r", stdout);
    std::fflush(stdout);
    char* text = readline(prompt);
    if (text == nullptr) return false;
    if (*text) add_history(text);
    pending = text;
    pending += '\n';
    pending_at = 0;
    std::free(text);
    return true;
}
#else
bool c_line_editor::available() { return false; }

c_line_editor::c_line_editor(const char* prompt_text) : prompt(prompt_text) {}

c_line_editor::~c_line_editor() = default;

bool c_line_editor::edit_line() { return false; }
#endif

std::vector<std::string> c_line_editor::completions(std::string_view typed) const {
    return complete ? complete(typed) : std::vector<std::string>{};
}

int c_line_editor::read_some(char* buffer, int size, bool wait) {
    if (pending_at == pending.size()) {
        // A line typed while the program was busy is already whole: the
        // terminal has kept it, and shown it. Without editing, every line
        // comes this way.
        const int ready = terminal.read_some(buffer, size, false);
        if (ready != 0 || !wait) return ready;
        if (!available()) return terminal.read_some(buffer, size, true);
        if (!edit_line()) return -1;
    }
    const size_t count = std::min(pending.size() - pending_at, static_cast<size_t>(size));
    std::memcpy(buffer, pending.data() + pending_at, count);
    pending_at += count;
    return static_cast<int>(count);
}
