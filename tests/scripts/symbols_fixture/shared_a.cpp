/*
 * Doubles x and adds the sum of a one-element vector, so 3 gives 7.
 */
#include "shared.h"
int use_a(int x) { return shared_twice(x) + shared_sum(std::vector<int>{1}); }
