/*
 * Forwards x to the inline function that two_b.h defines.
 */
#include "two_b.h"
int use_b(int x) { return twice(x); }
