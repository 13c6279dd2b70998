/*
 * Compares two versions by cutting each at its dots and weighing the parts from the left until one
 * differs. The parts stay text, so no number can overflow, and they are views into the caller's
 * strings, used only within the call.
 */
#include "game/publisher/VersionOrder.h"

#include <algorithm>
#include <vector>

namespace {

// The parts without their leading zeros ("01" -> "1", "0" -> ""); empty when malformed.
std::optional<std::vector<std::string_view>> Parts(std::string_view version) {
    std::vector<std::string_view> parts;
    size_t from = 0;
    while (true) {
        const size_t dot = std::min(version.find('.', from), version.size());
        std::string_view part = version.substr(from, dot - from);
        // Checked before the zeros are stripped, because a valid zero becomes empty too: "1.0"
        // gives "1" and "".
        if (part.empty() || !std::all_of(part.begin(), part.end(), [](char c) { return c >= '0' && c <= '9'; }))
            return std::nullopt;
        while (!part.empty() && part.front() == '0') part.remove_prefix(1);
        parts.push_back(part);
        if (dot == version.size()) return parts;
        from = dot + 1;
    }
}

// Two whole numbers written without leading zeros: the longer is larger, else by digits.
int CompareNumbers(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
    const int order = a.compare(b);
    return order < 0 ? -1 : order > 0 ? 1 : 0;
}

}  // namespace

std::optional<int> CompareVersions(std::string_view a, std::string_view b) {
    const auto left = Parts(a);
    const auto right = Parts(b);
    if (!left || !right) return std::nullopt;
    for (size_t i = 0; i < std::max(left->size(), right->size()); ++i) {
        // A missing part reads as empty, the same form a zero takes: "1.2" against "1.2.1"
        // compares "" with "1" and gives -1.
        const std::string_view x = i < left->size() ? (*left)[i] : std::string_view();
        const std::string_view y = i < right->size() ? (*right)[i] : std::string_view();
        if (const int order = CompareNumbers(x, y); order != 0) return order;
    }
    return 0;
}
