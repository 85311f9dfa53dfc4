#include "strong/strong_engine.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "game/units.h"
#include "search/process_clock.h"

namespace {

constexpr auto idle_poll = std::chrono::milliseconds(2);
// A GUI shows the root move being searched; once a second is enough, and a
// search shorter than a second tells none.
constexpr i32 current_move_interval_ms = 1000;

}  // namespace

c_strong_engine::c_strong_engine(const c_notatie& game, s_clock* front_end_clock, c_search_stop* front_end_stop,
                                 c_search_report* front_end_report)
    : c_engine(game), report(front_end_report) {
    limiter.attach(front_end_clock ? front_end_clock : &own_clock, front_end_stop);
    shared.table = &table;
    position.set_game(game);
    configure(current);
}

c_strong_engine::~c_strong_engine() = default;

void c_strong_engine::take_up(const c_notatie& game, s_clock* front_end_clock, c_search_stop* front_end_stop,
                              c_search_report* front_end_report) {
    record = game;
    position.set_game(game);
    expected.forget();
    limiter.attach(front_end_clock ? front_end_clock : &own_clock, front_end_stop);
    report = front_end_report;
}

bool c_strong_engine::configure(const s_strong_settings& wanted) {
    s_strong_settings s = wanted;
    s.hash_mib = std::clamp(s.hash_mib, 1, strong_max_hash_mib);
    s.threads = std::clamp(s.threads, 1, strong_max_threads);
    s.multipv = std::clamp(s.multipv, 1, strong_max_multipv);
    // A table the system cannot give leaves the one there is.
    const bool table_taken = s.hash_mib == table.size_mib() || table.resize(s.hash_mib);
    if (!table_taken) s.hash_mib = table.size_mib();
    while (static_cast<int>(workers.size()) < s.threads)
        workers.push_back(std::make_unique<c_strong_worker>(shared, static_cast<int>(workers.size())));
    workers.resize(static_cast<std::size_t>(s.threads));
    shared.multipv = s.multipv;
    current = s;
    return table_taken;
}

bool c_strong_engine::forget_searches() {
    table.clear();
    expected.forget();
    return true;
}

bool c_strong_engine::move_made(const Move& m) {
    if (record.full()) return false;
    expected.forget();
    position.make(m);
    return c_engine::move_made(m);
}

bool c_strong_engine::move_taken_back() {
    if (record.count == 0) return false;
    expected.forget();
    position.unmake();
    return c_engine::move_taken_back();
}

e_status c_strong_engine::single_reply(Move* replies, u8& count) {
    last_choice = s_search_result{};
    if (root_list.count == 0) {
        count = 0;
        last_choice.status = position.board.side_in_check() ? status_checkmated : status_stalemated;
        return last_choice.status;
    }
    if (count > 0) {
        replies[0] = root_list.moves[0];
        count = 1;
    }
    last_choice.status = status_single_move;
    last_choice.move = root_list.moves[0];
    return status_single_move;
}

e_status c_strong_engine::choose_move(Move* replies, u8& count) {
    expected.forget();
    root_list.fill();
    if (root_list.count <= 1) return single_reply(replies, count);
    start_limits();
    for (auto& w : workers) w->prepare(position, root_list.moves, root_list.count);
    run_threads();
    if (level_setting.limited) think_naturally();
    if (stopped == e_stop::abandon) {
        count = 0;
        last_choice = s_search_result{};
        return status_no_answer;
    }
    const c_strong_worker& main = *workers[0];
    const int wanted = std::min<int>(count, main.root_count());
    for (int i = 0; i < wanted; ++i) replies[i] = main.root_move(i).move;
    count = static_cast<u8>(wanted);
    const s_root_move& best = main.root_move(0);
    int score = best.score > -infinite_score ? best.score : best.previous_score;
    const int chosen = level_choice();
    if (chosen >= 0) {
        if (count > 0) replies[0] = level_lines[chosen].move;
        score = level_lines[chosen].score;
    }
    last_choice = s_search_result{};
    last_choice.status = score >= mate_bound ? status_mate_found : status_limit_reached;
    last_choice.move = chosen >= 0 ? level_lines[chosen].move : best.move;
    // The result is seen from the side that replies.
    last_choice.score = to_report_score(reply_view(score));
    last_choice.counters[0] = static_cast<u32>(std::min<u64>(nodes_searched, UINT32_MAX));
    keep_expected_reply(last_choice.move, chosen >= 0 ? s_root_move{} : best);
    if (limiter.charge(process_clock_ms() - limiter.start_ms())) {
        last_search_score = best.score > -infinite_score ? best.score : best.previous_score;
        last_search_ply = record.count;
    }
    return last_choice.status;
}

// The second move of the chosen line, or else the table's move for the
// position after the chosen move.
void c_strong_engine::keep_expected_reply(const Move& chosen, const s_root_move& line) {
    expected.forget();
    position.make(chosen);
    s_table_entry entry;
    u16 wanted = line.pv_length >= 2 ? pack_move(line.pv[1]) : 0;
    if (wanted == 0 && table.probe(position.key, entry)) wanted = entry.move;
    if (wanted != 0) expected.find(position.board, [wanted](const Move& m) { return same_move(wanted, m); });
    position.unmake();
}

