// What the xboard front end tells the GUI after "protover 2" (its features
// and options, from the table of player options) and the words that set the
// player: "option", "memory" and "cores". A setting that cannot be read
// changes nothing and returns false.
#pragma once

#include <ostream>
#include <string_view>

#include "control/interactie.h"

// The feature lines, the options with the player's and the book's present
// choices as their defaults, and "feature done=1".
void send_xboard_features(std::ostream& out, const s_player_choice& choice, const s_book_choice& book);

// "option NAME=VALUE" for the options given in the features.
bool set_xboard_option(std::ostream& out, c_interactie& controller, const char* text);

// An option with a word of its own, "memory N" (MiB for the table of
// positions) or "cores N" (threads). A number outside its range is brought
// into it, and the user told; a table the system cannot give is reported as
// an error and the old one kept.
bool set_xboard_word_option(std::ostream& out, c_interactie& controller, std::string_view word, const char* numbers);
