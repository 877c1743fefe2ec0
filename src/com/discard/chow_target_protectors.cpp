// The chow-target protectors: they keep the runs and shapes a chow-based
// plan needs. Not written yet: each keeps nothing.
#include "com/discard/discard_rules.h"

namespace kokuhyo {

void protect_chow_target_runs(Game&, int) {}
void protect_chow_shape_90(Game&, int) {}
void protect_chow_shape_91(Game&, int) {}
void protect_chow_shape_93(Game&, int) {}

}  // namespace kokuhyo
