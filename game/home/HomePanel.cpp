/*
 * Fills the two counters from the saved amounts, passes button clicks on as events, and takes the
 * coin counter back under the panel whenever it is enabled.
 */
#include "game/home/HomePanel.h"

#include "game/SavedKeys.h"
#include "game/economy/NumberFormatter.h"

void HomePanel::Start() {
    ShowAmounts();
    const eng::Ref<HomePanel> self(this);
    if (ReadyBtn)
        ReadyBtn->onClick.Add(
            [self] {
                if (self) self->onReady.Raise();
            },
            this);
    if (SettingsBtn)
        SettingsBtn->onClick.Add(
            [self] {
                if (self) self->onSettings.Raise();
            },
            this);
}

void HomePanel::OnEnable() {
    eng::SceneObject* counter = g_CoinBG.Get();
    // A counter already under this panel keeps its place among the children; one that was moved
    // elsewhere is brought back.
    if (!counter || counter->transform().parent() == &transform()) return;
    counter->transform().SetParent(&transform(), false);
    counter->transform().SetSiblingIndex(1);
}

void HomePanel::ShowAmounts() {
    const NumberFormatter& formatter = *NumberFormatter::Instance();
    if (Coins) Coins->text = formatter.FormatEveryThirdPower(SavedKeys::Money.Get());
    if (Keys) Keys->text = formatter.FormatEveryThirdPower(SavedKeys::Keys.Get());
}
