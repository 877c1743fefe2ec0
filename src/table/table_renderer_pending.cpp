// Stand-in until the table renderer is built: the frame keeps what the
// steps drew.
#include "table/table_renderer.h"

namespace kokuhyo {

void draw_table(Game&) {}

}  // namespace kokuhyo
