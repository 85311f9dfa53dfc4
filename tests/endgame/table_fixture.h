// Loads the generated tables from the build folder around a test, quietly.
#pragma once

#include <gtest/gtest.h>

#include "endgame/endgame.h"
#include "support/test_front_end.h"

class loaded_tables : public testing::Test {
protected:
    void SetUp() override {
        testing::internal::CaptureStdout();
        const bool ok = load_endgame_tables_from(BUILD_DIR, test_output.console_or_silent());
        testing::internal::GetCapturedStdout();
        ASSERT_TRUE(ok) << "generated tables missing in " BUILD_DIR;
    }
    void TearDown() override { free_endgame_tables(); }
};

// A probe answer read as a game result for the side to move.
struct s_answer {
    enum kind_t { draw, win, loss, invalid } kind;
    int moves;
};

inline s_answer answer_of(i8 v) {
    if (v == 1 || v == -1 || v == 63 || v == -63) return {s_answer::draw, 0};
    if (is_table_win(v)) return {s_answer::win, win_moves(v)};
    if (is_table_loss(v)) return {s_answer::loss, loss_moves(v)};
    return {s_answer::invalid, 0};
}
