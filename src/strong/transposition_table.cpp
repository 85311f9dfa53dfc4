#include "strong/transposition_table.h"

#include <new>

namespace {

constexpr std::size_t bytes_per_mib = std::size_t{1} << 20;
constexpr int bound_shift = 62, generation_shift = 56, depth_shift = 48, eval_shift = 32, score_shift = 16;

}  // namespace

void c_transposition_table::resize(int mib) {
    if (mib < 1) mib = 1;
    const std::size_t wanted = static_cast<std::size_t>(mib) * bytes_per_mib / sizeof(s_bucket);
    if (wanted != buckets || !table) {
        table.reset();
        table.reset(new s_bucket[wanted]);
        buckets = wanted;
    }
    clear();
}

void c_transposition_table::clear() {
    for (std::size_t i = 0; i < buckets; ++i)
        for (s_slot& s : table[i].slots) {
            s.check.store(0, std::memory_order_relaxed);
            s.data.store(0, std::memory_order_relaxed);
        }
    generation = 0;
}

u64 c_transposition_table::pack(const s_table_entry& e) const {
    return u64{static_cast<u8>(e.bound)} << bound_shift | u64{generation} << generation_shift |
           u64{e.depth} << depth_shift | u64{static_cast<u16>(e.eval)} << eval_shift |
           u64{static_cast<u16>(e.score)} << score_shift | e.move;
}

s_table_entry c_transposition_table::unpack(u64 data) {
    s_table_entry e;
    e.move = static_cast<u16>(data);
    e.score = static_cast<i16>(static_cast<u16>(data >> score_shift));
    e.eval = static_cast<i16>(static_cast<u16>(data >> eval_shift));
    e.depth = static_cast<u8>(data >> depth_shift);
    e.bound = static_cast<e_bound>(data >> bound_shift);
    return e;
}

bool c_transposition_table::probe(u64 key, s_table_entry& out) const {
    for (const s_slot& s : bucket_of(key).slots) {
        const u64 data = s.data.load(std::memory_order_relaxed);
        if ((s.check.load(std::memory_order_relaxed) ^ data) != key || data == 0) continue;
        out = unpack(data);
        return true;
    }
    return false;
}

// Depth-preferred with aging: the same position is overwritten unless the
// old entry is much deeper with a move the new one lacks; otherwise the
// slot worth least (shallow, and from an older search) gives way.
void c_transposition_table::store(u64 key, const s_table_entry& e) {
    s_bucket& b = bucket_of(key);
    s_slot* victim = nullptr;
    int least_worth = 1 << 30;
    for (s_slot& s : b.slots) {
        const u64 data = s.data.load(std::memory_order_relaxed);
        if ((s.check.load(std::memory_order_relaxed) ^ data) == key && data != 0) {
            s_table_entry old = unpack(data);
            s_table_entry fresh = e;
            if (fresh.move == 0) fresh.move = old.move;
            if (e.bound != e_bound::exact && old.depth > e.depth + 3 && age_of(data) == generation) return;
            const u64 packed = pack(fresh);
            s.data.store(packed, std::memory_order_relaxed);
            s.check.store(key ^ packed, std::memory_order_relaxed);
            return;
        }
        const int age = (generation - age_of(data)) & generation_mask;
        const int worth = data == 0 ? -1000 : static_cast<int>(static_cast<u8>(data >> depth_shift)) - 8 * age;
        if (worth < least_worth) {
            least_worth = worth;
            victim = &s;
        }
    }
    const u64 packed = pack(e);
    victim->data.store(packed, std::memory_order_relaxed);
    victim->check.store(key ^ packed, std::memory_order_relaxed);
}

int c_transposition_table::permille_full() const {
    int used = 0;
    const std::size_t sample = buckets < 250 ? buckets : 250;
    for (std::size_t i = 0; i < sample; ++i)
        for (const s_slot& s : table[i].slots) {
            const u64 data = s.data.load(std::memory_order_relaxed);
            if (data != 0 && age_of(data) == generation) ++used;
        }
    return sample == 0 ? 0 : static_cast<int>(static_cast<std::size_t>(used) * 1000 / (sample * bucket_entries));
}
