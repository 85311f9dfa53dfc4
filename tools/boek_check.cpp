// Checks an opening book file: prints how many lines it stores, or the first
// line that makes the program refuse the whole book.
//
//   boek_check [file]      (default: mini_boek)
#include <iostream>

#include "board/bitbord.h"
#include "book/boek.h"
#include "book/boek_lezer.h"

int main(int argc, char** argv) {
    const char* name = argc > 1 ? argv[1] : "mini_boek";
    int faulty_line = 0;
    if (load_book(name, &faulty_line)) {
        std::cout << name << ": " << book_line_count << " book lines" << std::endl;
        return 0;
    }
    if (faulty_line == 0)
        std::cout << name << ": cannot be read" << std::endl;
    else
        std::cout << name << ": line " << faulty_line << " is faulty or one too many" << std::endl;
    return 1;
}
