// Chore cameras: a record applies everything or, when not in effect, only the colour; slots
// capture and apply; the JSON form reads back what it wrote and names what is wrong.
#include <gtest/gtest.h>

#include <gmock/gmock.h>

#include "TestWorld.h"
#include "engine/render/Light.h"
#include "game/cameras/CameraSetter.h"
#include "game/utility/DataFile.h"
#include "support/TempDir.h"

namespace {

// Drives the camera setter against a real camera and light, and compares what they hold afterwards
// with the record that went in. A record travels three ways here: applied directly, captured into
// a numbered slot and loaded again, or written as JSON and parsed back. The setter is a shared
// instance, so the rig points it at its own camera and light before a test uses it. Loading and
// parsing report trouble as text, and an empty string means success.
struct Rig {
    TestWorld t;
    CameraSetter& setter = *CameraSetter::Instance();
    eng::Camera& camera = t.Make("chore camera").AddComponent<eng::Camera>();
    eng::Light& light = t.Make("sun").AddComponent<eng::Light>();
    // An alias of the light's own field: writing through it changes the light, and reading it
    // shows what the setter last stored there.
    float& intensity = light.intensity;
    Rig() {
        setter.targetCam = &camera;
        setter.dirLight = &light;
    }
};

// Each call returns a new copy, so a test may change one field without touching another's. The
// JSON tests search for these values as text, such as "camFOV": 40.0, so changing a number here
// means changing those searches too.
CamProperties Perspective() {
    CamProperties r;
    r.IsInEffect = true;
    r.camPos = {1, 5, -8};
    r.camEulers = {30, 10, 0};
    r.dirEuler = {50, -30, 0};
    r.tsk = CHORES_TASK::CAR_WASHING;
    r.camFOV = 40;
    r.nearClip = 0.1f;
    r.farClip = 200;
    r.camOrthSize = 3.5f;
    r.lightIntensity = 1.25f;
    r.isPersp = true;
    r.CameraColor = {0.2f, 0.4f, 0.6f, 1.0f};
    return r;
}

// Passes when the points are less than 0.001 apart. A NaN coordinate fails too, since the
// comparison is then false.
void ExpectNear(const glm::vec3& a, const glm::vec3& b) { EXPECT_LT(glm::length(a - b), 1e-3f) << a.x << "," << a.y << "," << a.z; }
// The same rotation, however the angles are written.
void ExpectTurnedBy(const eng::Transform& t, const glm::vec3& degrees) {
    // The dot product of two unit quaternions is the cosine of half the angle between them, so
    // 0.9999 allows about 1.6 degrees. The absolute value is needed because q and -q are the same
    // rotation.
    EXPECT_GT(std::abs(glm::dot(t.rotation(), eng::Transform::EulerToQuat(degrees))), 0.9999f);
}

}  // namespace

TEST(CameraSetter, ARecordAppliesWholeOrOnlyItsColour) {
    Rig rig;
    const CamProperties r = Perspective();
    rig.setter.Apply(r);
    EXPECT_TRUE(rig.camera.enabled() && rig.light.enabled());
    EXPECT_FALSE(rig.camera.orthographic);
    ExpectNear(rig.camera.transform().position(), r.camPos);
    ExpectTurnedBy(rig.camera.transform(), r.camEulers);
    ExpectTurnedBy(rig.light.transform(), r.dirEuler);
    EXPECT_EQ(rig.camera.fieldOfView, 40.0f);
    EXPECT_EQ(rig.camera.orthographicSize, 3.5f);
    EXPECT_EQ(rig.camera.nearClipPlane, 0.1f);
    EXPECT_EQ(rig.camera.farClipPlane, 200.0f);
    EXPECT_EQ(rig.intensity, 1.25f);
    EXPECT_EQ(rig.camera.backgroundColor, r.CameraColor);

    // The field of view differs from the 40 already on the camera, so the check below would catch
    // an orthographic record that wrote its 90.
    CamProperties ortho = r;
    ortho.isPersp = false;
    ortho.camFOV = 90;
    rig.setter.Apply(ortho);
    EXPECT_TRUE(rig.camera.orthographic);
    EXPECT_EQ(rig.camera.fieldOfView, 40.0f);  // only a perspective camera takes the field of view

    // This record asks for a new position and for perspective. Both must be ignored, so the camera
    // keeps the position from the first record and the orthographic mode from the second.
    CamProperties off = Perspective();
    off.IsInEffect = false;
    off.camPos = {9, 9, 9};
    off.CameraColor = {1, 0, 0, 1};
    rig.setter.Apply(off);
    EXPECT_FALSE(rig.camera.enabled() || rig.light.enabled());
    EXPECT_EQ(rig.camera.backgroundColor, off.CameraColor);
    ExpectNear(rig.camera.transform().position(), r.camPos);
    EXPECT_TRUE(rig.camera.orthographic);
    EXPECT_EQ(rig.intensity, 1.25f);
}

