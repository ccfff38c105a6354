#pragma once

#include <QString>

#include <utility>
#include <vector>

// An ordered map of texts: keys keep the order of first insertion, and setting
// an existing key replaces its value in place.
class TextMap {
public:
    using Entry = std::pair<QString, QString>;

    void set(const QString& key, const QString& value) {
        for (Entry& entry : entries_) {
            if (entry.first == key) {
                entry.second = value;
                return;
            }
        }
        entries_.emplace_back(key, value);
    }

    const QString* find(const QString& key) const {
        for (const Entry& entry : entries_) {
            if (entry.first == key)
                return &entry.second;
        }
        return nullptr;
    }

    bool isEmpty() const { return entries_.empty(); }
    qsizetype size() const { return static_cast<qsizetype>(entries_.size()); }
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }
    bool operator==(const TextMap&) const = default;

private:
    std::vector<Entry> entries_;
};
