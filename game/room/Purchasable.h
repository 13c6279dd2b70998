// Purchasable: one variant of one decoration slot of the room, on its button in the decorate
// screen, with the room piece it shows. Variants of a slot (same Name) exclude each other:
// at most one is selected and shown. A piece is an object shown or hidden; a surface finish
// (IsMaterialPurchase) puts UpgradableMaterial on one material of the wall's renderer and
// gives the other walls UpgradableColor while it is applied.
// Owned and selected are stored ("IsUnlocked_" / "IsSelected_" + Name + Index); previewing
// (IsTemporaryShow) and being hidden for another variant's preview (IsForceDisable) are not.
#pragma once

#include <string>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

class Purchasable : public eng::Component {
public:
    static constexpr glm::vec2 kOwnedIconAt{0.0f, 0.0f};  // the price tag gone, the icon takes the middle
    static constexpr float kOwnedIconScale = 1.25f;
    static constexpr float kTurnSeconds = 0.5f;  // the child turns towards the slot

    std::string Name;      // the slot
    std::string Name_Key;  // the variant's display name
    float Cost = 0.0f;
    float YAngleForCamera = 0.0f;
    int Index = 0;
    eng::Ref<eng::Text> t_Cost;
    eng::Ref<eng::SceneObject> g_CostBG;
    eng::Ref<eng::Button> myBtn;
    eng::Ref<eng::SceneObject> roomObject;  // the piece, for an object variant
    bool IsWatchOne = false;
    bool IsMaterialPurchase = false;
    eng::Ref<eng::MeshRenderer> wallRenderer;  // the renderer a surface finish goes on
    eng::MaterialPtr UpgradableMaterial;
    int MaterialToReplace = 0;
    glm::vec4 UpgradableColor{1.0f};
    eng::MaterialPtr OriginalMaterial;  // the wall's own, taken before anything replaces it

    bool IsTemporaryShow = false;
    bool IsForceDisable = false;

    bool IsUnlocked() const;
    void IsUnlocked(bool owned) const;
    bool IsSelected() const;
    void IsSelected(bool selected) const;

    void Start() override;

    void BuyItem();
    void CheckForUnlock();
    void SelectMe();
    void ForceDisableOthers(bool IsDisable);
    void ShowTemporaryAndAskForPurchase();
    void BuyOkay();
    void BuyNo();
    void VideoWatched();

    // Puts the wall's own material back and keeps it as the original (once, before any finish).
    void TakeOriginalMaterial();
    bool HasMaterialSlot() const;

private:
    void ArmAnimation() const;
    void ApplyFinish() const;
    void TurnChildToSlot() const;
    void Owned();  // stored owned and selected, shown, the others of the slot put back
};
