/*
 * Runs the policy notice from start-up to acknowledgement. Initialize waits for the publisher
 * services, then OnCoreReady either tries the notice or arranges for the moment advertising became
 * ready to be stored. TryShowNotice reads the remote record into Config, ShouldShowNotice judges
 * it against local days, and ShowNotice puts up the panel, whose OK button leads to
 * HandlePolicyUpdateViewed. Config is shared by these steps and supplies the Id under which the
 * acknowledgement is stored. A listener id of 0 means that nothing is registered.
 */
#include "game/publisher/PrivacyPolicyUpdateManager.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/platform/Ads.h"
#include "engine/platform/BuildVersion.h"
#include "engine/platform/PublisherServices.h"
#include "game/SavedKeys.h"
#include "game/publisher/CalendarDay.h"
#include "game/publisher/PrivacyPolicyUpdateUtils.h"
#include "game/publisher/VersionOrder.h"

namespace {

const char* YesNo(bool flag) { return flag ? "true" : "false"; }

}  // namespace

// Must come before OnCoreReady runs to affect the start-up choice. ShouldShowNotice reads the
// value again at each call.
void PrivacyPolicyUpdateManager::SetReturningUser(bool isReturningUser) {
    IsReturningUser = isReturningUser;
    eng::LogDebug(std::string("[PrivacyPolicy] Returning user explicitly set to: ") + YesNo(isReturningUser));
}

void PrivacyPolicyUpdateManager::Initialize(eng::PublisherServices& publisher, eng::Ads& ads) {
    publisher_ = &publisher;
    ads_ = &ads;
    // The install record is the services' to tell, which they can once they are up.
    if (publisher.IsStarted()) {
        OnCoreReady();
        return;
    }
    // The services outlive the scene, so the listener holds a Ref and tests it rather than keeping
    // a bare this.
    const eng::Ref<PrivacyPolicyUpdateManager> self(this);
    coreListener_ = publisher.onInitialized.Add([self] {
        if (PrivacyPolicyUpdateManager* m = self.Get()) m->OnCoreReady();
    });
}

void PrivacyPolicyUpdateManager::OnCoreReady() {
    // Clearing the id while removing the listener makes this a one-time step. It is already 0 when
    // Initialize called here directly.
    if (coreListener_) publisher_->onInitialized.Remove(std::exchange(coreListener_, 0));
    bool returning = false;
    if (!IsReturningUser) {
        // A player updated from an older version installed before this one existed.
        const std::string installVersion = publisher_->InstallVersion();
        // An empty install version, or a pair that cannot be compared, counts as not updated.
        returning = !installVersion.empty() && CompareVersions(eng::kBuildVersion, installVersion).value_or(0) > 0;
        eng::LogDebug(std::string("[PrivacyPolicy] Is Updated Player: ") + YesNo(returning) + ". Install Version " +
                 installVersion);
    } else {
        returning = *IsReturningUser;
        eng::LogDebug(std::string("[PrivacyPolicy] Using developer-provided user state: isReturningUser=") + YesNo(returning));
    }
    // The key's presence matters, not its value, so even a player declared not returning has the
    // notice tried once it is stored. A launch in which advertising never became ready stores
    // none, and the next one takes the first-launch path again.
    if (returning || SavedKeys::TwMaxSdkInitialized.HasKey()) {
        TryShowNotice();
        return;
    }
    // A first launch: nothing to announce to a player who installs today. Note when
    // advertising first became ready, which later launches compare with the start day.
    if (ads_->IsRewardedReady() || ads_->IsInterstitialReady()) {
        SaveMaxInitState();
        return;
    }
    const eng::Ref<PrivacyPolicyUpdateManager> self(this);
    adsListener_ = ads_->onReady.Add([self] {
        if (PrivacyPolicyUpdateManager* m = self.Get()) m->SaveMaxInitState();
    });
}

void PrivacyPolicyUpdateManager::SaveMaxInitState() {
    // Removed before saving, so a later ready event cannot overwrite the first moment through this
    // listener.
    if (adsListener_) ads_->onReady.Remove(std::exchange(adsListener_, 0));
    eng::LogDebug("[PrivacyPolicy] Saving Max init state.");
    SavedKeys::TwMaxSdkInitialized.Set(ToUnixSeconds(world().clock().NowUtc()));
}

void PrivacyPolicyUpdateManager::TryShowNotice() {
    if (!publisher_) return;
    // Cleared first, so a missing or refused record cannot leave an earlier one to be judged or
    // shown.
    Config.reset();
    if (const std::optional<std::string> text = publisher_->GetRemoteSetting(NOTICE_CONFIG_KEY)) {
        PrivacyPolicyRead read = ReadPrivacyPolicyUpdateConfig(*text);
        if (!read.config) {
            eng::Log("[PrivacyPolicy] Failed to fetch remote config: " + read.problem);
            return;
        }
        Config = std::move(read.config);
    }
    if (ShouldShowNotice())
        ShowNotice();
    else
        eng::LogDebug("[PrivacyPolicy] Conditions not met. Skipping.");
}

bool PrivacyPolicyUpdateManager::HasBeenDismissed() const {
    // Each Id has its own key, so acknowledging one revision does not silence the next.
    return Config && !Config->Id.empty() && SavedKeys::TwPrivacyPolicyViewed(Config->Id).Get() == COMPLETED_VALUE;
}

