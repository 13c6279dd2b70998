/*
 * Runs the payout screen from its opening to the end of the payout. Enable draws the multiplier
 * and starts Opening, which brings up the bubble, counts up the plain amount and goes on into
 * BubbleRoutine for the multiplied amount and the late nothanks button. Both ways of taking the
 * coins end in Pay, which sets paid_, raises CoinsPaid, launches the coins and books
 * CoinsCOllected. A payment does not stop the routines, so they look at paid_ before touching what
 * Pay has settled.
 */
#include "game/ui/UI_CollectionScreen.h"

#include <algorithm>
#include <cstdint>

#include "engine/core/Routines.h"
#include "engine/core/TransformTweens.h"
#include "engine/core/World.h"
#include "game/ads/Ad_Manager.h"
#include "game/economy/NumberFormatter.h"
#include "game/settings/RemoteVariables.h"
#include "game/sound/SoundManager.h"
#include "game/story/DialougeSys.h"
#include "game/utility/EProz.h"
#include "game/utility/Show.h"
#include "game/analytics/ADJUST_EVENT_TOKENS.h"
#include "game/analytics/AdjustIntegration.h"
#include "game/analytics/FacebookAnalyticsIntegration.h"

namespace {

std::string Formatted(int amount) { return NumberFormatter::Instance()->FormatEveryThirdPower(amount); }

}  // namespace

void UI_CollectionScreen::Awake() {
    SetInstance(this);
    const eng::Ref<UI_CollectionScreen> self(this);
    target_.EnablePiggyAnim = [self] {
        if (UI_CollectionScreen* screen = self.Get()) screen->EnablePiggyAnim();
    };
}

// Every showing starts from the same look; the borrowed coin counter keeps the balance in sight.
void UI_CollectionScreen::OnEnable() {
    if (eng::SceneObject* counter = tr_CoinCounter.Get()) {
        counter->transform().SetParent(&transform(), false);
        counter->transform().SetSiblingIndex(1);
    }
    Show(g_PlMom, true);
    if (coinImg && !frames.empty()) coinImg->sprite = frames.front();
    Show(nothanks, false);
    Show(collect2X, true);
    if (a_Piggy) a_Piggy->SetEnabled(false);
    if (a_Rays) a_Rays->SetEnabled(false);
    target_.tr_PiggyCollect = tr_PiggyCollect;
    const eng::Ref<UI_CollectionScreen> self(this);
    // FindTarget is shared by all coins, so it looks the screen up on each call and gives null
    // while the screen is hidden or gone.
    CoinAnim::FindTarget = [self]() -> const CoinTarget* {
        UI_CollectionScreen* screen = self.Get();
        return screen && screen->sceneObject().activeInHierarchy() ? &screen->target_ : nullptr;
    };
}

void UI_CollectionScreen::Enable() {
    if (sceneObject().activeSelf()) return;  // already counting this set's coins
    paid_ = false;
    sceneObject().SetActive(true);

    // Drawn once per opening and kept: the button label and MultipliedAmount both read it, so the
    // player is paid at the rate that was offered.
    currentCoinsMultiplier = RemoteVariables::Instance()->PleaseMomRange().Draw(world().random);
    if (t_Get3x) {
        t_Get3x->text = std::to_string(currentCoinsMultiplier);
        t_Get3x->text += 'x';
    }

    // The multiply button and coin frame 0 were set by OnEnable as the screen came up.
    if (eng::SceneObject* bubble = momSpeak.Get()) bubble->transform().SetLocalScale(glm::vec3(0.0f));
    // The content stays off while the bubble grows; Opening turns it on when the count starts.
    ShowBubbleContent(false);
    if (finalReward) finalReward->text = Formatted(0);
    if (doubleText) doubleText->text.clear();
    StopAllRoutines();
    StartRoutine(Opening());
}

// Counted from the start, the bubble grows at 0.7 s, the boards appear at 1.0 s and the count and
// bubble content start at 1.5 s. BubbleRoutine then fills in the multiplied amount at 1.6 s,
// starts closing the bubble at 2.6 s and shows nothanks at 5.6 s.
eng::Routine UI_CollectionScreen::Opening() {
    co_await eng::WaitSeconds{0.7f};
    if (eng::SceneObject* bubble = momSpeak.Get()) eng::ScaleTo(bubble->transform(), glm::vec3(1.0f), 0.3f);
    co_await eng::WaitSeconds{0.3f};
    Show(BlueBoard, true);
    Show(g1, true);
    co_await eng::WaitSeconds{0.5f};
    // collect2X is up from the start, so the payment may come before this point; a count started
    // then would overwrite the paid amount.
    if (!paid_) {
        const eng::Ref<eng::Text> amount = finalReward;
        world().tweens.To(0.0f, static_cast<float>(choreMoney), 0.2f, [amount](float value) {
            if (amount) amount->text = Formatted(static_cast<int>(value));
        }).SetTarget(Id());
    }
    ShowBubbleContent(true);
    co_await BubbleRoutine();
}

