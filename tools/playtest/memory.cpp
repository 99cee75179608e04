/*
 * Asks the Linux kernel for physical memory and glibc's allocator for the heap, and turns both
 * into megabytes of 1024 * 1024 bytes.
 */
#include "playtest/memory.h"

#include <fstream>

#include <malloc.h>
#include <sys/resource.h>
#include <unistd.h>

namespace playtest {

constexpr double bytesPerMegabyte = 1024.0 * 1024.0;

double PeakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024;  // kilobytes on Linux
}

double ResidentMegabytes() {
    std::ifstream statm("/proc/self/statm");
    long totalPages = 0, residentPages = 0;
    statm >> totalPages >> residentPages;
    // 256 pages of 4096 bytes make 1 MB; an unreadable file gives 0.
    return double(residentPages) * double(sysconf(_SC_PAGESIZE)) / bytesPerMegabyte;
}

double HeapMegabytes() {
    const struct mallinfo2 heap = mallinfo2();
    // Large blocks mapped on their own are counted only in `hblkhd`.
    return double(heap.uordblks + heap.hblkhd) / bytesPerMegabyte;
}

}  // namespace playtest
