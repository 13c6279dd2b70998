// StartAnalytics: makes the analytics objects of a run, kept across scene loads: the social
// network's app events, the attribution side (which handles the retention days as it
// starts), the publisher's kit and the event hub; and has the social SDK told each time the
// game comes back from the background.
#pragma once

namespace eng {
class World;
}

void StartAnalytics(eng::World& world);
