/*
 * Runs the wardrobe screen, the purchase pop-up and the clothes shown on the child. The stored
 * flags decide what is worn: SelectCostume writes them, CheckForUnlocks derives parts, marks and
 * price colours from them, and ShowCostume puts an outfit on without storing it. The pop-up holds
 * two actions from OpenPurchasePopup until PopupOk or PopupNo takes one, runs it and puts the home
 * buttons back as that opening recorded them. Keys are counted in the wallet when there is one and
 * in the saved entry otherwise.
 */
#include "game/costumes/CostumeManager.h"

#include "engine/core/World.h"
#include "engine/ui/UpperCase.h"
#include "game/SavedKeys.h"
#include "game/costumes/Costume.h"
#include "game/effects/Sparkle.h"
#include "game/economy/NumberFormatter.h"
#include "game/settings/RemoteVariables.h"
#include "game/localisation/LocalizationManager.h"
#include "game/sound/SoundManager.h"
#include "game/tutorial/roomTut.h"
#include "game/utility/Show.h"

namespace {

constexpr glm::vec4 kWhite{1, 1, 1, 1};

// "#rrggbb" as a colour; the price colour is written the way the designers give it.
glm::vec4 HexColour(const char* hex) {
    // Skips the "#" and reads two hex digits a channel: "#ff8000" gives 1, 128 / 255 = 0.502 and
    // 0. The text needs all six digits, and std::stoi throws on a pair that does not start a hex
    // number.
    const auto channel = [hex](int at) { return static_cast<float>(std::stoi(std::string(hex + at, 2), nullptr, 16)) / 255.0f; };
    return {channel(1), channel(3), channel(5), 1.0f};
}

}  // namespace

int CostumeManager::Keys() const {
    if (const CoinsAndKeys* w = wallet.Get()) return w->Keys();
    return SavedKeys::Keys.Get();
}

// Takes the keys without looking at the balance; Costume::PopupOkay checks it before calling.
void CostumeManager::SpendKeys(int keys) {
    if (CoinsAndKeys* w = wallet.Get())
        w->Keys(w->Keys() - keys);
    else
        SavedKeys::Keys.Set(SavedKeys::Keys.Get() - keys);
}

const std::vector<eng::Ref<Costume>>& CostumeManager::ChosenCostumes() const {
    return SavedKeys::IsBoySelected.Get() ? BoyCostumes : GirlCostumes;
}

bool CostumeManager::IsOpen() const { return g_CostumeScreen && g_CostumeScreen->activeInHierarchy(); }

void CostumeManager::OpenCostumeScreen() {
    Show(g_CostumeScreen, true);
    // A confirmed purchase closes the screen while its main part is still hidden by the pop-up, so
    // opening has to show both.
    Show(g_CostumeScreenMain, true);
    CheckForUnlocks();
    if (SavedKeys::IsBoySelected.Get())
        EnableBoyCostumesUI();
    else
        EnableGirlCostumesUI();
    SoundManager::Instance()->PlaySFX(SFXSounds::button);
}

void CostumeManager::CloseCostumeScreen() {
    Show(g_CostumeScreen, false);
    Show(g_BoyCostumeScreen, false);
    Show(g_GirlCostumeScreen, false);
    Show(g_PopupPurchase, false);
    CheckWardRobeDot();
}

void CostumeManager::EnableBoyCostumesUI() {
    Show(g_BoyCostumeScreen, true);
    Show(g_GirlCostumeScreen, false);
}

void CostumeManager::EnableGirlCostumesUI() {
    Show(g_BoyCostumeScreen, false);
    Show(g_GirlCostumeScreen, true);
}

// The others are hidden in the loop and the chosen one is shown after it, so a part that two
// outfits share ends up visible. With no matching index the whole list is left hidden.
void CostumeManager::ShowCostume(int index, bool IsBoy) {
    Costume* shown = nullptr;
    for (const eng::Ref<Costume>& c : List(IsBoy)) {
        if (!c) continue;
        if (c->Index == index) shown = c.Get();
        else c->ShowCostume(false);
    }
    if (!shown) return;
    shown->ShowCostume(true);
    if (shown->IsDefault) return;  // the default outfit is the child's own clothes
    const auto& own = Disables(IsBoy);
    for (const eng::Ref<eng::SceneObject>& part : own) Show(part, false);
    // Entry 1 of the child's own parts is the hair: hidden with the rest just above, then brought
    // back for an outfit that keeps it.
    if (shown->IsHairOn && own.size() > 1) Show(own[1], true);
}

// Writes a flag for each outfit in one child's list, so choosing one unmarks the rest of that list
// and leaves the other list alone.
void CostumeManager::SelectCostume(int index, bool IsBoy) {
    for (const eng::Ref<Costume>& c : List(IsBoy))
        if (c) c->IsSelected(c->Index == index);
}