TEST(CameraSetter, SlotsCaptureAndApplyTheCameraAndLight) {
    Rig rig;
    rig.setter.Apply(Perspective());
    rig.setter.SaveJuiceCam();  // the sofa slot
    // The capture leaves the list with 11 records, which makes the slot safe to index and puts
    // slot 13, loaded further down, past the end.
    ASSERT_EQ(rig.setter.info.mCamInfo.size(), 11u);
    CamProperties& slot = rig.setter.info.mCamInfo[CameraSetter::SOFA_CAM];
    EXPECT_FALSE(slot.IsInEffect);  // left as it was
    EXPECT_EQ(slot.tsk, CHORES_TASK::NONE);
    EXPECT_TRUE(slot.isPersp);
    EXPECT_EQ(slot.camFOV, 40.0f);
    ExpectNear(slot.camPos, {1, 5, -8});
    EXPECT_EQ(slot.lightIntensity, 1.25f);

    // Everything the slot should restore is moved away first, or the checks after the load would
    // pass without it doing anything.
    rig.camera.transform().SetPosition({0, 0, 0});
    rig.camera.fieldOfView = 60;
    rig.intensity = 0;
    // The slot's IsInEffect is false, yet loading it brings back position, field of view and
    // intensity, unlike passing such a record to Apply.
    rig.setter.LoadSofaCam();
    ExpectNear(rig.camera.transform().position(), {1, 5, -8});
    EXPECT_EQ(rig.camera.fieldOfView, 40.0f);
    EXPECT_EQ(rig.intensity, 1.25f);

    eng::LogCapture log;
    rig.setter.LoadSocksPlantCam();  // slot 13 was never captured
    EXPECT_TRUE(log.Contains("camera slot 13 has no record"));
    ExpectNear(rig.camera.transform().position(), {1, 5, -8});
}

TEST(CameraSetter, TheJsonFormReadsBackWhatItWrote) {
    Rig rig;
    CamProperties plain;
    // Neither 0.1 nor 1e-7 has an exact float form, and the read-back is compared with ==, so the
    // text must carry enough digits to give the same floats.
    plain.camPos = {0.1f, -2.5f, 1e-7f};
    rig.setter.info.mCamInfo = {Perspective(), plain};
    const std::string text = CamPropInfoToJson(rig.setter.info);
    // The record's keys in the order of its fields, colours and vectors as objects.
    size_t at = 0;
    // Each search starts where the last key was found, so a key written out of order is not found
    // and fails by name.
    for (const char* key : {"\"IsInEffect\"", "\"camPos\"", "\"camEulers\"", "\"dirEuler\"", "\"tsk\": 17", "\"camFOV\"",
                            "\"nearClip\"", "\"farClip\"", "\"camOrthSize\"", "\"lightIntensity\"", "\"isPersp\": true",
                            "\"CameraColor\"", "\"a\": 1"}) {
        const size_t found = text.find(key, at);
        ASSERT_NE(found, std::string::npos) << key;
        at = found;
    }
    // Neither record sets this number, so it comes from a default that the plain record kept.
    EXPECT_NE(text.find("0.59607846"), std::string::npos);  // short and exact

    TempDir dir;
    EXPECT_EQ(rig.setter.SaveCameraInfo(dir.Path()), "");
    const std::optional<std::string> saved = ReadDataFile(dir / "defaults" / "cams.txt");
    ASSERT_TRUE(saved);
    CameraSetter& setter = rig.setter;
    // Loading parses the text held in defs, not the file. The list is emptied next, so the records
    // compared below can only have come from that text.
    setter.defs = *saved;
    setter.info = {};
    EXPECT_EQ(setter.LoadAllCamInfo(), "");
    ASSERT_EQ(setter.info.mCamInfo.size(), 2u);
    EXPECT_EQ(setter.info.mCamInfo[0], Perspective());
    EXPECT_EQ(setter.info.mCamInfo[1], plain);
}

