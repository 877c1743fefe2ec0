/*
 * Doubles its argument; inline allows the definition in several source files.
 */
#pragma once
inline int twice(int x) { return 2 * x; }