bool PrivacyPolicyUpdateManager::ShouldShowNotice() {
    if (!Config) {
        eng::LogDebug("[PrivacyPolicy] Config is null, notice disabled.");
        return false;
    }
    if (!Config->Enable) {
        eng::LogDebug("[PrivacyPolicy] Notice Disabled.");
        return false;
    }
    if (HasBeenDismissed()) {
        eng::LogDebug("[PrivacyPolicy] Notice already dismissed.");
        return false;
    }
    if (Config->Date.empty()) return false;

    const eng::Clock& clock = world().clock();
    const CalendarDay today = LocalDay(clock, clock.NowUtc());
    const CalendarDay install = LocalDay(clock, publisher_ ? publisher_->InstallDate() : eng::WallTime{});
    // Absent (or unreadable) reads as the epoch, before any start day.
    const std::optional<int64_t> readySeconds = SavedKeys::TwMaxSdkInitialized.Get();
    // A stored number outside the range of FromUnixSeconds falls back to the epoch as well.
    const std::optional<eng::WallTime> readyAt = FromUnixSeconds(readySeconds.value_or(0));
    const CalendarDay adsReady = LocalDay(clock, readyAt.value_or(eng::WallTime{}));
    const std::optional<CalendarDay> start = ParseIsoDay(Config->Date);
    if (!start) {
        eng::Log("[PrivacyPolicy] Could not parse config date: not a date written yyyy-MM-dd");
        return false;
    }
    eng::LogDebug("[PrivacyPolicy] current: " + FormatIsoDay(today) + " | start: " + FormatIsoDay(*start) +
             " | install: " + FormatIsoDay(install));

    const bool declaredReturning = IsReturningUser.value_or(false);
    // Example: with the start on the 10th, a player who installed and had advertising ready on the
    // 1st passes both tests on the 12th and sees the notice. Had both happened on the 10th, the
    // second test would refuse.
    if (!declaredReturning) {
        if (install == today) {
            eng::LogDebug("[PrivacyPolicy] Install date and current date are the same.");
            return false;
        }
        if (adsReady >= *start) return false;
    }
    if (today < *start) {
        eng::LogDebug("[PrivacyPolicy] Current time before popup start date.");
        return false;
    }
    // The install day still has to decide: an updated player without a stored moment has adsReady
    // at the epoch, which passes the test above even if the installation came after the start day.
    return declaredReturning || install < *start;
}

void PrivacyPolicyUpdateManager::ShowNotice() {
    // One panel at a time, since panel_ and okayListener_ can each track just one.
    if (panel_) return;
    const std::string langCode = PrivacyPolicyUpdateUtils::GetDeviceLanguageCode();
    eng::SceneObject* root = world().resources.Instantiate(PrivacyPolicyUpdateUI::kResourceName);
    PrivacyPolicyUpdateUI* ui = root ? root->GetComponentInChildren<PrivacyPolicyUpdateUI>(true) : nullptr;
    if (!ui) {
        // Without its component the panel would have no OK handling here, so the instantiated
        // object is removed again.
        if (root) scene().Destroy(*root);
        eng::Log("[PrivacyPolicy] The notice panel could not be made; skipping.");
        return;
    }
    scene().DontDestroyOnLoad(*root);
    // Config can be empty when ShowNotice is called directly, and the panel then gets a null
    // pointer.
    ui->Initialize(Config ? &*Config : nullptr, langCode);
    panel_ = ui;
    const eng::Ref<PrivacyPolicyUpdateManager> self(this);
    okayListener_ = ui->OnOkayButtonPressed.Add([self] {
        if (PrivacyPolicyUpdateManager* m = self.Get()) m->HandlePolicyUpdateViewed();
    });
    eng::LogDebug("[PrivacyPolicy] Notice displayed.");
    // Raised last, so listeners already find the new panel through panel().
    OnPrivacyPolicyShown.Raise();
}

void PrivacyPolicyUpdateManager::HandlePolicyUpdateViewed() {
    PrivacyPolicyUpdateUI* ui = panel_.Get();
    if (!ui) return;
    ui->OnOkayButtonPressed.Remove(std::exchange(okayListener_, 0));
    // The component may sit below the instantiated object, so the root is destroyed to take the
    // whole panel away.
    scene().Destroy(ui->sceneObject().transform().root().sceneObject());
    panel_ = nullptr;
    // Without an Id there is no key to store under: the panel is closed, but nothing is saved and
    // OnPrivacyPolicyDismissed is not raised.
    if (!Config || Config->Id.empty()) {
        eng::Log("[PrivacyPolicy] Cannot save policy viewed status: config.Id is null or empty.");
        return;
    }
    SavedKeys::TwPrivacyPolicyViewed(Config->Id).Set(COMPLETED_VALUE);
    world().prefs().Commit();  // at once: a crash before the frame ends must not show it again
    // Raised after the save, so listeners asking HasBeenDismissed see the stored acknowledgement.
    OnPrivacyPolicyDismissed.Raise();
    eng::LogDebug("[PrivacyPolicy] Privacy Policy view completed.");
}
