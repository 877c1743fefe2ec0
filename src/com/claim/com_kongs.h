// The added and concealed kongs a COM seat may declare in its turn instead of
// discarding the staged tile. Each sets com.kong_declared when it declared.
#pragma once

#include "com/claim/claim.h"

namespace kokuhyo {

void com_added_kong(Game& g, int seat, const ComTurnHooks& hooks);
void com_concealed_kong(Game& g, int seat);

}  // namespace kokuhyo
