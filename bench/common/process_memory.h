#pragma once

// What the benchmark's own process holds, as the system counts it.
namespace bench {

// A line of /proc/self/status ("VmHWM:", "VmRSS:") in megabytes; -1 when it cannot
// be read.
double statusMegabytes(const char* key);
// Starts the peak (VmHWM) afresh at what the process holds now.
void resetPeakMemory();

} // namespace bench
