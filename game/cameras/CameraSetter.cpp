/*
 * Moves settings between CamProperties records and the one camera and light behind targetCam and
 * dirLight, in both directions. Apply takes a whole record from its caller, while the slot methods
 * index into info, which SaveCameraInfo writes out and LoadAllCamInfo refills from the text in
 * defs, not from the saved file. Camera and light are looked up on every call and handled
 * separately, so a missing one does not keep the other from being set.
 */
#include "game/cameras/CameraSetter.h"

#include <fstream>

#include "engine/core/Log.h"
#include "game/utility/DataFile.h"

// What a chore record and a slot both set, in this order.
void CameraSetter::SetCameraAndLight(const CamProperties& r) {
    if (eng::Camera* c = targetCam.Get()) {
        c->orthographicSize = r.camOrthSize;
        c->transform().SetPosition(r.camPos);
        c->transform().SetEulerAngles(r.camEulers);
        c->nearClipPlane = r.nearClip;
        c->farClipPlane = r.farClip;
        // Both callers read this flag back to decide whether the field of view applies, so it has
        // to be set before they get there.
        c->orthographic = !r.isPersp;
    }
    if (eng::Light* l = dirLight.Get()) {
        l->transform().SetEulerAngles(r.dirEuler);
        l->intensity = r.lightIntensity;
    }
}

void CameraSetter::Apply(const CamProperties& r) {
    eng::Camera* c = targetCam.Get();
    eng::Light* l = dirLight.Get();
    if (c) c->backgroundColor = r.CameraColor;  // only this when the record is not in effect
    if (!r.IsInEffect) {
        if (c) c->SetEnabled(false);
        if (l) l->SetEnabled(false);
        return;
    }
    if (c) c->SetEnabled(true);
    if (l) l->SetEnabled(true);
    SetCameraAndLight(r);
    if (c && !c->orthographic) c->fieldOfView = r.camFOV;
}

void CameraSetter::CaptureSlot(int slot) {
    if (slot < 0) return;
    // Growing fills the gap with default records: capturing slot 4 into an empty list makes five,
    // and 0 to 3 hold the defaults.
    if (static_cast<size_t>(slot) >= info.mCamInfo.size()) info.mCamInfo.resize(static_cast<size_t>(slot) + 1);
    CamProperties& r = info.mCamInfo[static_cast<size_t>(slot)];
    if (const eng::Camera* c = targetCam.Get()) {
        r.camOrthSize = c->orthographicSize;
        r.camPos = c->transform().position();
        r.camEulers = c->transform().eulerAngles();
        r.nearClip = c->nearClipPlane;
        r.farClip = c->farClipPlane;
        r.isPersp = !c->orthographic;
        // An orthographic capture keeps the camFOV the record already had.
        if (!c->orthographic) r.camFOV = c->fieldOfView;
    }
    if (const eng::Light* l = dirLight.Get()) {
        r.dirEuler = l->transform().eulerAngles();
        r.lightIntensity = l->intensity;
    }
}

void CameraSetter::ApplySlot(int slot) {
    if (slot < 0 || static_cast<size_t>(slot) >= info.mCamInfo.size()) {
        eng::Log("camera slot " + std::to_string(slot) + " has no record");
        return;
    }
    // Unlike Apply, this ignores IsInEffect and CameraColor, so a captured slot is applied even
    // when its record is not in effect.
    const CamProperties& r = info.mCamInfo[static_cast<size_t>(slot)];
    SetCameraAndLight(r);
    if (eng::Camera* c = targetCam.Get(); c && !c->orthographic) c->fieldOfView = r.camFOV;
}

std::string CameraSetter::SaveCameraInfo(const std::filesystem::path& dataFolder) const {
    const std::filesystem::path path = dataFolder / "defaults" / "cams.txt";
    std::error_code error;
    // A failure here is not returned directly: without the folder the stream cannot open, and the
    // check after closing reports that.
    std::filesystem::create_directories(path.parent_path(), error);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << CamPropInfoToJson(info);
    // Closing flushes the buffered text, so a write that fails only at that point is still seen by
    // the check below.
    out.close();
    if (!out) return DataFileError(path.string(), "", "cannot be written");
    return {};
}

std::string CameraSetter::LoadAllCamInfo() { return CamPropInfoFromJson(defs, "the saved camera records", info); }
