// Texel's method for the strong player's evaluation weights: positions from
// games with their results, each traced once, and the mean squared error of
// the predicted result sigmoid(K x eval) against the real one, with its exact
// gradient in the weights (the evaluation is linear in them).
#pragma once

#include <cstddef>
#include <vector>

#include "board/stelling.h"
#include "strong/eval_weights.h"

// Parameters as the tuner holds them: weight i's middle-game value at 2i,
// its endgame value at 2i + 1.
using t_tuning_weights = std::vector<double>;
t_tuning_weights tuning_weights_from(const s_weight* weights);

class c_tuning_set {
public:
    // A position with its game's result from white's view (1, 0.5 or 0).
    void add(const c_stelling& pos, double white_result);
    std::size_t size() const { return entries.size(); }

    // White's evaluation of position i with the weights, untruncated.
    double evaluation(std::size_t i, const t_tuning_weights& w) const;
    // The mean squared error of the predicted results at scale k.
    double error(const t_tuning_weights& w, double k) const;
    // The error's gradient in the weights at scale k, into gradient.
    void gradient(const t_tuning_weights& w, double k, t_tuning_weights& gradient) const;
    // The scale k that makes the weights predict the results best.
    double fit_scale(const t_tuning_weights& w) const;

private:
    struct s_coefficient {
        u16 index;
        i16 count;
    };
    struct s_entry {
        std::size_t first;  // into coefficients
        std::size_t end;
        int phase;
        double result;
    };
    std::vector<s_entry> entries;
    std::vector<s_coefficient> coefficients;
};

// Adam: a gradient step per weight scaled by running averages of the
// gradient and its square.
class c_adam {
public:
    explicit c_adam(double step_size) : rate(step_size) {}
    void step(t_tuning_weights& w, const t_tuning_weights& gradient);

private:
    double rate;
    int steps = 0;
    t_tuning_weights mean, square;
};
