/*
 * Maps each screen's exact type to the screen on the first lookup and keeps that map until another
 * manager instance takes over. Find checks this before reading the map, so callers need not call
 * Init first. Run starts a switch and leaves the rest to callbacks: the end of the way out starts
 * the way in, whose end restores input and calls the caller's action.
 */
#include "game/ui/screens/UIManager.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "game/ui/screens/EventSystemUtility.h"

namespace UIScreenManager {
namespace {

std::string Demangled(const std::string& mangled) {
    int status = 0;
    // __cxa_demangle allocates its buffer with malloc, so it must go back through free, not
    // delete.
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(mangled.c_str(), nullptr, nullptr, &status),
                                                std::free);
    return status == 0 && name ? std::string(name.get()) : mangled;
}

}  // namespace

bool UIManager::NeedsInit() { return !initialisedFor_ || initialisedFor_.Get() != instance.Get() || !instance; }

void UIManager::Init() {
    UIManager* manager = Instance();
    m_baseScreens.clear();
    m_screenMapping.clear();
    for (BaseScreen* screen : manager->sceneObject().GetComponentsInChildren<BaseScreen>(true)) {
        m_baseScreens.emplace_back(screen);
        // typeid of the object gives its most derived type, so a screen is not found under its
        // base class. Of two screens with one type, the later replaces the earlier here.
        m_screenMapping[std::type_index(typeid(*screen))] = screen;
    }
    initialisedFor_ = manager;
}

BaseScreen* UIManager::Find(std::type_index type, const std::string& name) {
    if (NeedsInit()) Init();
    const auto found = m_screenMapping.find(type);
    if (found != m_screenMapping.end())
        if (BaseScreen* screen = found->second.Get()) return screen;
    eng::Log("Screen not found: " + Demangled(name));
    return nullptr;
}

void UIManager::Run(BaseScreen& from, BaseScreen& to, DataBundle dataBundle, Action action) {
    EventSystemUtility::SetActiveInput(false);
    from.PrepareForOutAnimation({});
    // The second screen may be destroyed during the way out, so the callback carries a Ref it can
    // test.
    const eng::Ref<BaseScreen> next(&to);
    from.RunScreenOutAnimation({}, [next, dataBundle = std::move(dataBundle), action = std::move(action)] {
        BaseScreen* in = next.Get();
        if (!in) {  // gone while the first screen left: nothing to wait for
            EventSystemUtility::SetActiveInput(true);
            return;
        }
        in->PrepareForInAnimation(dataBundle);
        in->RunScreenInAnimation({}, [action] {
            EventSystemUtility::SetActiveInput(true);
            if (action) action();
        });
    });
}

}  // namespace UIScreenManager
