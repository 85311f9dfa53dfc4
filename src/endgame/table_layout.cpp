/*
 * Per material class, the table file's name and byte size, in class order.
 */
#include "endgame/table_layout.h"

const char* const endgame_table_name[endgame_class_count] = {"KK",  "KaK", "KbK", "KcK", "KdK",
                                                             "KNK", "KBK", "KRK", "KQK"};
// Zero for bare, knight and bishop.
const u32 endgame_table_size[endgame_class_count] = {
    0, pawn_table_bytes,  pawn_table_bytes, pawn_table_bytes, pawn_table_bytes, 0,
    0, piece_table_bytes, piece_table_bytes};
