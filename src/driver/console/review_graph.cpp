#include "driver/console/review_graph.h"

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <vector>

#include "driver/console/review_words.h"

namespace {

// The picture's size and its plot area, in pixels.
constexpr int svg_width = 760;
constexpr int svg_height = 340;
constexpr int plot_left = 50;
constexpr int plot_right = 740;
constexpr int plot_top = 56;
constexpr int plot_bottom = 304;
constexpr int moves_between_ticks = 10;
constexpr double mark_radius = 5;

// Each class's colour, as review sites colour them: yellow, orange, red.
constexpr const char* class_colours[move_class_count] = {"none", "#e0b000", "#ee7b00", "#d32f2f"};

// The evaluation in pawns after each half-move, the start first, clipped.
std::vector<double> evaluation_series(const s_game_review& review) {
    std::vector<double> series;
    if (review.moves.empty()) return series;
    series.push_back(clipped_centipawns(review.moves.front().before) / 100.0);
    for (const s_reviewed_move& r : review.moves) series.push_back(clipped_centipawns(r.after) / 100.0);
    return series;
}

std::string escaped(const std::string& text) {
    std::string out;
    for (char c : text) {
        if (c == '&')
            out += "&amp;";
        else if (c == '<')
            out += "&lt;";
        else if (c == '>')
            out += "&gt;";
        else if (c == '"')
            out += "&quot;";
        else
            out += c;
    }
    return out;
}

struct s_plot {
    int half_moves = 1;
    double x(int half_move) const {
        return plot_left + static_cast<double>(plot_right - plot_left) * half_move / std::max(1, half_moves);
    }
    static double y(double pawns) {
        const double middle = (plot_top + plot_bottom) / 2.0;
        return middle - std::clamp(pawns, -1.0 * graph_clip_pawns, 1.0 * graph_clip_pawns) * (plot_bottom - plot_top) /
                            (2.0 * graph_clip_pawns);
    }
};

std::string number(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", value);
    return text;
}

void write_frame(std::ostream& os, const s_plot& plot, int moves, const std::string& title) {
    const double middle = s_plot::y(0);
    os << "<rect width=\"" << svg_width << "\" height=\"" << svg_height << "\" fill=\"#ffffff\"/>\n"
       << "<rect x=\"" << plot_left << "\" y=\"" << plot_top << "\" width=\"" << plot_right - plot_left
       << "\" height=\"" << middle - plot_top << "\" fill=\"#f4f4f4\"/>\n"
       << "<rect x=\"" << plot_left << "\" y=\"" << number(middle) << "\" width=\"" << plot_right - plot_left
       << "\" height=\"" << plot_bottom - middle << "\" fill=\"#d9d9d9\"/>\n";
    for (int pawns = -graph_clip_pawns; pawns <= graph_clip_pawns; pawns += graph_clip_pawns / 2) {
        const std::string y = number(s_plot::y(pawns));
        os << "<line x1=\"" << plot_left << "\" y1=\"" << y << "\" x2=\"" << plot_right << "\" y2=\"" << y
           << "\" stroke=\"" << (pawns == 0 ? "#555555" : "#aaaaaa") << "\" stroke-width=\"1\""
           << (pawns == 0 ? "" : " stroke-dasharray=\"4 4\"") << "/>\n"
           << "<text x=\"" << plot_left - 6 << "\" y=\"" << number(s_plot::y(pawns) + 4)
           << "\" text-anchor=\"end\" font-size=\"12\">" << (pawns > 0 ? "+" : "") << pawns << "</text>\n";
    }
    for (int move = moves_between_ticks; 2 * (move - 1) <= plot.half_moves; move += moves_between_ticks)
        os << "<text x=\"" << number(plot.x(2 * (move - 1))) << "\" y=\"" << plot_bottom + 18
           << "\" text-anchor=\"middle\" font-size=\"12\">" << move << "</text>\n";
    os << "<text x=\"" << (plot_left + plot_right) / 2 << "\" y=\"" << svg_height - 6
       << "\" text-anchor=\"middle\" font-size=\"12\">move (" << moves
       << " half-moves; evaluation in pawns, White above)"
       << "</text>\n"
       << "<text x=\"" << plot_left << "\" y=\"20\" font-size=\"15\" font-weight=\"bold\">" << escaped(title)
       << "</text>\n";
    for (int c = 1; c < move_class_count; ++c) {
        const int x = plot_left + 6 + 110 * (c - 1);
        os << "<circle cx=\"" << x << "\" cy=\"36\" r=\"" << mark_radius << "\" fill=\"" << class_colours[c]
           << "\" stroke=\"#000000\" stroke-width=\"0.8\"/>\n<text x=\"" << x + 9 << "\" y=\"40\" font-size=\"12\">"
           << class_name(static_cast<e_move_class>(c)) << "</text>\n";
    }
}

void write_curve(std::ostream& os, const s_plot& plot, const std::vector<double>& series) {
    std::string points;
    for (std::size_t i = 0; i < series.size(); ++i)
        points += number(plot.x(static_cast<int>(i))) + "," + number(s_plot::y(series[i])) + " ";
    const std::string middle = number(s_plot::y(0));
    os << "<polygon points=\"" << number(plot.x(0)) << "," << middle << " " << points
       << number(plot.x(static_cast<int>(series.size()) - 1)) << "," << middle
       << "\" fill=\"#5b7fa6\" fill-opacity=\"0.35\"/>\n"
       << "<polyline points=\"" << points << "\" fill=\"none\" stroke=\"#1f3b5a\" stroke-width=\"2\"/>\n";
}

void write_marks(std::ostream& os, const s_plot& plot, const s_game_review& review, const std::vector<double>& series) {
    for (std::size_t i = 0; i < review.moves.size(); ++i) {
        const e_move_class verdict = review.moves[i].verdict;
        if (verdict == e_move_class::none) continue;
        os << "<circle cx=\"" << number(plot.x(static_cast<int>(i) + 1)) << "\" cy=\""
           << number(s_plot::y(series[i + 1])) << "\" r=\"" << mark_radius << "\" fill=\""
           << class_colours[static_cast<int>(verdict)] << "\" stroke=\"#000000\" stroke-width=\"0.8\"><title>"
           << class_name(verdict) << "</title></circle>\n";
    }
}

}  // namespace

