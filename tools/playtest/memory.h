/// What the process holds in memory, in megabytes.
#pragma once

namespace playtest {

/// The most it has ever held in physical memory.
double PeakMegabytes();
/// What it holds in physical memory now, the allocator's free pages included.
double ResidentMegabytes();
/// What the program has allocated and not yet freed: the figure that grows with a leak, whatever the allocator keeps.
double HeapMegabytes();

}  // namespace playtest
