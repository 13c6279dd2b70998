/*
 * Keeps the missions screen in step with a stored order and a stored number of missions to offer.
 * After a short delay Initialize numbers and attaches the missions, then RefreshList adds a row
 * for whatever GetMissions picks that has none yet. Update does the screen, timer and button work
 * while the home panel shows, and otherwise hands frame time to the listed missions. Claims and
 * the refresh video store their changes first, then take rows away and end in RefreshList.
 * CurrentMissions and CurrentMissionObjects are parallel lists and have to change together.
 */
#include "game/missions/MissionManager.h"

#include <algorithm>
#include <charconv>
#include <cstdio>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/TransformTweens.h"
#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"
#include "game/SavedKeys.h"
#include "game/ads/Ad_Manager.h"
#include "game/economy/CoinsAndKeys.h"
#include "game/localisation/LocalizationManager.h"
#include "game/popups/PopupManager.h"
#include "game/sound/SoundManager.h"
#include "game/utility/EProz.h"
#include "game/utility/Show.h"
#include "game/utility/UiFlight.h"

namespace {

constexpr float kTickDelaySeconds = 1.0f;
constexpr float kPulseSeconds = 0.5f;

void Destroy(const eng::Ref<eng::SceneObject>& object) {
    if (eng::SceneObject* o = object.Get()) o->scene().Destroy(*o);
}

template <class T>
bool Contains(const std::vector<T>& list, const T& value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

}  // namespace

// Negative spans count as zero. Each field wraps at its own unit, so 3725 seconds gives "01:02:05"
// with hours but "02:05" without; the short form suits spans under an hour.
std::string MissionCountdown(std::chrono::seconds left, bool withHours) {
    const long long total = std::max<long long>(0, left.count());
    char text[32];
    if (withHours)
        std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", total / 3600 % 24, total / 60 % 60, total % 60);
    else
        std::snprintf(text, sizeof text, "%02lld:%02lld", total / 60 % 60, total % 60);
    return text;
}

void MissionManager::Awake() { SetInstance(this); }

// The delayed call holds a Ref rather than `this`, so it does nothing if the manager is destroyed
// before the delay is over.
void MissionManager::Start() {
    const eng::Ref<MissionManager> self(this);
    VelvaneLib::EProz::INSTANCE()->WaitAndCall(kInitializeDelaySeconds, [self] {
        if (MissionManager* m = self.Get()) m->Initialize();
    });
}

void MissionManager::OnDestroy() {
    for (const auto& mission : Missions) mission->RemoveDelegates();
}

// To the second, as the dates are stored: a missing date read as now is not later than now.
MissionManager::TimePoint MissionManager::Now() const {
    return std::chrono::floor<std::chrono::seconds>(world().clock().NowUtc());
}

// The stored order, read back: entries that name no mission (not a number, out of range,
// repeated) are dropped, said once and stored without them; missions it lacks follow in
// increasing order.
std::vector<int> MissionManager::CurrentMissionsListOrder() const {
    // An empty string gives an empty list, which Initialize takes as no order stored yet.
    // Otherwise the result names every mission exactly once: with five missions, "3,3,9,x" keeps
    // the first 3, drops the rest, and continues with 0, 1, 2, 4.
    const int count = static_cast<int>(Missions.size());
    const std::string text = SavedKeys::CurrentMissionsListOrder.Get();
    std::vector<int> order;
    if (text.empty()) return order;
    std::string dropped;
    size_t from = 0;
    // The bound includes text.size() so that the empty piece after a trailing comma is read, and
    // dropped, too. After the last piece `from` is size + 1, which ends the loop.
    while (from <= text.size()) {
        const size_t comma = std::min(text.find(',', from), text.size());
        const std::string_view piece(text.data() + from, comma - from);
        int index = -1;
        const auto [end, ec] = std::from_chars(piece.data(), piece.data() + piece.size(), index);
        if (ec == std::errc() && end == piece.data() + piece.size() && index >= 0 && index < count && !Contains(order, index))
            order.push_back(index);
        else
            dropped += (dropped.empty() ? "\"" : ", \"") + std::string(piece) + "\"";
        from = comma + 1;
    }
    for (int i = 0; i < count; ++i)
        if (!Contains(order, i)) order.push_back(i);
    if (!dropped.empty()) {
        eng::Log("saved \"" + SavedKeys::CurrentMissionsListOrder.Key() + "\" named no mission with " + dropped + " (there are " +
                 std::to_string(count) + "); dropped");
        // Storing the repaired order means the next read drops nothing and logs nothing. Missions
        // merely added at the end do not cause a write by themselves.
        CurrentMissionsListOrder(order);
    }
    return order;
}

void MissionManager::CurrentMissionsListOrder(const std::vector<int>& order) const {
    std::string text;
    for (const int index : order) text += std::to_string(index) + ",";
    if (!text.empty()) text.pop_back();
    SavedKeys::CurrentMissionsListOrder.Set(text);
}

// Clamped on reading and on writing, so a claim made at 0 leaves 0 and a larger stored number
// still offers three.
int MissionManager::NumberOfMissionsAvailable() const { return std::clamp(SavedKeys::NumberOfMissionsAvailable.Get(), 0, kOffered); }
void MissionManager::NumberOfMissionsAvailable(int count) const { SavedKeys::NumberOfMissionsAvailable.Set(std::clamp(count, 0, kOffered)); }
MissionManager::TimePoint MissionManager::NextMissionTime() const {
    return SavedKeys::NextMissionTime.HasKey() ? SavedKeys::NextMissionTime.Get() : Now();
}
void MissionManager::NextMissionTime(TimePoint when) const { SavedKeys::NextMissionTime.Set(when); }
MissionManager::TimePoint MissionManager::NextRefreshMissionsTime() const {
    return SavedKeys::NextRefreshMissionsTime.HasKey() ? SavedKeys::NextRefreshMissionsTime.Get() : Now();
}
void MissionManager::NextRefreshMissionsTime(TimePoint when) const { SavedKeys::NextRefreshMissionsTime.Set(when); }

void MissionManager::Initialize() {
    if (initialized_) return;
    initialized_ = true;
    if (CurrentMissionsListOrder().empty()) {
        std::vector<int> order(Missions.size());
        for (size_t i = 0; i < order.size(); ++i) order[i] = static_cast<int>(i);
        CurrentMissionsListOrder(order);
    }
    for (size_t i = 0; i < Missions.size(); ++i) {
        // Attach goes first, as RemoveDelegates does nothing without a manager. Index is the
        // mission's position in Missions and picks its saved keys, so reordering that list would
        // hand one mission's progress to another.
        Missions[i]->Attach(*this);
        Missions[i]->RemoveDelegates();
        Missions[i]->Index = static_cast<int>(i);
    }
    RefreshList();
}

// Claimed and unmeasurable missions are passed over without using up a place. If all can be
// offered, order 5,2,8,1 with three wanted gives 5, 2 and 8. Claiming 2 lowers the number to two,
// which leaves 5 and 8; 1 appears only once the number is back at three.
std::vector<MissionScript*> MissionManager::GetMissions() const {
    std::vector<MissionScript*> offered;
    const size_t wanted = static_cast<size_t>(NumberOfMissionsAvailable());
    for (const int index : CurrentMissionsListOrder()) {
        if (offered.size() >= wanted) break;
        MissionScript& mission = *Missions[static_cast<size_t>(index)];
        if (mission.IsMissionAvailable() && mission.IsMeasurable()) offered.push_back(&mission);
    }
    return offered;
}

// Only adds rows for offered missions: a listed one that is no longer offered keeps its row until
// AnimateAndRefreshList or ClearRows removes it. Missions already listed are skipped, so repeated
// calls add no second row.
void MissionManager::RefreshList() {
    // A row destroyed by something else takes its mission off the screen with it.
    for (size_t i = CurrentMissions.size(); i-- > 0;) {
        // The loop runs from the back so that an erase does not shift entries still to be checked.
        if (CurrentMissionObjects[i]) continue;
        CurrentMissions[i]->RemoveDelegates();
        CurrentMissions.erase(CurrentMissions.begin() + static_cast<std::ptrdiff_t>(i));
        CurrentMissionObjects.erase(CurrentMissionObjects.begin() + static_cast<std::ptrdiff_t>(i));
    }
    eng::SceneObject* parent = missionObjsParent.Get();
    const std::vector<MissionScript*> offered = GetMissions();
    for (MissionScript* mission : offered) {
        if (Contains(CurrentMissions, mission) || !parent) continue;
        eng::SceneObject* row = world().resources.Instantiate(rowTemplate, &parent->transform());
        if (!row) return;
        row->transform().SetLocalScale(glm::vec3(0.0f));
        glm::vec3 at = row->transform().localPosition();
        at.z = 0.0f;
        row->transform().SetLocalPosition(at);
        row->SetActive(true);
        CurrentMissions.push_back(mission);
        CurrentMissionObjects.push_back(row);
        // Initialize works out from the stored progress whether the mission is claimable before it
        // subscribes to events, since Listen ignores them for claimable missions.
        mission->Initialize(*row);
        mission->InitializeDelegates();
        const eng::Ref<MissionManager> self(this);
        // Once the row has grown, the list is checked again for missions offered meanwhile. This
        // settles by itself, because a pass that adds no row starts no tween.
        eng::ScaleTo(row->transform(), glm::vec3(1.0f), kRowTweenSeconds).OnComplete([self] {
            if (MissionManager* m = self.Get()) m->RefreshList();
        });
    }
    for (MissionScript* mission : offered) mission->ForceSetRewardUI();
}

int MissionManager::ClaimableCount() const {
    int count = 0;
    // A claimed mission keeps its claimable flag while its row waits for the pop-up, so it has to
    // be left out here or the badge would still count it.
    for (const MissionScript* mission : CurrentMissions) count += mission->IsMissionClaimable && mission->IsMissionAvailable();
    return count;
}

// The offer timer is looked at only while the home panel shows, so a wait that ends during play
// takes effect on the next home frame. RunInBG reaches listed missions only.
void MissionManager::Update() {
    if (!initialized_) return;
    if (g_HomePanel && g_HomePanel->activeInHierarchy()) {
        UpdateOnScreen();
        UpdateOfferTimer();
        UpdateRefreshButton();
        DropGhostRows();
        return;
    }
    const float dt = world().time.deltaTime;
    for (MissionScript* mission : CurrentMissions) mission->RunInBG(dt);
}

void MissionManager::UpdateOnScreen() {
    for (MissionScript* mission : CurrentMissions)
        if (mission->IsMissionAvailable()) mission->CalculateAndSetUI();
    const int claimable = ClaimableCount();
    Show(notificationObj, claimable > 0);
    if (eng::Text* count = t_Notif.Get()) count->text = std::to_string(claimable);
}

void MissionManager::UpdateOfferTimer() {
    const int available = NumberOfMissionsAvailable();
    const TimePoint now = Now();
    if (available < kOffered && now >= NextMissionTime()) {
        // The number is stored before RefreshList, because GetMissions reads it to decide how many
        // missions to return.
        NumberOfMissionsAvailable(kOffered);
        if (eng::Text* text = t_NextMissionIn.Get()) text->text.clear();
        Show(g_NextMissionIn, false);
        RefreshList();
    } else if (available < kOffered) {
        const auto left = std::chrono::duration_cast<std::chrono::seconds>(NextMissionTime() - now);
        if (eng::Text* text = t_NextMissionIn.Get())
            text->text = LocalizationManager::Instance()->GetText("mission_next_mission", MissionCountdown(left, true));
        Show(g_NextMissionIn, true);
    } else {
        if (eng::Text* text = t_NextMissionIn.Get()) text->text.clear();
        Show(g_NextMissionIn, false);
    }
}

void MissionManager::UpdateRefreshButton() {
    const TimePoint now = Now();
    const TimePoint again = NextRefreshMissionsTime();
    const bool waiting = now < again;
    if (eng::Button* button = b_RefreshMissions.Get()) button->interactable = !waiting && !videoPending_;
    eng::Text* text = t_RefreshMissions.Get();
    if (!text) return;
    const LocalizationManager& texts = *LocalizationManager::Instance();
    text->text = waiting ? texts.GetText("mission_next_video",
                                         MissionCountdown(std::chrono::duration_cast<std::chrono::seconds>(again - now), false))
                         : texts.GetText("refresh_missions");
}

// A claimed mission's row leaves with its pop-up. Should that pop-up have gone without
// answering (another took its place), no pop-up is left to take the row away: it goes now.
void MissionManager::DropGhostRows() {
    const PopupManager* popups = PopupManager::Instance();
    // An open or waiting pop-up may belong to a claim and take the row away itself, so nothing is
    // dropped until none is left.
    if (popups->IsPopupOpen() || popups->waiting() > 0) return;
    for (size_t i = 0; i < CurrentMissions.size(); ++i)
        if (!CurrentMissions[i]->IsMissionAvailable()) {
            AnimateAndRefreshList(CurrentMissionObjects[i], *CurrentMissions[i]);
            return;  // the lists changed; the next frame takes any other
        }
}

// `row` is a copy: the caller may hand over an entry of the list this removes it from.
void MissionManager::AnimateAndRefreshList(eng::Ref<eng::SceneObject> row, MissionScript& mission) {
    const auto at = std::find(CurrentMissions.begin(), CurrentMissions.end(), &mission);
    if (at == CurrentMissions.end()) return;  // already on its way out
    // The row is erased first because its place is worked out from `at`, which the erase on
    // CurrentMissions invalidates. Leaving the lists before the tween starts also makes a second
    // call for the same mission return early.
    CurrentMissionObjects.erase(CurrentMissionObjects.begin() + (at - CurrentMissions.begin()));
    CurrentMissions.erase(at);
    eng::SceneObject* object = row.Get();
    if (!object) {
        RefreshList();
        return;
    }
    const eng::Ref<MissionManager> self(this);
    eng::ScaleTo(object->transform(), glm::vec3(0.0f), kRowTweenSeconds).OnComplete([self, row] {
        Destroy(row);
        if (MissionManager* m = self.Get()) m->RefreshList();
    });
}

void MissionManager::OpenMissions() {
    SoundManager::Instance()->PlaySFX(SFXSounds::button);
    Show(g_MissionsScreen, true);
}

void MissionManager::CloseMissions() {
    SoundManager::Instance()->PlaySFX(SFXSounds::button);
    Show(g_MissionsScreen, false);
}

void MissionManager::ForceRefreshMissions() {
    if (videoPending_ || Now() < NextRefreshMissionsTime()) return;
    // Stays true until one of the two callbacks answers. The first carries out the refresh; the
    // second only frees the button, leaving the offer and its waiting time as they were.
    videoPending_ = true;
    const eng::Ref<MissionManager> self(this);
    Ad_Manager::Instance()->ShowReward(
        [self] {
            if (MissionManager* m = self.Get()) m->RefreshByVideo();
        },
        kRefreshPlacement, [self] {
            if (MissionManager* m = self.Get()) m->videoPending_ = false;
        });
}

void MissionManager::ClearRows() {
    // All missions are unsubscribed, not just the listed ones, so that InitializeDelegates starts
    // clean for whichever are offered next; a double subscription would count an event twice.
    for (const auto& mission : Missions) mission->RemoveDelegates();
    for (const eng::Ref<eng::SceneObject>& row : CurrentMissionObjects) Destroy(row);
    CurrentMissions.clear();
    CurrentMissionObjects.clear();
}

void MissionManager::RefreshByVideo() {
    videoPending_ = false;
    NextRefreshMissionsTime(Now() + kRefreshAgainAfter);
    ClearRows();
    std::vector<int> order = CurrentMissionsListOrder();
    // A Fisher-Yates shuffle from the back: with 31 missions, slot 30 swaps with one of slots 0 to
    // 30, then slot 29 with one of 0 to 29, down to slot 1. k has to stay below n.
    for (int n = static_cast<int>(order.size()); n >= 2; --n) {
        const int k = world().random.Range(0, n);
        std::swap(order[static_cast<size_t>(k)], order[static_cast<size_t>(n - 1)]);
    }
    // Number and order are both stored before RefreshList, which reads them through GetMissions.
    // The event is raised last, when newly offered missions have already subscribed and can hear
    // it.
    NumberOfMissionsAvailable(kOffered);
    CurrentMissionsListOrder(order);
    RefreshList();
    RefreshTheMissions.Raise();
}

// A tick flies from above the missions button onto it, and the button pulses.
void MissionManager::AnimateMission() {
    const eng::Ref<MissionManager> self(this);
    VelvaneLib::EProz::INSTANCE()->WaitAndCall(kTickDelaySeconds, [self] {
        MissionManager* m = self.Get();
        eng::SceneObject* button = m ? m->g_MissionsHUDIcon.Get() : nullptr;
        if (!button) return;
        const float seconds = m->world().random.Range(0.3f, 0.6f);
        eng::SceneObject* tick = m->world().resources.Instantiate(m->tickTemplate, &button->transform());
        const eng::RectTransform* target = button->GetComponent<eng::RectTransform>();
        if (eng::RectTransform* rect = tick ? tick->GetComponent<eng::RectTransform>() : nullptr) {
            rect->anchoredPosition = {-50, 100};
            tick->transform().SetLocalScale(glm::vec3(1.5f));
            eng::ScaleTo(tick->transform(), {0.8f, 0.8f, 1.0f}, seconds);
            if (target) {
                const eng::Ref<eng::SceneObject> pulsed(button);
                FlyOnto(*rect, *target, seconds).OnComplete([pulsed] {
                    eng::SceneObject* b = pulsed.Get();
                    if (!b) return;
                    eng::ScaleTo(b->transform(), {1.2f, 1.2f, 1.0f}, kPulseSeconds).OnComplete([pulsed] {
                        if (eng::SceneObject* again = pulsed.Get()) eng::ScaleTo(again->transform(), glm::vec3(1.0f), kPulseSeconds);
                    });
                });
            }
            // The copy is removed by its own timer, as long as the flight, so it also goes when
            // the button has no RectTransform to fly to.
            const eng::Ref<eng::SceneObject> copy(tick);
            VelvaneLib::EProz::INSTANCE()->WaitAndCall(seconds, [copy] { Destroy(copy); });
        }
        SoundManager::Instance()->PlaySFX(SFXSounds::MissionComplete);
        if (eng::ParticleSystem* particles = m->myParticles.Get()) particles->Play();
    });
}

void MissionManager::Pay(MissionRewardType type, int amount) {
    // Falls back to a search of the scene when no wallet is assigned; if that finds none either,
    // nothing is paid.
    CoinsAndKeys* purse = wallet ? wallet.Get() : scene().FindObjectOfType<CoinsAndKeys>();
    if (!purse) return;
    if (type == MissionRewardType::Keys) purse->AddKeys(amount);
    else purse->AddMoney(amount);  // raises CoinsAdded
}
