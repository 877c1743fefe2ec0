// Stand-ins until the COM kongs are built: a COM seat declares none.
#include "com/claim/com_kongs.h"

namespace kokuhyo {

void com_added_kong(Game&, int, const ComTurnHooks&) {}
void com_concealed_kong(Game&, int) {}

}  // namespace kokuhyo
