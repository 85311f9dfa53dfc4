# The perft tool, run as a user runs it.
set(PERFT_RUN bash ${CMAKE_CURRENT_LIST_DIR}/perft_tool_run.sh $<TARGET_FILE:perft>)
set(START_FEN "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1")

add_test(NAME perft_tool.divide_start_position
         COMMAND ${PERFT_RUN} output ${CMAKE_CURRENT_LIST_DIR}/perft_divide_start_2.txt --divide ${START_FEN} 2)
add_test(NAME perft_tool.total_only
         COMMAND ${PERFT_RUN} output ${CMAKE_CURRENT_LIST_DIR}/perft_total_kiwipete_3.txt
                 "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq -" 3)

# name | expected words of the message | FEN | depth
set(PERFT_BAD_INPUTS
  "nine_ranks|more than 8 ranks|8/8/8/8/8/8/8/8/8 w - -|1"
  "seven_ranks|fewer than 8 ranks|8/8/8/8/8/8/8 w - -|1"
  "nine_files|longer than 8 squares|rnbqkbnrr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq -|1"
  "nine_empty|unexpected character '9'|rnbqkbnr/pppppppp/9/8/8/8/PPPPPPPP/RNBQKBNR w KQkq -|1"
  "short_rank|fewer than 8 squares|rnbqkbnr/ppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq -|1"
  "unknown_letter|unexpected character 'x'|rnbqkbnr/ppppxppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq -|1"
  "no_side|side to move missing|rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR|1"
  "bad_side|side to move|rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR x KQkq -|1"
  "bad_castling|castling|rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQxk -|1"
  "ep_wrong_rank|en-passant|rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq e3|1"
  "ep_off_board|en-passant|rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq e9|1"
  "ep_without_double_step|double pawn step|rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq e6|1"
  "no_kings|black has not exactly one king|8/8/8/8/8/8/8/8 w - -|1"
  "two_kings|white has not exactly one king|4k3/8/8/8/8/8/8/3KK3 w - -|1"
  "pawn_on_rank_8|a pawn stands on rank 8|P3k3/8/8/8/8/8/8/4K3 w - -|1"
  "pawn_on_rank_1|a pawn stands on rank 1|4k3/8/8/8/8/8/8/p3K3 w - -|1"
  "king_en_prise|the side not to move is in check|4k3/8/8/8/8/8/8/4K2r b - -|1"
  "negative_depth|bad depth|${START_FEN}|-1"
  "huge_depth|bad depth|${START_FEN}|99999999999999999999"
  "depth_21|bad depth|${START_FEN}|21"
  "depth_not_a_number|bad depth|${START_FEN}|3x"
)
foreach(entry ${PERFT_BAD_INPUTS})
  string(REPLACE "|" ";" fields "${entry}")
  list(GET fields 0 name)
  list(GET fields 1 message)
  list(GET fields 2 fen)
  list(GET fields 3 depth)
  add_test(NAME perft_tool.rejects_${name} COMMAND ${PERFT_RUN} rejects "${message}" "${fen}" "${depth}")
endforeach()
add_test(NAME perft_tool.rejects_empty_fen COMMAND ${PERFT_RUN} rejects "empty FEN" "" 1)
add_test(NAME perft_tool.rejects_empty_depth COMMAND ${PERFT_RUN} rejects "bad depth" ${START_FEN} "")
add_test(NAME perft_tool.rejects_missing_depth COMMAND ${PERFT_RUN} rejects "usage" ${START_FEN})
add_test(NAME perft_tool.rejects_no_arguments COMMAND ${PERFT_RUN} rejects "usage")
