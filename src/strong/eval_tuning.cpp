#include "strong/eval_tuning.h"

#include <cmath>

#include "strong/strong_eval_terms.h"

namespace {

// The predicted result of a white evaluation e: 1 / (1 + 10^(-k e / 400)),
// so that k near 1 reads the evaluation as centipawns.
constexpr double scale_base = 400.0;
double predicted(double k, double e) { return 1.0 / (1.0 + std::pow(10.0, -k * e / scale_base)); }

}  // namespace

t_tuning_weights tuning_weights_from(const s_weight* weights) {
    t_tuning_weights w;
    for (int i = 0; i < eval_weight_count; ++i) {
        w.push_back(weights[i].mg);
        w.push_back(weights[i].eg);
    }
    return w;
}

void c_tuning_set::add(const c_stelling& pos, double white_result) {
    s_eval_trace trace;
    trace_own_evaluation(pos, trace);
    s_entry entry{coefficients.size(), 0, trace.phase, white_result};
    for (int i = 0; i < eval_weight_count; ++i)
        if (trace.coefficients[i] != 0) coefficients.push_back({static_cast<u16>(i), trace.coefficients[i]});
    entry.end = coefficients.size();
    entries.push_back(entry);
}

double c_tuning_set::evaluation(std::size_t i, const t_tuning_weights& w) const {
    const s_entry& e = entries[i];
    double mg = 0, eg = 0;
    for (std::size_t j = e.first; j < e.end; ++j) {
        const std::size_t at = 2u * coefficients[j].index;
        mg += w[at] * coefficients[j].count;
        eg += w[at + 1] * coefficients[j].count;
    }
    return (mg * e.phase + eg * (phase_full - e.phase)) / phase_full;
}

double c_tuning_set::error(const t_tuning_weights& w, double k) const {
    double sum = 0;
    for (std::size_t i = 0; i < size(); ++i) {
        const double miss = entries[i].result - predicted(k, evaluation(i, w));
        sum += miss * miss;
    }
    return size() > 0 ? sum / static_cast<double>(size()) : 0;
}

void c_tuning_set::gradient(const t_tuning_weights& w, double k, t_tuning_weights& gradient) const {
    gradient.assign(w.size(), 0.0);
    const double slope = k * std::log(10.0) / scale_base;
    const double share = 1.0 / static_cast<double>(size());
    for (std::size_t i = 0; i < size(); ++i) {
        const s_entry& e = entries[i];
        const double p = predicted(k, evaluation(i, w));
        // d(result - p)^2 / d(eval), spread over the two sums by phase.
        const double d = -2.0 * (e.result - p) * p * (1 - p) * slope * share;
        const double d_mg = d * e.phase / phase_full, d_eg = d * (phase_full - e.phase) / phase_full;
        for (std::size_t j = e.first; j < e.end; ++j) {
            const std::size_t at = 2u * coefficients[j].index;
            gradient[at] += d_mg * coefficients[j].count;
            gradient[at + 1] += d_eg * coefficients[j].count;
        }
    }
}

double c_tuning_set::fit_scale(const t_tuning_weights& w) const {
    // The error is smooth with one minimum in k: narrow a bracket by thirds.
    double low = 0.05, high = 5.0;
    for (int round = 0; round < 60; ++round) {
        const double a = low + (high - low) / 3, b = high - (high - low) / 3;
        if (error(w, a) < error(w, b))
            high = b;
        else
            low = a;
    }
    return (low + high) / 2;
}

void c_adam::step(t_tuning_weights& w, const t_tuning_weights& gradient) {
    constexpr double beta1 = 0.9, beta2 = 0.999, epsilon = 1e-8;
    if (mean.empty()) {
        mean.assign(w.size(), 0.0);
        square.assign(w.size(), 0.0);
    }
    ++steps;
    const double correct1 = 1 - std::pow(beta1, steps), correct2 = 1 - std::pow(beta2, steps);
    for (std::size_t i = 0; i < w.size(); ++i) {
        mean[i] = beta1 * mean[i] + (1 - beta1) * gradient[i];
        square[i] = beta2 * square[i] + (1 - beta2) * gradient[i] * gradient[i];
        w[i] -= rate * (mean[i] / correct1) / (std::sqrt(square[i] / correct2) + epsilon);
    }
}