std::ostream& write_svg_graph(std::ostream& os, const s_game_review& review, const std::string& title) {
    const std::vector<double> series = evaluation_series(review);
    s_plot plot;
    plot.half_moves = std::max(1, static_cast<int>(series.size()) - 1);
    os << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
       << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << svg_width << "\" height=\"" << svg_height
       << "\" viewBox=\"0 0 " << svg_width << ' ' << svg_height << "\" font-family=\"sans-serif\">\n";
    write_frame(os, plot, static_cast<int>(review.moves.size()), title);
    if (!series.empty()) {
        write_curve(os, plot, series);
        write_marks(os, plot, review, series);
    }
    return os << "</svg>\n";
}

namespace {

// The text graph's rows above the axis, from the top: a column reaches a row
// when White's advantage passes its figure (Black's below, the same way).
constexpr double text_rows[] = {8, 4, 1.5, 0.3};
constexpr const char* row_labels[] = {"+8", "+4", "+1.5", "+0.3", "-0.3", "-1.5", "-4", "-8"};
constexpr int text_graph_columns = 72;
constexpr char class_marks[move_class_count] = {' ', '~', '?', 'X'};

// The columns: one a half-move, or for a long game the last of each group.
struct s_column {
    double pawns = 0;
    e_move_class worst = e_move_class::none;
};

std::string without_trailing_blanks(std::string text) {
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

std::vector<s_column> text_columns(const s_game_review& review) {
    std::vector<s_column> columns;
    const int moves = static_cast<int>(review.moves.size());
    const int per_column = (moves + text_graph_columns - 1) / text_graph_columns;
    for (int first = 0; first < moves; first += per_column) {
        s_column column;
        for (int i = first; i < std::min(moves, first + per_column); ++i) {
            column.pawns = clipped_centipawns(review.moves[static_cast<std::size_t>(i)].after) / 100.0;
            column.worst = std::max(column.worst, review.moves[static_cast<std::size_t>(i)].verdict);
        }
        columns.push_back(column);
    }
    return columns;
}

}  // namespace

std::ostream& write_text_graph(std::ostream& os, const s_game_review& review) {
    const std::vector<s_column> columns = text_columns(review);
    constexpr int rows_each_side = static_cast<int>(std::size(text_rows));
    for (int row = 0; row < 2 * rows_each_side; ++row) {
        std::string line(columns.size(), ' ');
        for (std::size_t c = 0; c < columns.size(); ++c) {
            const bool above = row < rows_each_side;
            const double figure = above ? text_rows[row] : text_rows[2 * rows_each_side - 1 - row];
            if (above ? columns[c].pawns >= figure : columns[c].pawns <= -figure) line[c] = above ? '#' : '=';
        }
        char label[8];
        std::snprintf(label, sizeof label, "%5s", row_labels[row]);
        os << label << " |" << without_trailing_blanks(line) << '\n';
        if (row == rows_each_side - 1) os << "      +" << std::string(columns.size(), '-') << '\n';
    }
    std::string marks(columns.size(), ' ');
    for (std::size_t c = 0; c < columns.size(); ++c) marks[c] = class_marks[static_cast<int>(columns[c].worst)];
    os << "       " << marks << '\n' << "       # White better, = Black better; ~ inaccuracy, ? mistake, X blunder\n";
    return os;
}
