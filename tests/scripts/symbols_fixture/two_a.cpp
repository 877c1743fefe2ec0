/*
 * Forwards x to the inline function that two_a.h defines.
 */
#include "two_a.h"
int use_a(int x) { return twice(x); }
