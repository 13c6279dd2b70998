/*
 * Copies the text piece by piece, resuming after each match, so "aaa" with "aa" made "b" gives
 * "ba".
 */
#include "game/localisation/ReplaceAll.h"

std::string ReplaceAll(std::string_view text, std::string_view what, std::string_view with) {
    // An empty `what` would be found at the same place forever.
    if (what.empty()) return std::string(text);
    std::string out;
    size_t at = 0;
    for (size_t found = text.find(what); found != std::string_view::npos; found = text.find(what, at)) {
        out.append(text.substr(at, found - at)).append(with);
        at = found + what.size();
    }
    return out.append(text.substr(at));
}
