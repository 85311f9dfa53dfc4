// Reading the opening book from its text file.
//
// Every line that is not empty and not a '#' comment is one book line from
// the start position, one move per fixed field of 5 characters starting at
// column 2 + 12 * (k / 2) + 5 * (k % 2) for ply k; the columns between hold
// move numbers for the reader and are not read. A field holds a move, a move
// followed by '*' (never chosen, only followed), or '.' for the same move as
// the line above (only in an unbroken run from the first ply).
#pragma once

#include <istream>

// Replaces the book by the lines of the named file and returns true; a file
// that cannot be opened or holds any faulty line leaves the book as it was
// (empty at start-up) and returns false. Prints nothing; the number of the
// first faulty text line (from 1) goes to faulty_line when asked for, 0 when
// the file could not be read at all.
bool load_book(const char* file_name, int* faulty_line = nullptr);
// The same from a stream already open.
bool load_book_text(std::istream& in, int* faulty_line = nullptr);
