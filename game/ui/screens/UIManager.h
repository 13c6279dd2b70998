// UIManager: the screens under its object, each found by its exact type, and the switch from
// one to another. A switch turns UI input off, runs the first screen's way out, then the second
// screen's way in, and turns input back on only when that has finished, so no press lands on
// a screen half gone or half come.
//
//   UIManager::Switch<HomeScreen, ShopScreen>(bundle, [] { ... });
#pragma once

#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/Ref.h"
#include "game/ui/screens/BaseScreen.h"
#include "game/utility/MakeSingleton.h"

namespace UIScreenManager {

class UIManager : public MakeSingleton<UIManager> {
public:
    static inline std::vector<eng::Ref<BaseScreen>> m_baseScreens;
    static inline std::unordered_map<std::type_index, eng::Ref<BaseScreen>> m_screenMapping;
    bool isLevelTesting = false;

    // Collects every screen under the manager's object, hidden ones too.
    static void Init();

    // The screen of type T, or null after logging "Screen not found: T".
    template <class T>
    static T* GetScreen() {
        return static_cast<T*>(Find(typeid(T), TypeName<T>()));
    }

    // From TFrom to TTo, handing TTo the bundle; `action` runs once TTo is in. When either screen
    // is missing nothing runs and input stays on.
    template <class TFrom, class TTo>
    static void Switch(DataBundle dataBundle, Action action = nullptr) {
        BaseScreen* from = GetScreen<TFrom>();
        BaseScreen* to = GetScreen<TTo>();
        if (from && to) Run(*from, *to, std::move(dataBundle), std::move(action));
    }

private:
    static BaseScreen* Find(std::type_index type, const std::string& name);
    static void Run(BaseScreen& from, BaseScreen& to, DataBundle dataBundle, Action action);
    static bool NeedsInit();
    template <class T>
    static std::string TypeName() {
        return typeid(T).name();
    }
    static inline eng::Ref<UIManager> initialisedFor_;
};

}  // namespace UIScreenManager
