#pragma once
// A rule's record of a decision, named like the table's action.
inline void take(int& x) { x += 1; }
