// The player that chooses its moves by searching.
#pragma once

#include "driver/engine.h"

class c_zwerk_engine : public c_engine {
public:
    explicit c_zwerk_engine(const c_notatie& game) : c_engine(game) {}
};
