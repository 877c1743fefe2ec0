/*
 * Adds x to itself and one more, so 1 gives 3.
 */
#pragma once
inline int twice(int x) { return x + x + 1; }
