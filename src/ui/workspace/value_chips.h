#pragma once

#include "extract/found_value.h"
#include "ui/kit/view_list.h"

#include <QWidget>

#include <vector>

class FlowLayout;
class QPushButton;

// The other values a fetch found for a field, as small buttons under it, each
// saying where the value was found; a click hands the value over.
class ValueChips : public QWidget {
    Q_OBJECT

public:
    explicit ValueChips(QWidget* parent = nullptr);

    // Offers the found values that differ from the field's value; hidden when none does.
    void offer(const std::vector<FoundValue>& found, const QString& current);
    void retranslate();

Q_SIGNALS:
    void chosen(const QString& value);

private:
    void label(QPushButton& chip, const FoundValue& found) const;

    FlowLayout* flow_;
    std::vector<FoundValue> offered_;
    ViewList<FoundValue, QPushButton, FlowLayout> chips_; // in the order of `offered_`
};
