/*
 * Turns camera-record JSON into the home screen's two views: the file loader reads the text, the
 * text loader parses it into a local and copies both records out only after every check.
 */
#include "content/CameraViews.h"

#include "game/cameras/CamPropInfo.h"
#include "game/utility/DataFile.h"

std::string LoadCameraViews(std::string_view text, std::string_view fileName, CameraViews& into) {
    CamPropInfo read;
    if (std::string error = CamPropInfoFromJson(text, fileName, read); !error.empty()) return error;
    // Guards the fixed indexes 0 and 1 below.
    if (read.mCamInfo.size() != 2)
        return DataFileError(fileName, "mCamInfo", "must hold the home view and the room view, " + std::to_string(read.mCamInfo.size()) + " found");
    for (size_t i = 0; i < 2; ++i)
        if (read.mCamInfo[i].tsk != CHORES_TASK::NONE)
            return DataFileError(fileName, "mCamInfo[" + std::to_string(i) + "].tsk", "a view belongs to no chore: must be 45 (NONE)");
    // Position alone decides the role: record 0 is home, record 1 the room.
    into = {read.mCamInfo[0], read.mCamInfo[1]};
    return {};
}

std::string LoadCameraViewsFile(const std::filesystem::path& path, CameraViews& into) {
    const std::optional<std::string> text = ReadDataFile(path);
    if (!text) return DataFileError(path.string(), "", "cannot be read");
    return LoadCameraViews(*text, path.string(), into);
}
