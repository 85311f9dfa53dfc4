// What the GUI has said of itself to the xboard front end: the protocol it
// speaks and whether it wants the thinking lines. The front end owns them;
// its post lines and its news are worded by them.
#pragma once

struct s_xboard_settings {
    int protocol_version = 1;  // 2 once the GUI said "protover 2"
    bool post = false;         // "post": thinking lines wanted, until "nopost"
    bool chess960 = false;     // "variant fischerandom": castling sent as O-O, until "new"

    bool second_protocol() const { return protocol_version >= 2; }
};
