#include "strong/strong_engine.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "game/units.h"
#include "search/process_clock.h"

namespace {

constexpr auto idle_poll = std::chrono::milliseconds(2);

}  // namespace

c_strong_engine::c_strong_engine(const c_notatie& game, s_clock* front_end_clock, c_search_stop* front_end_stop,
                                 c_search_report* front_end_report)
    : c_engine(game),
      clock(front_end_clock ? front_end_clock : &own_clock),
      stop_source(front_end_stop),
      report(front_end_report) {
    shared.table = &table;
    position.set_game(game);
    configure(current);
}

c_strong_engine::~c_strong_engine() = default;

void c_strong_engine::take_up(const c_notatie& game, s_clock* front_end_clock, c_search_stop* front_end_stop,
                              c_search_report* front_end_report) {
    record = game;
    position.set_game(game);
    reply_known = false;
    clock = front_end_clock ? front_end_clock : &own_clock;
    stop_source = front_end_stop;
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
    reply_known = false;
    return true;
}

bool c_strong_engine::move_made(const Move& m) {
    if (record.full()) return false;
    reply_known = false;
    position.make(m);
    return c_engine::move_made(m);
}

bool c_strong_engine::move_taken_back() {
    if (record.count == 0) return false;
    reply_known = false;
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
    reply_known = false;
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
    // Only the time on the clock is charged: none while on the opponent's time.
    const i32 elapsed = process_clock_ms() - clock_start_ms;
    if (clock_limited && !pondering) {
        clock->remaining = clock_after_search(clock->remaining, elapsed_tenths(elapsed));
        // Compared with the GUI's next report of the clock to learn its delay.
        clock->search_ms = elapsed;
        last_search_score = best.score > -infinite_score ? best.score : best.previous_score;
        last_search_ply = record.count;
    }
    return last_choice.status;
}

// The second move of the chosen line, or else the table's move for the
// position after the chosen move; only a legal move is kept.
void c_strong_engine::keep_expected_reply(const Move& chosen, const s_root_move& line) {
    reply_known = false;
    position.make(chosen);
    s_table_entry entry;
    u16 wanted = line.pv_length >= 2 ? pack_move(line.pv[1]) : 0;
    if (wanted == 0 && table.probe(position.key, entry)) wanted = entry.move;
    c_keuze_lijst legal(&position.board);
    legal.fill();
    for (int k = 0; wanted != 0 && k < legal.count && !reply_known; ++k) {
        if (!same_move(wanted, legal.moves[k])) continue;
        reply = legal.moves[k];
        reply_known = true;
    }
    position.unmake();
}

bool c_strong_engine::expected_reply(Move& expected) const {
    if (reply_known) expected = reply;
    return reply_known;
}

void c_strong_engine::start_limits() {
    start_ms = clock_start_ms = process_clock_ms();
    pondering = false;
    stopped = e_stop::none;
    shared.stop.store(false, std::memory_order_relaxed);
    shared.depth_limit = fixed_depth;
    apply_level();
    timed = false;
    if (!clock_limited) return;
    if (clock->depth_limit != 0) shared.depth_limit = std::min<int>(shared.depth_limit, clock->depth_limit);
    pondering = clock->pondering;
    // The side to move has played half the moves since the start, rounded down.
    own_moves_made = record.count / 2u;
    const s_time_plan plan = plan_search(*clock, own_moves_made);
    set_limits(plan);
    pace.start(plan, move_context());
}

void c_strong_engine::set_limits(const s_time_plan& plan) {
    timed = plan.timed;
    deadline_ms = start_ms + plan.hard_limit_ms;
    share_ms = plan.share_ms;
}

s_move_context c_strong_engine::move_context() const {
    s_move_context context;
    context.first_out_of_book = clock->first_out_of_book;
    context.previous_score_known = last_search_ply >= 0 && record.count == last_search_ply + 2;
    context.previous_score = last_search_score;
    return context;
}

// The move pondered on was played: from now on the search runs on the clock,
// with the time already searched counted towards the move (a fixed time a
// move runs from now).
void c_strong_engine::go_on_clock() {
    if (!pondering) return;
    pondering = false;
    clock_start_ms = process_clock_ms();
    const i32 pondered_ms = clock_start_ms - start_ms;
    const s_time_plan plan = plan_after_ponder_hit(*clock, own_moves_made, pondered_ms);
    set_limits(plan);
    pace.replan(plan);
}

e_stop c_strong_engine::poll_front_end() {
    const e_stop asked = stop_source->poll();
    if (asked != e_stop::ponder_hit) return asked;
    go_on_clock();
    return timed && process_clock_ms() >= deadline_ms ? e_stop::move_now : e_stop::none;
}

void c_strong_engine::run_threads() {
    table.new_search();
    std::vector<std::thread> helpers;
    for (std::size_t i = 1; i < workers.size(); ++i) helpers.emplace_back([this, i] { workers[i]->iterate(nullptr); });
    workers[0]->iterate(this);
    // Without a time limit the answer waits until the front end asks for it.
    // A depth or node limit (UCI "go depth N") answers when it is reached.
    // A search on the opponent's time that has ended waits for the move it expects.
    if (clock_limited && !timed && (clock->infinite || pondering) && clock->depth_limit == 0 && clock->node_limit == 0)
        wait_for_stop();
    shared.stop.store(true, std::memory_order_relaxed);
    for (std::thread& t : helpers) t.join();
    nodes_searched = total_nodes();
    depth_reached = workers[0]->completed_depth();
}

void c_strong_engine::wait_for_stop() {
    while (!shared.stop.load(std::memory_order_relaxed) && !must_stop(*workers[0]) && !timed)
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
    if (timed && process_clock_ms() >= deadline_ms) {
        stopped = e_stop::move_now;
    } else if (clock_limited && clock->node_limit != 0 && total_nodes() >= clock->node_limit) {
        stopped = e_stop::move_now;
    } else if (level_setting.limited && total_nodes() >= level_now.nodes * level_node_overrun) {
        stopped = e_stop::move_now;
    } else if (stop_source) {
        stopped = poll_front_end();
    }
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
    news.elapsed_ms = process_clock_ms() - start_ms;
    news.best_move = pack_move(best.move);
    news.score = best.score > -infinite_score ? best.score : best.previous_score;
    // Iterations on the opponent's time count too: after a ponder hit the
    // pace knows how the search went.
    const bool another = pace.another_iteration(news);
    return !timed || another;
}

void c_strong_engine::report_line(const c_strong_worker& worker, int depth, int line) const {
    const s_root_move& best = worker.root_move(line);
    s_iteration_report r;
    r.depth = static_cast<u8>(std::min(depth, 255));
    r.score = to_report_score(best.score > -infinite_score ? best.score : best.previous_score);
    r.nodes = static_cast<u32>(std::min<u64>(total_nodes(), UINT32_MAX));
    const i32 elapsed = process_clock_ms() - start_ms;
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
