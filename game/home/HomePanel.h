// HomePanel: the home screen's own widgets, the coin and key counters at the top, the
// experience bar, the cupboard and settings buttons below them, and the Ready button at the
// bottom.
// The counters show the stored amounts when the panel starts; after that whoever changes
// an amount rolls the text. The Ready button raises onReady, which the flow binds to
// entering a chore set; the settings button raises onSettings, bound to the settings screen.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class HomePanel : public eng::Component {
public:
    eng::Ref<eng::Text> Coins;
    eng::Ref<eng::Text> Keys;
    eng::Ref<eng::Button> ReadyBtn;
    eng::Ref<eng::SceneObject> g_CoinBG;  // the coin counter group
    eng::Ref<eng::SceneObject> g_KeysBG;  // the key counter group
    // The experience bar: the level, how far along it is, and the item it leads to.
    eng::Ref<eng::SceneObject> g_XPBar;
    eng::Ref<eng::Text> t_XPBarLevel;
    eng::Ref<eng::Image> i_XPBarFill;
    eng::Ref<eng::Image> i_XPBarItem;
    eng::Ref<eng::Button> CupboardBtn;
    eng::Ref<eng::SceneObject> g_CupboardDot;  // on the cupboard button: an item waits to be claimed
    eng::Ref<eng::Button> SettingsBtn;

    eng::Event<> onReady;
    eng::Event<> onSettings;

    // Both counters to the stored amounts, shortened ("12.5k").
    void ShowAmounts();

    // The coin counter comes back from the collection screen, to child 1 as it was built.
    void OnEnable() override;
    // Shows the amounts and binds the buttons: at Start, so that a panel whose buttons were
    // handed over after it was created (outside a scene build) binds them too.
    void Start() override;
};
