#include "endgame/endgame.h"

#include <cstring>
#include <fstream>
#include <new>
#include <ostream>

i8* endgame_table[endgame_class_count] = {};
bool endgame_tables_ok = false;

namespace {

constexpr int file_e = 4;

int pawn_class(int file) {
    const int from_edge = file < file_e ? file : 7 - file;
    return class_pawn_a + from_edge;
}

int man_class(Piece p, Square sq) {
    switch (type_of(p)) {
        case pawn:
            return pawn_class(file_of(sq));
        case knight:
            return class_knight;
        case bishop:
            return class_bishop;
        case rook:
            return class_rook;
        default:
            return class_queen;
    }
}

void map_all(int s, Square& a, Square& b, Square& c) {
    a = symmetry[s][a];
    b = symmetry[s][b];
    c = symmetry[s][c];
}

}  // namespace

std::string endgame_file_name(int table_class) { return std::string(endgame_table_name[table_class]) + ".ed"; }

bool load_endgame_table(int table_class, const std::string& directory, std::ostream& announce) {
    i8* buffer = endgame_table[table_class];
    if (buffer == nullptr) return false;
    const std::string name = endgame_file_name(table_class);
    std::ifstream in(directory.empty() ? name : directory + "/" + name, std::ios::binary);
    if (!in) return false;
    announce << "< " << name << std::endl;
    const std::streamsize size = endgame_table_size[table_class];
    in.read(reinterpret_cast<char*>(buffer), size);
    return in.gcount() == size;
}

bool load_endgame_tables_from(const std::string& directory, std::ostream& announce) {
    free_endgame_tables();
    bool ok = true;
    for (int c = 0; c < endgame_class_count; ++c) {
        const u32 size = endgame_table_size[c];
        if (size == 0) continue;
        endgame_table[c] = new (std::nothrow) i8[size];
        if (endgame_table[c] == nullptr) {
            ok = false;
        } else if (!load_endgame_table(c, directory, announce)) {
            std::memset(endgame_table[c], 0, size);
            ok = false;
        }
    }
    build_symmetries();
    endgame_tables_ok = ok;
    return ok;
}

bool load_endgame_tables(std::ostream& announce) { return load_endgame_tables_from("", announce); }

void free_endgame_tables() {
    for (auto& table : endgame_table) {
        delete[] table;
        table = nullptr;
    }
    endgame_tables_ok = false;
}

bool classify_endgame(const c_basis_stelling& position, s_endgame_men& men) {
    men = s_endgame_men{};
    for (int sq = 0; sq < 64; ++sq) {
        const Piece p = position.board[sq];
        if (p == empty) continue;
        if (type_of(p) == king) {
            Square& own = color_of(p) == white ? men.white_king : men.black_king;
            if (own != no_square) return false;
            own = static_cast<Square>(sq);
        } else {
            if (men.man != no_square) return false;
            men.man = static_cast<Square>(sq);
            men.man_piece = p;
            men.table_class = man_class(p, men.man);
        }
    }
    return men.white_king != no_square && men.black_king != no_square;
}

void flip_colours(Square& strong_king, Square& weak_king, Square& man, int& side) {
    const Square strong = strong_king;
    strong_king = symmetry[symmetry_ranks][weak_king];
    weak_king = symmetry[symmetry_ranks][strong];
    man = symmetry[symmetry_ranks][man];
    side ^= 1;
}

i8 probe_endgame(const c_stelling& position) {
    if (!endgame_tables_ok) return 0;
    s_endgame_men men;
    if (!classify_endgame(position, men)) return 0;
    int side = position.side;
    const int c = men.table_class;
    if (c == class_bare || c == class_knight || c == class_bishop) return bare_draw_value[side];
    const i8* table = endgame_table[c];
    if (table == nullptr) return 0;
    Square strong_king = men.white_king, weak_king = men.black_king, man = men.man;
    if (color_of(men.man_piece) == black) flip_colours(strong_king, weak_king, man, side);
    u32 offset;
    if (c == class_rook || c == class_queen) {
        map_all(king_symmetry[strong_king], strong_king, weak_king, man);
        offset = piece_table_offset(side, strong_king, weak_king, man);
    } else {
        // A pawn on its first or last rank has no entry.
        if (on_end_rank(man)) return 0;
        if (file_of(man) >= file_e) map_all(symmetry_files, strong_king, weak_king, man);
        offset = pawn_table_offset(side, strong_king, weak_king, man);
    }
    const i8 v = table[offset];
    return v == table_draw ? table_draw_value[side] : v;
}
