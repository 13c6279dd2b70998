/*
 * Runs the settings screen on top of the saved keys, which hold the state; the screen keeps no
 * copy of the switches. Opening the screen or flipping a switch reads the stored value back, shows
 * it and has the sound or haptics manager apply it. The remaining buttons play the click and then
 * hand over to the UI handler, the localisation manager or a platform service. Web pages are
 * opened through OpenLink.
 */
#include "game/settings/UI_Settings.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/Platform.h"
#include "game/haptics/HapticTouchManager.h"
#include "game/localisation/Languages.h"
#include "game/localisation/LocalizationManager.h"
#include "game/settings/BuildLinks.h"
#include "game/sound/SoundManager.h"
#include "game/ui/UIHandler.h"

namespace {

constexpr const char* kShareTitle = "Scrubbo !";
// Ends in a space because the store link is appended directly after it.
constexpr const char* kShareText = "Play this satisfying chores Game ";

// Exactly one of the pair is active when both are set; either may be missing.
void ShowToggle(const eng::Ref<eng::SceneObject>& on, const eng::Ref<eng::SceneObject>& off, bool value) {
    if (on) on->SetActive(value);
    if (off) off->SetActive(!value);
}

void ButtonSound() { SoundManager::Instance()->PlaySFX(SFXSounds::button); }

const char* Word(bool value) { return value ? "True" : "False"; }

}  // namespace

void UI_Settings::Awake() {
    if (g_PrivacySettings) g_PrivacySettings->SetActive(false);
    InitialiseButtons();
}

void UI_Settings::InitialiseButtons() {
    ShowToggle(g_SFXOn, g_SFXOff, sound());
    ShowToggle(g_HapticOn, g_HapticOff, haptic());
    SoundManager::ApplySoundSetting();
    HapticTouchManager::ApplyHapticSetting();
    eng::LogDebug(std::string("Haptics Enabled ") + Word(haptic()) + " and IsHapticAvailable ? " +
             Word(HapticTouchManager::IsHapticAvailable()));
}

void UI_Settings::ShowSelectedLanguage() {
    const int id = LocalizationManager::Instance()->currentLanguageID();
    // An id without a flag leaves the picture as it was.
    if (i_SelectedLanguage && id >= 0 && static_cast<size_t>(id) < s_LanguageSprites.size())
        i_SelectedLanguage->sprite = s_LanguageSprites[static_cast<size_t>(id)];
}

void UI_Settings::Enable() {
    // The switches are set before the screen is activated, so it doesn't appear with old states.
    InitialiseButtons();
    sceneObject().SetActive(true);
    ShowSelectedLanguage();
}

void UI_Settings::Disable() { sceneObject().SetActive(false); }

void UI_Settings::ToggleSound() {
    // The order matters: the display and the sound manager both work from the stored value, so it
    // is flipped first. The click comes last and is played under the new setting.
    SavedKeys::Sfx.Set(!sound());
    ShowToggle(g_SFXOn, g_SFXOff, sound());
    SoundManager::ApplySoundSetting();
    ButtonSound();
}

void UI_Settings::ToggleHaptics() {
    SavedKeys::Haptics.Set(!haptic());
    ShowToggle(g_HapticOn, g_HapticOff, haptic());
    HapticTouchManager::ApplyHapticSetting();
    ButtonSound();
}

void UI_Settings::Back() {
    ButtonSound();
    if (UIHandler* ui = UIHandler::_instance.Get()) ui->BackFromSettings();
}

void UI_Settings::RateUs() {
    ButtonSound();
    OpenLink(BuildLinks::kStore);
    // Set as soon as the page has been requested; OpenLink reports no result, so this doesn't mean
    // a rating was given.
    IsRateOpened(true);
}

void UI_Settings::Help() {
    ButtonSound();
    OpenLink(BuildLinks::kContact);
}

void UI_Settings::PrivP() {
    ButtonSound();
    // The SDK answers on the game thread; when its form cannot be shown, the publisher's own
    // privacy page is the way to the same choices.
    eng::Platform::Get().ads->ShowPrivacyOptions([](const eng::PrivacyOptionsError* error) {
        if (!error) {
            eng::LogDebug("Privacy options shown");
            return;
        }
        OpenLink(BuildLinks::kPrivacy);
        eng::Log(error->message + " ERROR CODE: " + error->code);
    });
}

void UI_Settings::NativsShare() {
    ButtonSound();
    eng::Platform::Get().share->Share(kShareTitle, std::string(kShareText) + BuildLinks::kStore);
}

void UI_Settings::OpenLink(const std::string& Link) { eng::Platform::Get().urls->OpenUrl(Link); }

void UI_Settings::OpenLanguage() {
    ButtonSound();
    if (g_LanguageScreen) g_LanguageScreen->SetActive(true);
}

void UI_Settings::CloseLanguage() {
    ButtonSound();
    if (g_LanguageScreen) g_LanguageScreen->SetActive(false);
}

void UI_Settings::ChooseLanguage(int id) {
    // An unknown id is ignored entirely: the language stays and the list remains open.
    if (id < 0 || static_cast<size_t>(id) >= kLanguages.size()) return;
    LocalizationManager::Instance()->ChangeLanguage(id);
    // Must follow the change, since the flag is looked up by the manager's current language id.
    // CloseLanguage then also plays the click.
    ShowSelectedLanguage();
    CloseLanguage();
}
