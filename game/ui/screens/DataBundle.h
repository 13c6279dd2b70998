// DataBundle: what one screen hands the next when the UI switches between them, keyed by name.
#pragma once

#include <any>
#include <string>
#include <unordered_map>

namespace UIScreenManager {

struct DataBundle {
    std::unordered_map<std::string, std::any> hashtable;
};

}  // namespace UIScreenManager
