// PrivacyNoticePanel: the privacy-policy update notice built in code: a card over a dimmed
// screen with the header, the description, the view-policy button and OK. Its own canvas
// draws above the game's screens (below an advert's overlay) and takes every press meanwhile.
#pragma once

namespace eng {
class Resources;
}

// Registers the panel as PrivacyPolicyUpdateUI::kResourceName.
void RegisterPrivacyNoticePanel(eng::Resources& resources);