bool c_strong_engine::expected_reply(Move& reply) const { return expected.get(reply); }

void c_strong_engine::start_limits() {
    stopped = e_stop::none;
    shared.stop.store(false, std::memory_order_relaxed);
    shared.depth_limit = fixed_depth;
    apply_level();
    // The side to move has played half the moves since the start, rounded down.
    limiter.start(limits, clock_limited, record.count / 2u, false);
    shared.depth_limit = limiter.last_depth(shared.depth_limit);
    current_move_shown_ms = limiter.start_ms();
    if (clock_limited) pace.start(limiter.plan(), move_context());
}

s_move_context c_strong_engine::move_context() const {
    s_move_context context;
    context.first_out_of_book = limits.first_out_of_book;
    context.previous_score_known = last_search_ply >= 0 && record.count == last_search_ply + 2;
    context.previous_score = last_search_score;
    return context;
}

// A ponder hit gives the pace the limits on the clock; what the iterations
// found so far stays.
e_stop c_strong_engine::poll_front_end() {
    const e_stop asked = limiter.poll_front_end();
    if (limiter.take_new_plan()) pace.replan(limiter.plan());
    return asked;
}

void c_strong_engine::run_threads() {
    table.new_search();
    std::vector<std::thread> helpers;
    for (std::size_t i = 1; i < workers.size(); ++i) helpers.emplace_back([this, i] { workers[i]->iterate(nullptr); });
    workers[0]->iterate(this);
    // Without a time limit the answer waits until the front end asks for it.
    // A depth or node limit (UCI "go depth N") answers when it is reached.
    // A search on the opponent's time that has ended waits for the move it expects.
    if (limiter.waits_for_stop()) wait_for_stop();
    shared.stop.store(true, std::memory_order_relaxed);
    for (std::thread& t : helpers) t.join();
    nodes_searched = total_nodes();
    depth_reached = workers[0]->completed_depth();
}

void c_strong_engine::wait_for_stop() {
    while (!shared.stop.load(std::memory_order_relaxed) && !must_stop(*workers[0]) && !limiter.timed())
        std::this_thread::sleep_for(idle_poll);
}

u64 c_strong_engine::total_nodes() const {
    u64 n = 0;
    for (const auto& w : workers) n += w->nodes();
    return n;
}

bool c_strong_engine::must_stop(const c_strong_worker& worker) {
    (void)worker;
    if (stopped != e_stop::none) return true;
    const u64 nodes = total_nodes();
    stopped = limiter.limit_reached(nodes);
    if (stopped == e_stop::none && level_setting.limited && nodes >= level_now.nodes * level_node_overrun)
        stopped = e_stop::move_now;
    if (stopped == e_stop::none) stopped = poll_front_end();
    return stopped != e_stop::none;
}

bool c_strong_engine::iteration_done(const c_strong_worker& worker, int depth, int lines) {
    // A level searches more lines than it shows.
    if (report)
        for (int line = 0; line < std::min(lines, current.multipv); ++line) report_line(worker, depth, line);
    // A level's strength is its nodes and depth, not the clock: only the hard
    // deadline cuts it short.
    if (level_setting.limited) return level_iteration_done(worker, lines);
    if (!clock_limited) return true;
    const s_root_move& best = worker.root_move(0);
    s_iteration_news news;
    news.elapsed_ms = process_clock_ms() - limiter.start_ms();
    news.best_move = pack_move(best.move);
    news.score = best.score > -infinite_score ? best.score : best.previous_score;
    // Iterations on the opponent's time count too: after a ponder hit the
    // pace knows how the search went.
    const bool another = pace.another_iteration(news);
    return !limiter.timed() || another;
}

void c_strong_engine::report_line(const c_strong_worker& worker, int depth, int line) const {
    const s_root_move& best = worker.root_move(line);
    s_iteration_report r;
    r.depth = static_cast<u8>(std::min(depth, 255));
    r.score = to_report_score(best.score > -infinite_score ? best.score : best.previous_score);
    r.nodes = static_cast<u32>(std::min<u64>(total_nodes(), UINT32_MAX));
    const i32 elapsed = process_clock_ms() - limiter.start_ms();
    r.elapsed_ms = elapsed > 0 ? static_cast<u32>(elapsed) : 0;
    r.pv = best.pv;
    r.pv_length = best.pv_length;
    r.multipv = static_cast<u8>(line + 1);
    r.seldepth = static_cast<u8>(std::clamp(worker.seldepth(), 0, 255));
    r.hashfull = table.permille_full();
    r.counted = false;
    r.root = &position.board;
    report->iteration_done(r);
}

void c_strong_engine::root_move_started(const Move& move, int number, int depth) {
    if (!report) return;
    const i32 now = process_clock_ms();
    if (now - current_move_shown_ms < current_move_interval_ms) return;
    current_move_shown_ms = now;
    report->current_move(s_current_move_report{static_cast<u8>(std::min(depth, 255)), move, number});
}
