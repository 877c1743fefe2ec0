/*
 * Doubles x and adds the sum of a vector holding 2, so 3 gives 8.
 */
#include "shared.h"
int use_b(int x) { return shared_twice(x) + shared_sum(std::vector<int>{2}); }
