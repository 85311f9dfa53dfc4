#include "files/annotated_pgn.h"

#include <memory>
#include <new>
#include <sstream>
#include <string>
#include <vector>

#include "files/pgn_text.h"
#include "notation/print.h"

namespace {

// A comment as words, so that a long comment breaks between them; a command
// such as "[%eval 0.35]" stays whole, and braces in the text, which would
// end the comment early, become blanks.
std::vector<std::string> comment_words(const std::string& text) {
    std::string cleaned = text;
    for (char& c : cleaned)
        if (c == '{' || c == '}') c = ' ';
    std::istringstream in(cleaned);
    std::vector<std::string> words;
    std::string word;
    bool in_command = false;
    while (in >> word) {
        if (in_command)
            words.back() += ' ' + word;
        else
            words.push_back(word);
        if (word.rfind("[%", 0) == 0) in_command = true;
        if (word.find(']') != std::string::npos) in_command = false;
    }
    if (words.empty()) return words;
    words.front() = '{' + words.front();
    words.back() += '}';
    return words;
}

void write_words(c_pgn_lines& lines, const std::vector<std::string>& words) {
    for (const std::string& word : words) lines.word(word);
}

// The move as played on the game, which gives it its check and mate marks.
std::string played_text(c_partij& game, Move m) {
    if (game.play_legal(m) != e_play_outcome::played) return std::string();
    if (game.legal_moves.count == 0) game.mark_final_move();
    game.get_move(game.cursor - 1, m);
    std::ostringstream text;
    print_short(text, m, notation_letters);
    return text.str();
}

// "(12... Nf6 13. e5)": from the position before the move at index; false
// when nothing of it could be played there.
bool write_variation(c_pgn_lines& lines, const c_notatie& record, int index, const s_move_annotation& note) {
    std::unique_ptr<c_partij> line(new (std::nothrow) c_partij(record));
    if (!line) return false;
    for (int i = 0; i < index; ++i) {
        Move m = record.moves[i];
        line->play_legal(m);
    }
    std::vector<std::string> words;
    bool number_needed = true;
    for (std::size_t k = 0; k < note.instead.size(); ++k) {
        const int at = index + static_cast<int>(k);
        const std::string text = played_text(*line, note.instead[k]);
        if (text.empty()) break;
        const std::string number = number_needed ? full_move_number_word(record, at) : move_number_word(record, at);
        if (!number.empty()) words.push_back(number);
        words.push_back(text);
        number_needed = k == 0 && !note.instead_comment.empty();
        if (number_needed)
            for (const std::string& word : comment_words(note.instead_comment)) words.push_back(word);
    }
    if (words.empty()) return false;
    words.front() = '(' + words.front();
    words.back() += ')';
    write_words(lines, words);
    return true;
}

// The last comment joins the last move's own, before its variation: some
// readers take no comment after a variation.
std::vector<s_move_annotation> notes_with_end(const s_annotated_game& game) {
    std::vector<s_move_annotation> notes = game.moves;
    const int count = game.record->count;
    if (game.end_comment.empty() || count == 0) return notes;
    if (static_cast<int>(notes.size()) < count) notes.resize(static_cast<std::size_t>(count));
    std::string& last = notes[static_cast<std::size_t>(count) - 1].comment;
    last += (last.empty() ? "" : " ") + game.end_comment;
    return notes;
}

}  // namespace

std::ostream& write_annotated_pgn(std::ostream& os, const s_annotated_game& game) {
    const c_notatie& record = *game.record;
    const char* result = result_word(game.result_code);
    write_tag_pairs(os, game.tags, result);
    write_set_up_tags(os, record) << '\n';
    c_pgn_lines lines(os);
    const std::vector<s_move_annotation> notes = notes_with_end(game);
    std::string opening = game.comment;
    if (record.count == 0 && !game.end_comment.empty()) opening += (opening.empty() ? "" : " ") + game.end_comment;
    write_words(lines, comment_words(opening));
    std::unique_ptr<c_partij> replay(new (std::nothrow) c_partij(record));
    bool number_needed = false;
    for (int i = 0; replay && i < record.count; ++i) {
        const std::string number = number_needed ? full_move_number_word(record, i) : move_number_word(record, i);
        if (!number.empty()) lines.word(number);
        const std::string text = played_text(*replay, record.moves[i]);
        if (text.empty()) break;
        lines.word(text);
        number_needed = false;
        if (i >= static_cast<int>(notes.size())) continue;
        const s_move_annotation& note = notes[static_cast<std::size_t>(i)];
        if (note.nag != 0) lines.word("$" + std::to_string(note.nag));
        write_words(lines, comment_words(note.comment));
        const bool variation = !note.instead.empty() && write_variation(lines, record, i, note);
        number_needed = !note.comment.empty() || variation;
    }
    lines.word(result);
    lines.end_line();
    return os << '\n';
}
