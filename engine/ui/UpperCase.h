// UpperCase: text in capitals, for labels the design shows that way. It knows the letters of
// the game's languages and their neighbours: ASCII, Latin-1, Latin Extended-A, the modern
// Greek alphabet, Cyrillic and fullwidth Latin, with the few letters whose capital is more
// than one character (ß -> SS, ŉ -> ʼN, ΐ and ΰ). Everything else is kept as it is, which is
// right for Chinese and Japanese, whose characters have no case. The mapping is the same in
// every language (i -> I, also where Turkish would want İ).
#pragma once

#include <string>
#include <string_view>

namespace eng {

std::string ToUpper(std::string_view utf8);

}  // namespace eng
