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

// One step of a threshold that grows by a run of equal increases, each run one
// `stepIncreaseAmount` larger than the last: while `requiredStepToIncrease` is above zero the same
// `toAdd` is added again; otherwise `toAdd` grows first and `repeatsAfterGrowth` more equal steps
// follow (the level chest repeats each size twice, the mini game three times).
inline void AdvanceGrowingThreshold(int& current, int& requiredStepToIncrease, int stepIncreaseAmount, int& toAdd,
                                    int repeatsAfterGrowth) {
    if (requiredStepToIncrease > 0) {
        current = SaturatingAdd(current, toAdd);
        requiredStepToIncrease -= 1;
    } else {
        toAdd = SaturatingAdd(toAdd, stepIncreaseAmount);
        current = SaturatingAdd(current, toAdd);
        requiredStepToIncrease = repeatsAfterGrowth;
    }
}
