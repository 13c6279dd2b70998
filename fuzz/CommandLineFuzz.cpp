// A command line of any words (split at NUL bytes): it parses or gives one message, and what it
// accepts stays in range.
#include <string>
#include <utility>
#include <vector>

#include "app/CommandLine.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::vector<std::string> words{"scrubbo"};
    std::string word;
    for (const char c : AsText(data, size)) {
        if (c == '\0') words.push_back(std::exchange(word, {}));
        else word.push_back(c);
    }
    if (!word.empty()) words.push_back(word);
    std::vector<const char*> argv;
    for (const std::string& w : words) argv.push_back(w.c_str());

    const ParsedCommandLine parsed = ParseCommandLine(static_cast<int>(argv.size()), argv.data());
    if (parsed.error.empty()) {
        const AppOptions& o = parsed.options;
        if (o.seconds) FUZZ_CHECK(*o.seconds >= 0.0 && *o.seconds <= 24.0 * 60.0 * 60.0);
        if (o.frames) FUZZ_CHECK(*o.frames >= 0);
        FUZZ_CHECK(o.screenshotAt >= 0.0 && o.screenshotAt <= 60.0 * 60.0);
        FUZZ_CHECK(o.sets >= 1);
        FUZZ_CHECK(o.ads.fillRate >= 0.0 && o.ads.fillRate <= 1.0);
    }
    return 0;
}
