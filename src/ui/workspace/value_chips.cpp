/*
 * Turns a fetch's findings into buttons that show a shortened value and its label. An offer first
 * drops the values equal to the field's current one and compares the rest with the last offer;
 * only a changed list goes on to the view list, with callbacks that make and label a button, and
 * then decides whether the widget shows. A click emits the full value, not the text on the button.
 * The stored list and the buttons share one order, which relabelling in another language relies
 * on.
 */
#include "value_chips.h"

#include "core/l10n/app_localizations.h"
#include "ui/kit/plain_text.h"
#include "ui/widgets/flow_layout.h"

#include <QFontMetrics>
#include <QPushButton>

#include <algorithm>
#include <iterator>

namespace {

// A chip shows the start of a long value; its tooltip shows more.
constexpr int chipTextWidth = 180;
constexpr int tooltipLength = 300;

// The name of a kind of price beside its value, "sale" and the like; none for a plain one.
QString priceKindKey(PriceKind kind) {
    switch (kind) {
    case PriceKind::sale:
        return QStringLiteral("value_price_sale");
    case PriceKind::regular:
        return QStringLiteral("value_price_regular");
    case PriceKind::from:
        return QStringLiteral("value_price_from");
    case PriceKind::to:
        return QStringLiteral("value_price_to");
    case PriceKind::plain:
        // Leads to the empty key; `sourceLabel` tests for plain first and so never translates it.
        break;
    }
    return {};
}

// What the value is where the page tells (a sale price), else where it was found.
QString sourceLabel(const AppLocalizations& texts, const FoundValue& found) {
    if (found.priceKind != PriceKind::plain)
        return texts.translate(priceKindKey(found.priceKind));
    if (found.source == ValueSource::ai)
        return texts.translate(QStringLiteral("value_source_ai"))
            .replace(QLatin1String("{provider}"), found.provider);
    return texts.translate(isStructuredData(found.source)
                               ? QStringLiteral("value_source_structured_data")
                               : QStringLiteral("value_source_page"));
}

// "249" offers nothing new beside "249.0".
bool sameValue(const QString& found, const QString& current) {
    if (found == current)
        return true;
    bool foundIsNumber = false;
    bool currentIsNumber = false;
    const double number = found.toDouble(&foundIsNumber);
    return foundIsNumber && number == current.toDouble(&currentIsNumber) && currentIsNumber;
}

} // namespace

ValueChips::ValueChips(QWidget* parent)
    : QWidget(parent)
    , flow_(new FlowLayout(this, 4))
    , chips_(*flow_) {
    setObjectName(QStringLiteral("valueChips"));
    flow_->setContentsMargins(0, 0, 0, 0);
    // A first offer with nothing left equals the empty `offered_` and returns before `setVisible`,
    // so the hidden state has to be set here.
    hide();
}

void ValueChips::offer(const std::vector<FoundValue>& found, const QString& current) {
    std::vector<FoundValue> others;
    std::copy_if(found.begin(), found.end(), std::back_inserter(others),
                 [wanted = current.trimmed()](const FoundValue& value) {
                     return !sameValue(value.value, wanted);
                 });
    if (others == offered_)
        return;
    offered_ = std::move(others);
    chips_.sync(
        offered_, [](const FoundValue& value) { return value; },
        [this](const FoundValue& value) {
            auto* button = new QPushButton(this);
            button->setProperty("variant", QStringLiteral("valueChip"));
            button->setCursor(Qt::PointingHandCursor);
            // The lambda keeps its own copy of the value, since later offers replace `offered_`.
            connect(button, &QPushButton::clicked, this,
                    [this, text = value.value] { emit chosen(text); });
            return button;
        },
        [this](QPushButton& button, const FoundValue& value) { label(button, value); });
    setVisible(!offered_.empty());
}

void ValueChips::retranslate() {
    for (std::size_t i = 0; i < offered_.size(); ++i)
        label(*chips_.views()[i], offered_[i]);
}

void ValueChips::label(QPushButton& chip, const FoundValue& found) const {
    const AppLocalizations texts = AppLocalizations::of(this);
    const QString source = sourceLabel(texts, found);
    const QString oneLine = found.value.simplified();
    // The limit is in pixels of the chip's font and covers the value alone; the source is added
    // after it.
    const QString shown = chip.fontMetrics().elidedText(oneLine, Qt::ElideRight, chipTextWidth);
    chip.setText(shown + QStringLiteral(" · ") + source);
    // A value of 350 characters gives 300 and an ellipsis; one of exactly 300 stays whole.
    const QString more =
        oneLine.size() > tooltipLength ? oneLine.left(tooltipLength) + QChar(0x2026) : oneLine;
    chip.setToolTip(plainToolTip(more + QLatin1Char('\n') + source));
    chip.setAccessibleName(oneLine.left(tooltipLength) + QStringLiteral(" (") + source +
                           QLatin1Char(')'));
}
