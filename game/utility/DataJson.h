// DataJson: how the loaders of the game's JSON data files read the text. Beyond plain JSON it
// rejects what the parser would let through silently: a key given twice in one object (the
// parser keeps the last) and a number too large for a double (the parser throws a range error
// of its own). Every problem is thrown as a DataFileProblem naming the entry.
#pragma once

#include <string_view>

#include <nlohmann/json_fwd.hpp>

// The document in `text`; throws DataFileProblem at the first thing wrong.
nlohmann::json ParseDataJson(std::string_view text);
