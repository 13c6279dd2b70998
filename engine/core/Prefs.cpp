// TEMP stub until the real store lands
#include "engine/core/Prefs.h"
namespace eng {
namespace { struct Mem : PrefsBackend { std::map<std::string, PrefValue, std::less<>> Load() override { return {}; } bool Commit(bool, const std::vector<Change>&) override { return true; } }; }
Prefs::Prefs(std::unique_ptr<PrefsBackend> b) : backend_(std::move(b)) {}
Prefs::~Prefs() = default;
std::unique_ptr<Prefs> Prefs::InMemory() { return std::make_unique<Prefs>(std::make_unique<Mem>()); }
void Prefs::Commit() {}
int32_t Prefs::GetInt(std::string_view, int32_t d) const { return d; }
}
