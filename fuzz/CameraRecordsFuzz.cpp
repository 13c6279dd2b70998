// Camera records of any bytes: they load or are refused with one line, and what loads writes
// out as JSON that reads back the same.
#include "content/CameraViews.h"
#include "fuzz/FuzzSupport.h"
#include "game/cameras/CamPropInfo.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text = AsText(data, size);
    CameraViews views;
    const std::string viewsError = LoadCameraViews(text, "camera_views.json", views);
    FUZZ_CHECK(viewsError.find('\n') == std::string::npos);

    CamPropInfo info;
    const std::string error = CamPropInfoFromJson(text, "records.json", info);
    FUZZ_CHECK(error.find('\n') == std::string::npos);
    if (error.empty()) {
        CamPropInfo again;
        FUZZ_CHECK(CamPropInfoFromJson(CamPropInfoToJson(info), "again.json", again).empty());
        FUZZ_CHECK(CamPropInfoToJson(again) == CamPropInfoToJson(info));
    }
    return 0;
}