eng::Routine UI_CollectionScreen::BubbleRoutine() {
    co_await eng::WaitSeconds{0.1f};
    if (doubleText) doubleText->text = Formatted(MultipliedAmount());
    co_await eng::WaitSeconds{1.0f};
    if (eng::SceneObject* bubble = momSpeak.Get())
        eng::ScaleTo(bubble->transform(), glm::vec3(0.0f), 0.4f).SetEase(eng::Ease::InBack);
    co_await eng::WaitSeconds{3.0f};
    // Pay has hidden this button for good; showing it after a payment would offer a choice already
    // made.
    if (!paid_) Show(nothanks, true);
}

void UI_CollectionScreen::ShowBubbleContent(bool on) {
    eng::SceneObject* bubble = momSpeak.Get();
    if (bubble && !bubble->transform().children().empty()) bubble->transform().children().front()->sceneObject().SetActive(on);
}

int UI_CollectionScreen::MultipliedAmount() const {
    // Widened before the product is taken: 3 times 1,000,000,000 does not fit in 32 bits, so the
    // result is held at 2,147,483,647.
    return static_cast<int>(std::min<int64_t>(static_cast<int64_t>(currentCoinsMultiplier) * choreMoney, INT32_MAX));
}

void UI_CollectionScreen::NoThanks() {
    if (!CanPay()) return;
    SoundManager::Instance()->PlaySFX(SFXSounds::button);
    Pay(choreMoney);
}

void UI_CollectionScreen::Collect2x() {
    if (!CanPay()) return;
    FacebookAnalyticsIntegration::Instance()->LogEvent("AdClicked", "placement", "Collect_Screen");
    AdjustIntegration::Instance()->LogEvent(ADJUST_EVENT_TOKENS::COLLECT2X_CLICKED);
    SoundManager::Instance()->PlaySFX(SFXSounds::button);
    const eng::Ref<UI_CollectionScreen> self(this);
    // The tap itself pays nothing; the multiplied amount goes out only from the reward callback,
    // which may come much later and so asks CanPay again.
    Ad_Manager::Instance()->ShowReward(
        [self] {
            UI_CollectionScreen* screen = self.Get();
            if (!screen || !screen->CanPay()) return;  // the plain amount was taken meanwhile
            SoundManager::Instance()->PlaySFX(SFXSounds::yay);
            if (eng::Animator* child = DialougeSys::Instance()->CharacterAnim.Get()) child->CrossFade("EXCITE", 0.1f);
            screen->Pay(screen->MultipliedAmount());
        },
        kVideoPlacement, nullptr);
}

// The multiplied amount replaces the plain one: one payment per opening.
void UI_CollectionScreen::Pay(int amount) {
    // Set before CoinsPaid is raised, so a listener that leads back to a button handler finds
    // CanPay false.
    paid_ = true;
    Show(nothanks, false);
    Show(collect2X, false);
    CoinsPaid.Raise(amount);
    Show(g_PlMom, false);
    ShowAmount(amount);
    CreateFlyingCoins();
    const eng::Ref<UI_CollectionScreen> self(this);
    // This wait belongs to the shared EProz and not to the screen, so it can end after the screen
    // was hidden or destroyed.
    VelvaneLib::EProz::INSTANCE()->WaitAndCall(kCollectSeconds, [self] {
        if (UI_CollectionScreen* screen = self.Get()) screen->CoinsCOllected();
    });
}

void UI_CollectionScreen::ShowAmount(int amount) {
    // The count-up carries this component's id; left running, its next step would replace the
    // final amount.
    world().tweens.KillTarget(Id());
    if (finalReward) finalReward->text = Formatted(amount);
}

void UI_CollectionScreen::CreateFlyingCoins() {
    // Without a parent of their own the coins are placed under the screen itself.
    eng::Transform* parent = tr_CoinAnimParent ? &tr_CoinAnimParent->transform() : &transform();
    for (int i = 0; i < kFlyingCoins; ++i) world().resources.Instantiate(coinTemplate, parent);
}

void UI_CollectionScreen::EnablePiggyAnim() { PlayPiggyBank(a_Piggy.Get(), a_Rays.Get()); }

void UI_CollectionScreen::Disable() { sceneObject().SetActive(false); }

void UI_CollectionScreen::CoinsCOllected() {
    // If the screen was already closed by other means, PayoutFinished is not raised.
    if (!sceneObject().activeSelf()) return;
    // Listeners run while the screen is still active: an Enable called from one returns at once,
    // and Disable then hides the screen.
    PayoutFinished.Raise();
    Disable();
}
