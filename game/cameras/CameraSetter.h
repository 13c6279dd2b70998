// CameraSetter: owns the chore camera and light and the camera records of the chore slots.
// At run time it applies a chore's record when the chore starts (Apply); the slot captures
// and applies, and the JSON file they are saved to, are tools for setting chores up.
#pragma once

#include <filesystem>
#include <string>

#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "game/cameras/CamPropInfo.h"
#include "game/utility/MakeSingleton.h"

class CameraSetter : public MakeSingleton<CameraSetter> {
public:
    CamPropInfo info;
    std::string defs;  // the JSON text of a saved CamPropInfo (LoadAllCamInfo reads it)
    eng::Ref<eng::Camera> targetCam;
    eng::Ref<eng::Light> dirLight;  // the directional light

    // Slots of `info.mCamInfo`: the value of the matching chore kind (dish washing is the kitchen).
    static constexpr int KITCHEN_CAM = 0, CARPET_CAM = 1, CLOTHES_CAM = 2, SHOE_CAM = 3, WINDOW_CAM = 4, WASHROOM_CAM = 5,
                         STOVE_CAM = 6, FLOOR_CAM = 7, LAWN_CAM = 8, LEAVES_CAM = 9, SOFA_CAM = 10, PATCH_CAM = 11,
                         WATERPLANT_CAM = 12, SOCKS_CAM = 13;

    // A chore's record. In effect: camera and light on and set from it, field of view last
    // and only for a perspective camera. Not in effect: only the background colour is set,
    // then the camera and light are turned off; position and projection stay as they were.
    void Apply(const CamProperties& r);

    // Copies the camera and light into slot `slot` (the list grows to hold it); the record's
    // IsInEffect, tsk and CameraColor stay as they were.
    void CaptureSlot(int slot);
    // Sets the camera and light from slot `slot`, in the capture's order; a slot that does not
    // exist is logged and changes nothing.
    void ApplySlot(int slot);

    void SaveKitchenCam() { CaptureSlot(KITCHEN_CAM); }
    void SaveCarpetCam() { CaptureSlot(CARPET_CAM); }
    void SaveClothCam() { CaptureSlot(CLOTHES_CAM); }
    void SaveShoeCam() { CaptureSlot(SHOE_CAM); }
    void SaveWindowCam() { CaptureSlot(WINDOW_CAM); }
    void SaveWashRoomCam() { CaptureSlot(WASHROOM_CAM); }
    void SaveStoveCam() { CaptureSlot(STOVE_CAM); }
    void SaveFloorCam() { CaptureSlot(FLOOR_CAM); }
    void SaveLawnCam() { CaptureSlot(LAWN_CAM); }
    void SaveRakeCam() { CaptureSlot(LEAVES_CAM); }
    void SaveJuiceCam() { CaptureSlot(SOFA_CAM); }  // the sofa slot, whatever the name says
    void SaveWaterplantCam() { CaptureSlot(WATERPLANT_CAM); }
    void SaveSocksplantCam() { CaptureSlot(SOCKS_CAM); }
    void LoadKitchenCam() { ApplySlot(KITCHEN_CAM); }
    void LoadClothCam() { ApplySlot(CLOTHES_CAM); }
    void LoadCarpetCam() { ApplySlot(CARPET_CAM); }
    void LoadShoeCam() { ApplySlot(SHOE_CAM); }
    void LoadWindowCam() { ApplySlot(WINDOW_CAM); }
    void LoadWashRoomCam() { ApplySlot(WASHROOM_CAM); }
    void LoadStoveCam() { ApplySlot(STOVE_CAM); }
    void LoadFloorCam() { ApplySlot(FLOOR_CAM); }
    void LoadLawnCam() { ApplySlot(LAWN_CAM); }
    void LoadRakeCam() { ApplySlot(LEAVES_CAM); }
    void LoadSofaCam() { ApplySlot(SOFA_CAM); }
    void LoadWaterPlantCam() { ApplySlot(WATERPLANT_CAM); }
    void LoadSocksPlantCam() { ApplySlot(SOCKS_CAM); }

    // Writes `info` as indented JSON to "defaults/cams.txt" under `dataFolder`. The error, or
    // empty when written.
    std::string SaveCameraInfo(const std::filesystem::path& dataFolder) const;
    // Replaces `info` by the records in `defs`. The error, or empty; `info` changes only then.
    std::string LoadAllCamInfo();

private:
    void SetCameraAndLight(const CamProperties& r);
};
