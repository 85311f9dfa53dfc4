#include "strong/transposition_table.h"

#include <sys/mman.h>

#include <cstring>

namespace {

constexpr std::size_t bytes_per_mib = std::size_t{1} << 20;
constexpr int bound_shift = 62, generation_shift = 56, depth_shift = 48, eval_shift = 32, score_shift = 16;

}  // namespace

bool c_transposition_table::resize(int mib) {
    if (mib < 1) mib = 1;
    if (table && mib == mib_now) {
        clear();
        return true;
    }
    const std::size_t bytes = static_cast<std::size_t>(mib) * bytes_per_mib;
    void* mapped = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapped == MAP_FAILED) return false;
#ifdef MADV_HUGEPAGE
    // Fewer page-table misses on a table probed at random; a hint only.
    madvise(mapped, bytes, MADV_HUGEPAGE);
#endif
    release();
    table = static_cast<s_bucket*>(mapped);
    mapped_bytes = bytes;
    buckets = bytes / sizeof(s_bucket);
    mib_now = mib;
    generation = 0;
    return true;
}

void c_transposition_table::release() {
    if (table) munmap(table, mapped_bytes);
    table = nullptr;
    buckets = mapped_bytes = 0;
    mib_now = 0;
}

// The system hands the pages back zeroed at their next touch, so a large
// table is emptied without writing it; memset where that is refused.
void c_transposition_table::clear() {
    if (table && madvise(table, mapped_bytes, MADV_DONTNEED) != 0) std::memset(table, 0, mapped_bytes);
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
        const u64 data = load(s.data);
        if ((load(s.check) ^ data) != key || data == 0) continue;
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
        const u64 data = load(s.data);
        if ((load(s.check) ^ data) == key && data != 0) {
            s_table_entry old = unpack(data);
            s_table_entry fresh = e;
            if (fresh.move == 0) fresh.move = old.move;
            if (e.bound != e_bound::exact && old.depth > e.depth + 3 && age_of(data) == generation) return;
            const u64 packed = pack(fresh);
            save(s.data, packed);
            save(s.check, key ^ packed);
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
    save(victim->data, packed);
    save(victim->check, key ^ packed);
}

int c_transposition_table::permille_full() const {
    int used = 0;
    const std::size_t sample = buckets < 250 ? buckets : 250;
    for (std::size_t i = 0; i < sample; ++i)
        for (const s_slot& s : table[i].slots) {
            const u64 data = load(s.data);
            if (data != 0 && age_of(data) == generation) ++used;
        }
    return sample == 0 ? 0 : static_cast<int>(static_cast<std::size_t>(used) * 1000 / (sample * bucket_entries));
}
