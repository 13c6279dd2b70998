// CameraViews: the camera records of the home screen's two views, from
// assets/data/camera_views.json in the camera-record JSON form (CamPropInfo.h): the home
// view, then the room view, both belonging to no chore (tsk 45, NONE).
// Like every record the home dialogue captures, these keep the near clip distance in
// farClip and the far one in nearClip; the dialogue swaps them back when it applies a view.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "game/cameras/CamProperties.h"

struct CameraViews {
    CamProperties thisviewProps;  // the home view
    CamProperties boyRoomProps;   // the room view
};

// The error line (file, entry, problem), or empty when good; `into` changes only then.
std::string LoadCameraViews(std::string_view text, std::string_view fileName, CameraViews& into);
std::string LoadCameraViewsFile(const std::filesystem::path& path, CameraViews& into);
