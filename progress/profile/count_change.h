#pragma once

#include <climits>

// A profile count (coins, stars, tokens) changed by a signed amount, computed in 64 bits so it never
// wraps. `value` is the result held to 0..INT_MAX; `exact` says whether the whole amount fitted.
// Coins and stars refuse a change that does not fit; token grants keep what fits.
struct CountChange {
    int value = 0;
    bool exact = true;
};

inline CountChange ChangeCount(int count, long long amount) {
    const long long result = static_cast<long long>(count) + amount;
    if (result < 0)
        return {0, false};
    if (result > INT_MAX)
        return {INT_MAX, false};
    return {static_cast<int>(result), true};
}
