/*
 * Passes the caller's x by reference to take, so the caller sees the change.
 */
#include "rule_support.h"
void decide(int& x) { take(x); }
