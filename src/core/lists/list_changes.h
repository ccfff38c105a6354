#pragma once

#include <QtGlobal>

#include <cstddef>
#include <vector>

// How a list of ids changed between two moments: the ids that left, in their old
// order, and the places in the new list of the ids that joined, ascending. What a view
// of the list redoes, and no more.
struct ListChanges {
    std::vector<quint64> gone;
    std::vector<std::size_t> joined;
};

ListChanges listChanges(const std::vector<quint64>& before, const std::vector<quint64>& after);
