// The front end's line reader and its watch on the input during a search.
#include "driver/shared/input_lines.h"

#include <gtest/gtest.h>

#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "driver/shared/input_interrupt.h"
#include "driver/xboard/xboard_front_end.h"
#include "support/test_front_end.h"

namespace {

// Bytes that arrive in pieces; an empty piece is a moment at which nothing
// has arrived yet.
class c_piece_source final : public c_byte_source {
public:
    explicit c_piece_source(std::vector<std::string> arriving) : pieces(std::move(arriving)) {}
    int read_some(char* buffer, int size, bool wait) override {
        while (next < pieces.size() && pieces[next].empty()) {
            ++next;
            if (!wait) return 0;
        }
        if (next == pieces.size()) return -1;
        std::string& piece = pieces[next];
        const int count = std::min(size, static_cast<int>(piece.size()));
        std::memcpy(buffer, piece.data(), static_cast<size_t>(count));
        piece.erase(0, static_cast<size_t>(count));
        if (piece.empty()) ++next;
        return count;
    }

private:
    std::vector<std::string> pieces;
    size_t next = 0;
};

// "answer" lines are answered, "stop" ends the search with its move, the rest wait.
class c_test_interrupt final : public c_input_interrupt {
public:
    using c_input_interrupt::c_input_interrupt;
    int answered = 0;

protected:
    e_line_during_search during_search(const char* line) override {
        if (std::strcmp(line, "stop") == 0) return e_line_during_search::move_now;
        if (std::strcmp(line, "answer") != 0) return e_line_during_search::wait;
        ++answered;
        return e_line_during_search::answered;
    }
};

std::vector<std::string> all_lines(c_input_lines& input) {
    std::vector<std::string> lines;
    char line[command_line_size];
    while (input.next_line(line)) lines.push_back(line);
    return lines;
}

TEST(InputLines, LinesAcrossPiecesAndPauses) {
    c_piece_source source({"go", "", "\nping 1\r\nnew", "", "", "\n\nlast without end"});
    c_input_lines input(source);
    EXPECT_EQ(all_lines(input), (std::vector<std::string>{"go", "ping 1", "new", "", "last without end"}));
    EXPECT_TRUE(input.ended());
}

TEST(InputLines, ReadingReadyLinesNeverWaits) {
    c_piece_source source({"go\nping", "", "", " 2\n"});
    c_input_lines input(source);
    input.read_ready();
    ASSERT_EQ(input.end() - input.first(), 1u);
    EXPECT_STREQ(input.line_at(input.first()), "go");
    input.read_ready();  // the pause: nothing more yet
    EXPECT_EQ(input.end() - input.first(), 1u);
    input.read_ready();
    EXPECT_EQ(input.end() - input.first(), 2u);
    EXPECT_STREQ(input.line_at(input.first() + 1), "ping 2");
}

TEST(InputLines, MoreLinesThanTheQueueHoldsAreAllRead) {
    std::string text;
    for (int k = 0; k < 3 * c_input_lines::queue_capacity; ++k) text += std::to_string(k) + "\n";
    c_piece_source source({text});
    c_input_lines input(source);
    input.read_ready();
    EXPECT_EQ(input.end() - input.first(), static_cast<u64>(c_input_lines::queue_capacity));
    const std::vector<std::string> lines = all_lines(input);
    ASSERT_EQ(lines.size(), static_cast<size_t>(3 * c_input_lines::queue_capacity));
    EXPECT_EQ(lines.back(), std::to_string(3 * c_input_lines::queue_capacity - 1));
}

// A line over 79 characters is one line, cut and marked; a 79-character line
// ending in CR LF is not too long.
TEST(InputLines, LongLineIsDiscardedWhole) {
    const std::string first(79, 'a');
    c_piece_source source({first + "X" + "rest\n" + first + "\r\nnext\n"});
    c_input_lines input(source);
    char line[command_line_size];
    ASSERT_TRUE(input.next_line(line));
    EXPECT_EQ(std::string(line), first);
    EXPECT_TRUE(input.last_line_too_long());
    ASSERT_TRUE(input.next_line(line));
    EXPECT_EQ(std::string(line), first);
    EXPECT_FALSE(input.last_line_too_long());
    ASSERT_TRUE(input.next_line(line));
    EXPECT_EQ(std::string(line), "next");
    EXPECT_FALSE(input.next_line(line));
}

// While searching: "?" ends the search with its move and is used up; a word
// that ends the game ends it without a move and stays to be read; every other
// line waits in order.
TEST(XboardInterrupt, LinesDuringASearch) {
    const struct {
        const char* arriving;
        e_stop first_poll;
        std::vector<std::string> read_after;
    } cases[] = {
        {"time 100\notim 200\ne7e5\nping 4\n", e_stop::none, {"time 100", "otim 200", "e7e5", "ping 4"}},
        {"post\n?\nping 5\n", e_stop::move_now, {"post", "ping 5"}},
        {"ping 6\nnew\nping 7\n", e_stop::abandon, {"ping 6", "new", "ping 7"}},
        {"result 1-0 {White mates}\n", e_stop::abandon, {"result 1-0 {White mates}"}},
        {"force\n", e_stop::abandon, {"force"}},
        {"quit\n", e_stop::abandon, {"quit"}},
        {"undo\n", e_stop::abandon, {"undo"}},
        {"remove\n", e_stop::abandon, {"remove"}},
        {"?\nnew\n", e_stop::move_now, {"new"}},  // the move first: "new" comes after it
    };
    for (const auto& c : cases) {
        // The input goes on: a pause follows the lines.
        c_piece_source source({c.arriving, "", "", ""});
        c_input_lines input(source);
        std::ostringstream replies;
        c_xboard_front_end front_end(input, replies);
        EXPECT_EQ(front_end.input_watch().poll(), c.first_poll) << c.arriving;
        EXPECT_EQ(all_lines(input), c.read_after) << c.arriving;
    }
}

TEST(XboardInterrupt, LineArrivingLaterIsSeenAtALaterPoll) {
    c_piece_source source({"otim 100\n", "", "?\n", "", ""});
    c_input_lines input(source);
    std::ostringstream replies;
    c_xboard_front_end front_end(input, replies);
    c_search_stop& interrupt = front_end.input_watch();
    EXPECT_EQ(interrupt.poll(), e_stop::none);
    EXPECT_EQ(interrupt.poll(), e_stop::move_now);
    EXPECT_EQ(interrupt.poll(), e_stop::none);  // used up
}

// Nobody is left to want the search's answer once the input has ended, or
// once the replies can no longer be written; the lines still queued are read
// after it.
TEST(XboardInterrupt, EndOfInputOrAClosedOutputEndsTheSearch) {
    for (const std::vector<std::string>& arriving : {std::vector<std::string>{}, {"ping 1\n"}}) {
        c_piece_source source(arriving);
        c_input_lines input(source);
        std::ostringstream replies;
        c_xboard_front_end front_end(input, replies);
        EXPECT_EQ(front_end.input_watch().poll(), e_stop::abandon);
        EXPECT_EQ(all_lines(input).size(), arriving.size());
    }
    c_piece_source source({"", "", ""});
    c_input_lines input(source);
    std::ostringstream replies;
    c_test_interrupt interrupt(input, replies);
    EXPECT_EQ(interrupt.poll(), e_stop::none);
    replies.setstate(std::ios::badbit);
    EXPECT_EQ(interrupt.poll(), e_stop::abandon);
}

// Answered lines leave the queue at once, wherever they stand, so that a
// search hears a "stop" behind any number of them.
TEST(InputInterrupt, ThousandsOfAnsweredLinesLeaveRoomForTheNext) {
    std::vector<std::string> arriving;
    for (int k = 0; k < 5000; ++k) arriving.push_back(k == 2 ? "wait\n" : "answer\n");
    arriving.push_back("stop\n");
    arriving.push_back("");
    c_piece_source source(arriving);
    c_input_lines input(source);
    std::ostringstream replies;
    c_test_interrupt interrupt(input, replies);
    e_stop stop = e_stop::none;
    for (int polls = 0; polls < 10000 && stop == e_stop::none; ++polls) stop = interrupt.poll();
    EXPECT_EQ(stop, e_stop::move_now);
    EXPECT_EQ(interrupt.answered, 4999);
    EXPECT_EQ(all_lines(input), std::vector<std::string>{"wait"});
}

}  // namespace
