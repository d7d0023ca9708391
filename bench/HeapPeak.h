// SPDX-License-Identifier: EUPL-1.2
#pragma once

// The heap in use, counted by the benchmark binaries' own allocation functions
// (HeapPeak.cpp) while counting is on: every malloc of the process, libxml2's
// and Qt's included.

#include <cstdint>

namespace HeapPeak {

// Turns counting on or off; off, allocation costs what glibc's costs.
void Count(bool on);
// Bytes in use now, as far as counted.
int64_t InUse();
// The most bytes in use at one time since the last Reset.
int64_t Peak();
// Starts a new peak from the bytes in use now.
void Reset();

// Runs operation once; the most bytes it held at one time, beyond what was in use before.
template <class F> int64_t Of(F &&operation)
{
    Count(true);
    const int64_t before = InUse();
    Reset();
    operation();
    Count(false);
    return Peak() - before;
}

} // namespace HeapPeak
