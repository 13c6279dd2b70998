/*
 * Fills the notice's three texts and its policy address from a remote record, and answers the
 * panel's two buttons. With a record or without one, the texts end in SetTexts; the address is
 * kept apart in _privacyUrl and read when the policy button is clicked.
 */
#include "game/publisher/PrivacyPolicyUpdateUI.h"

#include "engine/platform/Platform.h"
#include "game/localisation/ReplaceAll.h"
#include "game/publisher/PrivacyPolicyUpdateUtils.h"

void PrivacyPolicyUpdateUI::Initialize(const PrivacyPolicyUpdateConfig* config, std::string_view langCode) {
    if (!config) {
        ApplyDefaults();
        return;
    }
    using Utils = PrivacyPolicyUpdateUtils;
    // Fetched apart from the other texts because it alone has a placeholder to replace; the
    // built-in description already holds the product name.
    std::string details = Utils::GetLocalizedValue(config->Details, langCode, GetDefaultDescription());
    SetTexts(Utils::GetLocalizedValue(config->Header, langCode, DEFAULT_HEADER),
             ReplaceAll(details, "{APP_NAME}", kProductName),
             Utils::GetLocalizedValue(config->ViewPolicyButton, langCode, DEFAULT_VIEW_POLICY_BUTTON));
    // The record's reader refuses other addresses already; the button checks again, as the
    // address is what a hostile record would be after.
    if (!config->Url.empty() && eng::IsOpenableUrl(config->Url)) _privacyUrl = config->Url;
}

void PrivacyPolicyUpdateUI::ApplyDefaults() {
    SetTexts(std::string(DEFAULT_HEADER), GetDefaultDescription(), std::string(DEFAULT_VIEW_POLICY_BUTTON));
}

std::string PrivacyPolicyUpdateUI::GetDefaultDescription() {
    return "We've updated our Privacy Policy to clarify how we process your personal information and your rights "
           "over your personal information. By continuing to use " +
           std::string(kProductName) + ", you acknowledge that you have been notified of these updates.";
}

void PrivacyPolicyUpdateUI::OnViewPolicyButtonClicked() { eng::Platform::Get().urls->OpenUrl(_privacyUrl); }

void PrivacyPolicyUpdateUI::OnOkayButtonClicked() { OnOkayButtonPressed.Raise(); }

void PrivacyPolicyUpdateUI::SetTexts(std::string header, std::string description, std::string button) {
    // A label that is not set is passed over, and the others are still filled.
    if (_headerText) _headerText->text = std::move(header);
    if (_descriptionText) _descriptionText->text = std::move(description);
    if (_viewPolicyButtonText) _viewPolicyButtonText->text = std::move(button);
}