void CostumeManager::CheckForUnlocks() {
    const bool boy = SavedKeys::IsBoySelected.Get();
    const int keys = Keys();
    const Costume* worn = nullptr;
    for (const eng::Ref<Costume>& ref : List(boy)) {
        Costume* c = ref.Get();
        if (!c) continue;
        const bool owned = c->IsUnlocked();
        if (eng::SceneObject* tag = c->PriceTag(); tag && owned) tag->SetActive(false);
        // Having exactly the price is enough: with a cost of 50, 50 keys keep it white and 49 give
        // it the short colour. Owned and video outfits are not recoloured.
        if (!owned && !c->IsWatchOne)
            if (eng::Text* price = c->t_Cost.Get()) price->color = keys < c->Cost ? HexColour(kPriceShortColour) : kWhite;
        // One worn outfit at most: a store that says two (damaged) keeps the first.
        const bool wearing = owned && c->IsSelected() && !worn;
        c->ShowCostume(wearing);
        Show(c->g_Selected, wearing);
        if (wearing) worn = c;
    }
    if (worn) {
        if (worn->IsDefault) return;
        const auto& own = Disables(boy);
        for (const eng::Ref<eng::SceneObject>& part : own) Show(part, false);
        if (worn->IsHairOn && own.size() > 1) Show(own[1], true);
        return;
    }
    // No owned outfit is marked as worn, so the default is put on and stored as selected; the next
    // call then finds it through the loop above.
    for (const eng::Ref<Costume>& ref : List(boy)) {
        Costume* c = ref.Get();
        if (!c || !c->IsDefault) continue;
        c->IsSelected(true);
        c->ShowCostume(true);
        Show(c->g_Selected, true);
    }
}

void CostumeManager::CheckWardRobeDot() {
    const int keys = Keys();
    bool due = false;
    for (const eng::Ref<Costume>& c : ChosenCostumes())
        if (c && !c->IsUnlocked() && keys >= c->Cost) due = true;
    Show(g_WardRobeDot, due);
}

void CostumeManager::OpenPurchasePopup(bool IsOnCentre, const std::string& OptionName, int keys, Action Callback,
                                       Action CallbackNo) {
    callback = std::move(Callback);
    callbackNo = std::move(CallbackNo);
    if (eng::Text* t = t_PopupText.Get()) t->text = LocalizationManager::Instance()->GetText("purchase_x", OptionName);
    if (eng::Text* t = t_PopupCoinsText.Get()) t->text = NumberFormatter::Instance()->FormatEveryThirdPower(keys);
    Show(g_PopupPurchase, true);
    Show(g_CostumeScreenMain, false);
    if (eng::RectTransform* bg = rt_popUpBG.Get()) bg->anchoredPosition = IsOnCentre ? kPopupCentre : kPopupLow;
    // Set once as the pop-up opens and not updated while it waits, so the purchase action checks
    // the balance again.
    if (eng::Button* ok = okBtn.Get()) ok->interactable = Keys() >= keys;
    // Put back as they were, not simply shown: the wardrobe opens before the mother has asked
    // for chores too, and Ready must not come early.
    readyWasShown_ = readyButton && readyButton->activeSelf();
    hygieneWasShown_ = hygieneButton && hygieneButton->activeSelf();
    Show(readyButton, false);
    Show(hygieneButton, false);
}

// Each answer runs once: the actions are taken out before they run, so a second tap (or an
// action that opens the pop-up again) finds nothing left to run twice.
void CostumeManager::PopupOk() {
    Action run = std::move(callback);
    callback = nullptr;
    callbackNo = nullptr;
    if (run) run();
    Show(g_PopupPurchase, false);
    // The action may have closed the wardrobe, as Costume::Unlock does; the main part then stays
    // hidden until OpenCostumeScreen shows it.
    if (IsOpen()) Show(g_CostumeScreenMain, true);
    ShowHomeButtons();
    Show(roomTutorial, !roomTut::IsTutorialComplete());
}

void CostumeManager::PopupNo() {
    Action run = std::move(callbackNo);
    callback = nullptr;
    callbackNo = nullptr;
    if (run) run();
    Show(g_PopupPurchase, false);
    Show(g_CostumeScreenMain, true);
    ShowHomeButtons();
}

void CostumeManager::ShowHomeButtons() {
    Show(readyButton, readyWasShown_);
    // The remote switch is read again here, so a hygiene button shown before the pop-up stays away
    // if hygiene is not enabled.
    Show(hygieneButton, hygieneWasShown_ && RemoteVariables::Instance()->IsHygieneEnabled);
    SoundManager::Instance()->PlaySFX(SFXSounds::button);
}

void CostumeManager::GenerateNotEnough(eng::SceneObject& at, const std::string& what) {
    if (NotEnoughTemplate.empty()) return;
    eng::SceneObject* label = world().resources.Instantiate(NotEnoughTemplate, &at.transform());
    if (!label) return;
    // The word goes where the language puts it: before "not enough" in some languages.
    const std::string text = LocalizationManager::Instance()->GetText("not_enough", eng::ToUpper(what));
    if (auto* t = label->GetComponentInChildren<eng::Text>()) t->text = text;
}

void CostumeManager::Celebrate(const Costume& costume) {
    if (eng::ParticleSystem* c = confetti.Get()) {
        c->sceneObject().SetActive(true);
        c->Play();
    }
    SoundManager::Instance()->PlaySFX(SFXSounds::confette);
    // An outfit with no parts, or whose first part is gone, still gets the confetti and its sound,
    // only no sparkle.
    const eng::SceneObject* first = costume.g_CostumeObjects.empty() ? nullptr : costume.g_CostumeObjects.front().Get();
    if (first) PlaySparkle(ShinesTemplate, first->transform().position(), nullptr, kSparkleScale, kSparkleSeconds);
}
