// PublisherCore: starting the publisher's services and the modules that ride on them. Their
// modules are started first, so each hears the services report themselves up.
#pragma once

namespace eng {
class World;
}

// Starts the privacy-policy notice's manager (kept across scene loads), then the services.
void StartPublisherCore(eng::World& world);
