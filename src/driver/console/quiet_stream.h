// A stream held quiet for a while: what is written to it meanwhile goes
// nowhere, and it writes again as before afterwards.
#pragma once

#include <ostream>
#include <streambuf>

class c_quiet_stream {
public:
    explicit c_quiet_stream(std::ostream& stream) : quieted(stream), saved(stream.rdbuf(&nowhere)) {}
    ~c_quiet_stream() {
        quieted.flush();
        quieted.rdbuf(saved);
    }
    c_quiet_stream(const c_quiet_stream&) = delete;
    c_quiet_stream& operator=(const c_quiet_stream&) = delete;

private:
    // Takes every character and keeps none.
    class c_discard final : public std::streambuf {
    protected:
        int_type overflow(int_type c) override { return traits_type::not_eof(c); }
    };

    std::ostream& quieted;
    c_discard nowhere;
    std::streambuf* saved;
};
