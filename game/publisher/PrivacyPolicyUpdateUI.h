// PrivacyPolicyUpdateUI: the notice panel that tells the player the privacy policy changed: a
// header, a description, a button that opens the policy page and an OK button. It shows the
// remote record's texts in the player's language, or built-in English ones, and only ever
// opens an http or https address: a record naming anything else leaves the default page.
// The panel is built in code (content/privacy) under the resource name kResourceName.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/publisher/PrivacyPolicyUpdateConfig.h"

class PrivacyPolicyUpdateUI : public eng::Component {
public:
    static constexpr std::string_view kResourceName = "PrivacyPolicyUpdateUI";
    static constexpr std::string_view kProductName = "Scrubbo";
    static constexpr std::string_view DEFAULT_HEADER = "Privacy Policy Update";
    static constexpr std::string_view DEFAULT_VIEW_POLICY_BUTTON = "View Policy";
    static constexpr std::string_view DEFAULT_PRIVACY_URL = "https://privacy.scrubbo.example/policy";

    eng::Ref<eng::Text> _descriptionText;
    eng::Ref<eng::Text> _headerText;
    eng::Ref<eng::Text> _viewPolicyButtonText;
    eng::Ref<eng::Button> _viewPolicyButton;
    eng::Ref<eng::Button> _okayButton;
    eng::Event<> OnOkayButtonPressed;
    std::string _privacyUrl{DEFAULT_PRIVACY_URL};

    // Fills the texts and the address from `config` in the language `langCode`; with no
    // config, the defaults.
    void Initialize(const PrivacyPolicyUpdateConfig* config, std::string_view langCode);
    void ApplyDefaults();
    static std::string GetDefaultDescription();

    // The buttons' handlers (the builder binds them).
    void OnViewPolicyButtonClicked();
    void OnOkayButtonClicked();

private:
    void SetTexts(std::string header, std::string description, std::string button);
};
