/*
 * Switches between the home panel and the settings screen, clears two HUD buttons and shows a word
 * of praise over the chore HUD. Setting and BackFromSettings are a pair that show and hide the
 * same three screens in opposite ways. playAppriciateEffect takes the current chore's kind, lets
 * PickAppreciation choose a word and hands its localised text to two tweens. Screens that are not
 * set are skipped.
 */
#include "game/ui/UIHandler.h"

#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"
#include "game/chores/ChoreParentAbstract.h"
#include "game/haptics/HapticTouchManager.h"
#include "game/home/HomePanel.h"
#include "game/localisation/LocalizationManager.h"

void UIHandler::Awake() {
    _instance = this;
    if (!_settings) _settings = scene().FindObjectOfType<UI_Settings>(true);
    if (UI_Settings* settings = _settings.Get()) settings->InitialiseButtons();
}

void UIHandler::Setting() {
    if (UI_Settings* settings = _settings.Get()) settings->Enable();
    if (UI_Dislouges* home = mDialogues.Get()) home->Disabel();
    if (_upgradeScreen) _upgradeScreen->SetActive(false);
}

void UIHandler::BackFromSettings() {
    if (UI_Dislouges* home = mDialogues.Get()) {
        // Enable hides the Ready button, so the button can only be turned on after this call.
        home->Enable();
        if (const HomePanel* panel = home->GetComponent<HomePanel>(); panel && panel->ReadyBtn)
            panel->ReadyBtn->sceneObject().SetActive(true);
    }
    if (UI_Settings* settings = _settings.Get()) settings->Disable();
    if (_upgradeScreen) _upgradeScreen->SetActive(true);
}

void UIHandler::clearButtoms() {
    if (UI_Gameplay* hud = mGameUI.Get()) {
        if (hud->JumpToNext) hud->JumpToNext->SetActive(false);
        if (hud->NextChore) hud->NextChore->SetActive(false);
    }
}

APPRECIATION UIHandler::PickAppreciation(CHORES_TASK kind, eng::Random& random) {
    auto pick = [&random](std::span<const APPRECIATION> words) {
        // Relies on Range leaving out its upper bound: three words need an index from 0 to 2.
        return words[static_cast<size_t>(random.Range(0, static_cast<int>(words.size())))];
    };
    switch (kind) {
        // Nothing is drawn from random here; the first entry of iron is AWESOME.
        case CHORES_TASK::CARPET_CLEANING: return iron[0];
        case CHORES_TASK::IRONING: return pick(iron);
        case CHORES_TASK::SHOE_POLISH: return pick(shoe_rugs);
        case CHORES_TASK::FLOOR_CLEANING:
        case CHORES_TASK::RAKE_LEAVES:
        case CHORES_TASK::CAR_WASHING: return pick(law_lea_sof);
        case CHORES_TASK::BREAKFAST_MILK:
        case CHORES_TASK::BREAKFAST_BREAD:
        case CHORES_TASK::BREAKFAST_TOASTER: return pick(tastyDelicious);
        default: return pick(swe);
    }
}

// The word is shown as text in every language: the localised key and "!". It rises and fades
// over 2 s; a word still on its way blocks the next one.
void UIHandler::playAppriciateEffect() {
    UI_Gameplay* hud = mGameUI.Get();
    eng::Text* word = hud ? hud->appEffectText.Get() : nullptr;
    // Both tweens below carry the word's id, which is what this check looks for.
    if (!word || world().tweens.IsTweening(word->Id())) return;
    const ChoreParentAbstract* holder = hud->CurrentChoreParent.Get();
    // Without a current chore the kind is NONE, which falls to the default list, swe.
    const APPRECIATION picked = PickAppreciation(holder ? holder->CurrentTask : CHORES_TASK::NONE, world().random);
    HapticTouchManager::HapticSuccess();
    // The enum value is the index, so the key array must keep the order of APPRECIATION: PERFECT
    // is 5 and entry 5 is "perfect".
    word->text = LocalizationManager::Instance()->GetText(AppreciationTextKeys[static_cast<size_t>(picked)]) + "!";
    word->sceneObject().SetActive(true);
    eng::RectTransform* rt = word->GetComponent<eng::RectTransform>();
    if (rt) rt->anchoredPosition = {0.0f, 700.0f};
    const eng::Ref<eng::Text> ref(word);
    world().tweens.To(1.0f, 0.0f, 2.0f, [ref](float a) {
                   if (eng::Text* t = ref.Get()) t->color.a = a;
               })
        .SetTarget(word->Id());
    world().tweens.To(700.0f, 1000.0f, 2.0f, [ref](float y) {
                   if (eng::Text* t = ref.Get())
                       if (auto* r = t->GetComponent<eng::RectTransform>()) r->anchoredPosition.y = y;
               })
        .SetTarget(word->Id());
}
