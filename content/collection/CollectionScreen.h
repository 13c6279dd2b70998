// CollectionScreen: the end-of-set payout screen built in code: the earned amount on its board,
// the mother's speech bubble with the multiplied offer, the multiply and decline buttons, the
// piggy bank the flying coins land in, and the flying-coin template.
#pragma once

namespace eng {
class Resources;
class SceneObject;
}
class UI_CollectionScreen;

// Builds the screen, hidden, as a full-screen child of `canvas`, and registers the coin
// template it creates its flying coins from.
UI_CollectionScreen& BuildCollectionScreen(eng::SceneObject& canvas, eng::Resources& resources);
