#include "game/utility/DataJson.h"

#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/utility/DataFile.h"

namespace {

using nlohmann::json;

// Where the parser is: one level per open object or list, so a problem can name its entry
// the way the loaders do ("ChoreSystemParents.CAR_WASH.FailType", "mCamInfo[2].tsk").
class EntryPath {
public:
    void Open(bool isList) { levels_.push_back({isList, 0, {}, {}}); }
    void Close() {
        levels_.pop_back();
        NextElement();
    }
    // A key of the innermost object; false when that object already had it.
    bool Key(const std::string& key) {
        levels_.back().key = key;
        return levels_.back().seen.insert(key).second;
    }
    // A value ended; in a list the next one has the next index.
    void NextElement() {
        if (!levels_.empty() && levels_.back().isList) ++levels_.back().index;
    }
    std::string Text() const {
        std::string text;
        for (const Level& level : levels_) {
            if (level.isList) text.append("[").append(std::to_string(level.index)).append("]");
            else text += (text.empty() ? "" : ".") + level.key;
        }
        return text;
    }

private:
    struct Level {
        bool isList;
        size_t index;
        std::string key;             // the object's current key
        std::set<std::string> seen;  // every key the object has had
    };
    std::vector<Level> levels_;
};

}  // namespace

json ParseDataJson(std::string_view text) {
    EntryPath path;
    const json::parser_callback_t track = [&path](int, json::parse_event_t event, json& parsed) {
        switch (event) {
            case json::parse_event_t::object_start: path.Open(false); break;
            case json::parse_event_t::array_start: path.Open(true); break;
            case json::parse_event_t::object_end:
            case json::parse_event_t::array_end: path.Close(); break;
            case json::parse_event_t::key:
                if (!path.Key(parsed.get<std::string>())) throw DataFileProblem{path.Text(), "the key is given twice"};
                break;
            case json::parse_event_t::value: path.NextElement(); break;
        }
        return true;
    };
    try {
        return json::parse(text, track);
    } catch (const json::parse_error& e) {
        throw DataFileProblem{"", JsonParseProblem(e.what())};
    } catch (const json::out_of_range&) {
        // The only range error of the parser: a number beyond a double's range.
        throw DataFileProblem{path.Text(), "the number is too large"};
    } catch (const json::exception& e) {
        throw DataFileProblem{path.Text(), JsonParseProblem(e.what())};
    }
}
