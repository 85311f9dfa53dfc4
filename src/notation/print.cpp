// Placeholder until the printers land.
#include "notation/print.h"

std::ostream& print_square(std::ostream& os, Square) { return os; }
std::ostream& print_long(std::ostream& os, const Move&) { return os; }
std::ostream& print_column(std::ostream& os, const Move&) { return os; }
std::ostream& print_short(std::ostream& os, const Move&, const char*) { return os; }
std::ostream& print_coordinate(std::ostream& os, const Move&) { return os; }
std::ostream& print_clock(std::ostream& os, u32) { return os; }
std::ostream& print_board(std::ostream& os, const c_basis_stelling&, bool) { return os; }
std::ostream& print_placements(std::ostream& os, const c_basis_stelling&) { return os; }
std::ostream& print_move_list(std::ostream& os, const c_keuze_lijst&, int) { return os; }
u8 mark_disambiguation(const Move*, int, Move&) { return 0; }
