// Saving a file so that a failure never costs the file it would replace.
#pragma once

#include <functional>
#include <ostream>

// Writes what write puts out into a new file in the target's folder and then
// renames it over the target, so that the target is replaced whole or not at
// all: a full disk leaves the old file as it was. A target that exists and
// is not a regular file (a terminal, /dev/null, a FIFO with a reader) is
// written to directly, as there is nothing there to keep. Reports " ? open: "
// when the file cannot be made (no such folder, a folder of that name) and
// " ? write: " when its text does not all reach it; false after either.
bool replace_file(const char* name, std::ostream& messages, const std::function<void(std::ostream&)>& write);
