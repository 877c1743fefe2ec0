// The keeping steps of the pattern rules that build a hand of pungs: they
// protect the sets of the hand so that the rule throws among the loosest
// tiles left.
#pragma once

#include "com/discard/pattern_rule_support.h"

namespace kokuhyo {

// Exactly two tile codes held three times and four held twice (the whole
// concealed hand).
bool two_pungs_four_pairs(const PatternRule& r);

// Set-keeping: while working_hand holds a single or a quad copy, keeps
// every tile held two or more times; else, while it holds pairs beside
// pungs, keeps the pungs; else keeps nothing.
void keep_sets(PatternRule& r);

// The shared course of All Even Pungs and All Terminals and Honours, which
// differ only in the tiles they throw first (throw_first): a quad copy (case
// 0); in a hand of two pungs and four pairs a throw_first tile, most visible
// first (10), else, the pungs kept, the most visible tile (11); then, the
// sets kept, a dead tile (20), a throw_first tile (21) and any tile (22),
// most visible first.
void discard_from_sets(PatternRule& r, bool (*throw_first)(int));

}  // namespace kokuhyo
