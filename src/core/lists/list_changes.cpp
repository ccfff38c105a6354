/*
 * Compares two id lists by searching each in the other: {1, 2, 3} against {3, 4, 1} gives gone {2}
 * and joined {1}; an id that only moved appears in neither.
 */
#include "list_changes.h"

#include <algorithm>

ListChanges listChanges(const std::vector<quint64>& before, const std::vector<quint64>& after) {
    const auto holds = [](const std::vector<quint64>& ids, quint64 id) {
        return std::find(ids.begin(), ids.end(), id) != ids.end();
    };
    ListChanges changes;
    for (const quint64 id : before)
        if (!holds(after, id))
            changes.gone.push_back(id);
    for (std::size_t place = 0; place < after.size(); ++place)
        if (!holds(before, after[place]))
            changes.joined.push_back(place);
    return changes;
}
