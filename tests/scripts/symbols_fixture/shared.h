/*
 * Small inline helpers, one a template, that several source files can include; an empty vector
 * sums to T{}.
 */
#pragma once
#include <numeric>
#include <vector>
inline int shared_twice(int x) { return 2 * x; }
template <class T>
T shared_sum(const std::vector<T>& v) { return std::accumulate(v.begin(), v.end(), T{}); }
