// The table of searched positions, shared by every search thread. Each entry
// is two words read and written atomically, the key stored xor the data, so
// that a torn entry written by two threads at once reads as a miss instead
// of a wrong move. Its memory is mapped from the system on its own, so that
// a table given back is returned at once and a fresh one arrives zeroed
// without being touched.
#pragma once

#include <atomic>
#include <cstddef>

#include "board/types.h"

enum class e_bound : u8 { none = 0, upper = 1, lower = 2, exact = 3 };

struct s_table_entry {
    u16 move = 0;  // from, to and promotion index, as packed by pack_move; 0: none
    i16 score = 0;
    i16 eval = 0;
    u8 depth = 0;
    e_bound bound = e_bound::none;
};

// A move in 16 bits: from (6), to (6) and the promotion index (2).
constexpr u16 pack_move(const Move& m) {
    return static_cast<u16>(m.from | m.to << 6 | (m.is_promotion() ? m.promotion_index() : 0) << 12);
}
constexpr bool same_move(u16 packed, const Move& m) { return packed != 0 && packed == pack_move(m); }

class c_transposition_table {
public:
    c_transposition_table() { resize(1); }
    ~c_transposition_table() { release(); }
    c_transposition_table(const c_transposition_table&) = delete;
    c_transposition_table& operator=(const c_transposition_table&) = delete;

    // Makes the table mib MiB (at least one), empty; never called while a
    // search runs. False when the system cannot give that much: the table
    // is then as it was.
    bool resize(int mib);
    void clear();
    int size_mib() const { return mib_now; }
    // Called once per search: older entries give way first.
    void new_search() { generation = static_cast<u8>((generation + 1) & generation_mask); }

    bool probe(u64 key, s_table_entry& out) const;
    void store(u64 key, const s_table_entry& e);
    // Thousandths of the first entries holding this search's data.
    int permille_full() const;
    std::size_t bucket_count() const { return buckets; }

private:
    static constexpr int bucket_entries = 4;
    static constexpr u8 generation_mask = 0x3F;
    // Plain words on zeroed pages, read and written through atomic_ref.
    struct s_slot {
        u64 check;  // key xor data
        u64 data;
    };
    struct alignas(64) s_bucket {
        s_slot slots[bucket_entries];
    };

    s_bucket* table = nullptr;
    std::size_t buckets = 0;
    std::size_t mapped_bytes = 0;
    int mib_now = 0;
    u8 generation = 0;

    void release();
    static u64 load(const u64& word) {
        return std::atomic_ref<u64>(const_cast<u64&>(word)).load(std::memory_order_relaxed);
    }
    static void save(u64& word, u64 value) { std::atomic_ref<u64>(word).store(value, std::memory_order_relaxed); }

    s_bucket& bucket_of(u64 key) const {
        return table[static_cast<std::size_t>((static_cast<unsigned __int128>(key) * buckets) >> 64)];
    }
    u64 pack(const s_table_entry& e) const;
    static s_table_entry unpack(u64 data);
    static u8 age_of(u64 data) { return static_cast<u8>((data >> 56) & generation_mask); }
};
