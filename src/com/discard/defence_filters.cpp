// The defence filters: each keeps back the tiles that would feed another
// seat's visible limit hand. Not written yet: each keeps nothing.
#include "com/discard/discard_rules.h"

namespace kokuhyo {

void defend_full_flush(Game&, int) {}
void defend_all_terminals_and_honours(Game&, int) {}
void defend_four_pure_shifted_pungs(Game&, int) {}
void defend_all_honours(Game&, int) {}
void defend_all_terminals(Game&, int) {}
void defend_four_winds(Game&, int) {}
void defend_big_three_dragons(Game&, int) {}
void defend_all_green(Game&, int) {}

}  // namespace kokuhyo
