#pragma once

#include <climits>

// Adds threshold steps without signed overflow: a damaged profile with huge numbers stops at the
// largest int instead of wrapping into a negative threshold.
inline int SaturatingAdd(int a, int b) {
    const long long sum = static_cast<long long>(a) + b;
    if (sum > INT_MAX)
        return INT_MAX;
    if (sum < INT_MIN)
        return INT_MIN;
    return static_cast<int>(sum);
}
