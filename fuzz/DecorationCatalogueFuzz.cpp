// The room decoration catalogue of any bytes: it loads, or one line names what is wrong and
// the catalogue read before is kept.
#include "content/room/DecorationCatalogue.h"
#include "content/room/DecorationModels.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    DecorationCatalogue catalogue;
    catalogue.Categories.push_back({"kept", {}});
    const std::string error = ParseDecorationCatalogue(AsText(data, size), "room_decorations.json", catalogue);
    if (!error.empty()) {
        FUZZ_CHECK(error.find('\n') == std::string::npos);
        FUZZ_CHECK(catalogue.Categories.size() == 1 && catalogue.Categories[0].Tab == "kept");
        return 0;
    }
    FUZZ_CHECK(!catalogue.Categories.empty());
    for (const DecorationCategory& category : catalogue.Categories)
        for (const DecorationItem& item : category.Items) {
            FUZZ_CHECK(catalogue.Slots.contains(item.Name));
            if (catalogue.Slots.at(item.Name).surface) continue;
            const room::DecorationModel* model = room::FindDecorationModel(item.Model);
            FUZZ_CHECK(model && item.Colors.size() == static_cast<size_t>(model->colors));
        }
    return 0;
}
