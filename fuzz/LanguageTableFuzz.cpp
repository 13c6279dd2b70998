// A language table (assets/lang/*.txt) of any bytes: every line is read or named as skipped.
#include "fuzz/FuzzSupport.h"
#include "game/localisation/TextTable.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const TextTable table = ParseTextTable(AsText(data, size), "fuzz.txt");
    for (const auto& [key, text] : table.KeyValues) {
        FUZZ_CHECK(!key.empty());
        FUZZ_CHECK(text.find('\t') == std::string::npos && text.find('\n') == std::string::npos);
    }
    for (const std::string& problem : table.problems) FUZZ_CHECK(problem.find('\n') == std::string::npos);
    return 0;
}
