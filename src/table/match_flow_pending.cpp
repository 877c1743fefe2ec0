// Stand-ins until the match flow is built: a match cannot start yet.
#include "table/match_flow.h"

namespace kokuhyo {

void start_match(Game&) {}
void record_final_result(Game&) {}

}  // namespace kokuhyo
