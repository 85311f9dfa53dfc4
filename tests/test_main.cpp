#include <gtest/gtest.h>

#include "board/bitbord.h"

int main(int argc, char** argv) {
    init_tables();
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
