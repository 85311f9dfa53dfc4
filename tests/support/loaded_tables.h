// Loads the generated endgame tables from the build folder around a test,
// quietly, and frees them afterwards.
#pragma once

#include <gtest/gtest.h>

#include "endgame/endgame.h"
#include "support/output_capture.h"
#include "support/test_front_end.h"

class loaded_tables : public testing::Test {
protected:
    void SetUp() override {
        bool ok = false;
        {
            const c_captured_output quiet;
            ok = load_endgame_tables_from(BUILD_DIR, test_output.console_or_silent());
        }
        ASSERT_TRUE(ok) << "generated tables missing in " BUILD_DIR;
    }
    void TearDown() override { free_endgame_tables(); }
};
