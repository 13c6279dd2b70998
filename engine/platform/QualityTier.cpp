// The hardware rule for the quality tier.
#include "engine/platform/QualityTier.h"

#include <thread>

#include <unistd.h>

namespace eng {

// Memory is what runs out first on cheap phones (textures, meshes); few cores show up as
// dropped frames while dirt is painted. An unknown device gets the middle tier.
int QualityTier::ForHardware(unsigned cpuCores, uint64_t memoryMegabytes) {
    if (cpuCores == 0 || memoryMegabytes == 0) return kMedium;
    if (cpuCores < 4 || memoryMegabytes < 3 * 1024) return kLow;
    if (cpuCores < 6 || memoryMegabytes < 6 * 1024) return kMedium;
    return kHigh;
}

int QualityTier::ForThisDevice() {
    const long pages = sysconf(_SC_PHYS_PAGES);
    const long pageSize = sysconf(_SC_PAGE_SIZE);
    const uint64_t megabytes =
        pages > 0 && pageSize > 0 ? static_cast<uint64_t>(pages) * static_cast<uint64_t>(pageSize) / (1024 * 1024) : 0;
    return ForHardware(std::thread::hardware_concurrency(), megabytes);
}

}  // namespace eng
