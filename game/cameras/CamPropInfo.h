// CamPropInfo: a list of camera records, and its JSON form, which is what CameraSetter saves
// and reads back and what the view records in assets/data are written in:
//   {"mCamInfo": [{"IsInEffect": true, "camPos": {"x": 0, "y": 4, "z": -6}, ..., "tsk": 17,
//                  ..., "CameraColor": {"r": 0.6, "g": 0.94, "b": 0.85, "a": 1}}]}
// with each record's keys in the order of CamProperties.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/cameras/CamProperties.h"

struct CamPropInfo {
    std::vector<CamProperties> mCamInfo;
};

// Indented JSON.
std::string CamPropInfoToJson(const CamPropInfo& info);
// Reads the JSON form into `into`: every key present, nothing unknown, the kind a value of
// CHORES_TASK, sizes, angles and distances that a camera can use. Returns the error line
// (source, entry, problem), or empty when the text was good; `into` changes only then.
std::string CamPropInfoFromJson(std::string_view text, std::string_view sourceName, CamPropInfo& into);
