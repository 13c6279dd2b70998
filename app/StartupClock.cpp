#include "app/StartupClock.h"

#include <unistd.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <string>

#include "app/Pressable.h"
#include "game/home/HomePanel.h"
#include "game/story/DialougeSys.h"

namespace {

using Clock = std::chrono::steady_clock;

// The process's start on the steady clock. Linux keeps it in /proc/self/stat (field 22, in
// clock ticks since boot), and the boot-time clock counts from the same moment; the
// difference is how long ago the process started, which includes loading its libraries.
Clock::time_point ProcessStart() {
    const Clock::time_point now = Clock::now();
    std::ifstream stat("/proc/self/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    const size_t afterName = text.rfind(')');  // the program's name may hold spaces
    timespec boot{};
    if (afterName == std::string::npos || clock_gettime(CLOCK_BOOTTIME, &boot) != 0) return now;
    std::istringstream fields(text.substr(afterName + 2));
    std::string field;
    for (int i = 3; i < 22 && fields >> field; ++i) {}  // fields 3 to 21
    unsigned long long startTicks = 0;
    if (!(fields >> startTicks)) return now;
    const double sinceBoot = static_cast<double>(boot.tv_sec) + static_cast<double>(boot.tv_nsec) * 1e-9;
    const double age = sinceBoot - static_cast<double>(startTicks) / static_cast<double>(sysconf(_SC_CLK_TCK));
    if (age < 0.0 || age > 60.0) return now;  // a clock that does not agree: count from now
    return now - std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(age));
}

}  // namespace

double MillisecondsSinceProcessStart() {
    static const Clock::time_point start = ProcessStart();
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

void StartupClock::Render(eng::World& world) {
    if (msToHome_) return;
    // Home is the first frame a finger has something to do there: Ready, or on the first
    // launch the choice of a child.
    const HomePanel* home = world.scene.FindObjectOfType<HomePanel>();
    const DialougeSys* story = world.scene.FindObjectOfType<DialougeSys>();
    const bool choosing = story && story->g_CharacterSelectScreen && story->g_CharacterSelectScreen->activeInHierarchy();
    if (!choosing && (!home || !home->ReadyBtn || !IsPressable(world, &home->ReadyBtn->sceneObject()))) return;
    msToHome_ = MillisecondsSinceProcessStart();
    if (reached_) reached_();
}

void StartupClock::Print(std::FILE* out) const {
    if (msToHome_)
        std::fprintf(out, "startup: %.0f ms to home\n", *msToHome_);
    else
        std::fprintf(out, "startup: the home screen was not reached\n");
}
