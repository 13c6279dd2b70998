// UI_Settings: the settings screen: sound and vibration switches, the language list, the
// advertising SDK's privacy choices, rating, help and sharing. Toggles store the flipped value
// first and then show and apply what is stored, so the screen never disagrees with the store.
// The flow reads and sets the rate flag through it. content/settings builds the screen.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "game/SavedKeys.h"
#include "game/utility/MakeSingleton.h"

class UI_Settings : public MakeSingleton<UI_Settings> {
public:
    eng::Ref<eng::SceneObject> g_SFXOn;
    eng::Ref<eng::SceneObject> g_SFXOff;
    eng::Ref<eng::SceneObject> g_HapticOn;
    eng::Ref<eng::SceneObject> g_HapticOff;
    eng::Ref<eng::SceneObject> g_PrivacySettings;  // hidden when created
    eng::Ref<eng::SceneObject> g_LanguageScreen;   // the language list
    eng::Ref<eng::Image> i_SelectedLanguage;
    std::vector<eng::Sprite> s_LanguageSprites;    // flags, by language id

    static bool sound() { return SavedKeys::Sfx.Get(); }
    static bool haptic() { return SavedKeys::Haptics.Get(); }
    // The rate prompt or the rate button has been used on this installation.
    static bool IsRateOpened() { return SavedKeys::IsRateOpened.Get(); }
    static void IsRateOpened(bool opened) { SavedKeys::IsRateOpened.Set(opened); }

    void Awake() override;

    // The switches show the stored states, and sound and haptics follow them.
    void InitialiseButtons();
    void Enable();
    void Disable();
    void ToggleSound();
    void ToggleHaptics();
    void Back();
    void RateUs();
    void Help();
    void PrivP();
    void OnPrivacyButtonClicked() { PrivP(); }
    void NativsShare();
    static void OpenLink(const std::string& Link);
    void OpenLanguage();
    void CloseLanguage();
    // A flag of the language list: that language, in place, and the list closes.
    void ChooseLanguage(int id);

private:
    void ShowSelectedLanguage();
};