TEST(CameraSetter, BadRecordsNameTheEntryAndChangeNothing) {
    const std::string good = CamPropInfoToJson(CamPropInfo{{Perspective()}});
    // Swaps the first match only, so "x" means the one in camPos, the first vector written. If the
    // text is absent the expectation names it, and replace then throws because npos is past the
    // end.
    auto with = [&](const std::string& from, const std::string& to) {
        std::string text = good;
        const size_t at = text.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        return text.replace(at, from.size(), to);
    };
    // Each pair is an input and the start of its error. When a key is renamed, as with camFov, the
    // unknown key is reported rather than the missing one.
    const std::pair<std::string, std::string> cases[] = {
        {with("\"tsk\": 17", "\"tsk\": 46"), "cams: mCamInfo[0].tsk: 46 is not a chore kind (0 to 45)"},
        {with("\"tsk\": 17", "\"tsk\": 1.5"), "cams: mCamInfo[0].tsk: must be a whole number (a chore kind)"},
        {with("\"camFOV\": 40.0", "\"camFOV\": 0"), "cams: mCamInfo[0].camFOV: must be above 0 and below 180 degrees"},
        {with("\"camOrthSize\": 3.5", "\"camOrthSize\": -1"), "cams: mCamInfo[0].camOrthSize: must be above 0"},
        {with("\"isPersp\": true", "\"isPersp\": 1"), "cams: mCamInfo[0].isPersp: must be true or false"},
        {with("\"r\": 0.2", "\"r\": 2"), "cams: mCamInfo[0].CameraColor.r: must be from 0 to 1"},
        {with("\"x\": 1.0,", "\"w\": 1.0,"), "cams: mCamInfo[0].camPos.w: unknown key"},
        {with("\"camFOV\": 40.0,", ""), "cams: mCamInfo[0].camFOV: missing"},
        {with("\"camFOV\": 40.0,", "\"camFov\": 40,"), "cams: mCamInfo[0].camFov: unknown key"},
        {R"({"mCamInfo": {}})", "cams: mCamInfo: must be a list of camera records"},
        {R"({"mCamInfo": [3]})", "cams: mCamInfo[0]: must be an object"},
        {R"({})", "cams: mCamInfo: missing"},
        {R"({"mCamInfo": [], "extra": 1})", "cams: extra: unknown key"},
        {"{\"mCamInfo\": [", "cams: parse error at line 1"},
        {with("\"camFOV\": 40.0", "\"camFOV\": 1e999"), "cams: mCamInfo[0].camFOV: the number is too large"},
        {with("\"camFOV\": 40.0", "\"camFOV\": 40.0, \"camFOV\": 50.0"), "cams: mCamInfo[0].camFOV: the key is given twice"},
        {R"({"mCamInfo": [], "mCamInfo": []})", "cams: mCamInfo: the key is given twice"},
    };
    for (const auto& [text, error] : cases) {
        // The list starts with one record. The input with an empty list and an extra key would
        // leave 0 if the result were stored before the whole text was checked.
        CamPropInfo info{{CamProperties{}}};
        EXPECT_THAT(CamPropInfoFromJson(text, "cams", info), ::testing::StartsWith(error));
        EXPECT_EQ(info.mCamInfo.size(), 1u);
    }
}
