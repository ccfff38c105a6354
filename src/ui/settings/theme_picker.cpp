/*
 * Lists the themes as checkable rows, each with a painted swatch. A click hands the theme to the
 * ThemeProvider, whose changed signal runs markCurrent; that sets the check, the swatch and the
 * bold name of each row from the provider's current theme, so a change made elsewhere is marked
 * too. retranslate fills in the words, at the start and on a language change. Both walk over
 * rows_, so the constructor calls them only after the rows are made.
 */
#include "theme_picker.h"

#include "core/l10n/app_localizations.h"
#include "core/theme/theme_provider.h"
#include "ui/kit/dialog_parts.h"
#include "ui/kit/icons.h"
#include "ui/kit/look_changes.h"
#include "ui/kit/plain_text.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The 40×40 swatch of a theme's seed colour; the chosen one has a ring in the surface
// colour, a glow of the seed and a check mark.
class Swatch : public QWidget {
public:
    Swatch(Argb seed, QWidget* parent = nullptr)
        : QWidget(parent)
        , seed_(QColor::fromRgba(seed)) {
        setFixedSize(48, 48); // room for the glow around 40×40
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    void setSelected(bool selected) {
        selected_ = selected;
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        // Lies 4 px in from each side of the 48×48 widget, just enough for the widest glow layer.
        const QRectF box(4, 4, 40, 40);
        if (selected_) {
            // Layers go from the widest to the narrowest and overlap, so the glow thickens towards
            // the box: step 4 has an alpha of 0.5 × 1 / 10 = 0.05, step 1 has 0.5 × 4 / 10 = 0.2.
            // The radius grows with the step to keep the corners parallel.
            for (int step = 4; step > 0; --step) {
                QColor glow = seed_;
                glow.setAlphaF(0.5f * float(5 - step) / 10.0f);
                painter.setPen(Qt::NoPen);
                painter.setBrush(glow);
                painter.drawRoundedRect(box.adjusted(-step, -step, step, step), 12 + step,
                                        12 + step);
            }
        }
        painter.setBrush(seed_);
        // The 2 px pen is centred on the box's edge, so the ring lies half over the seed colour
        // and half over the glow.
        painter.setPen(selected_ ? QPen(palette().color(QPalette::Base), 2) : Qt::NoPen);
        painter.drawRoundedRect(box, 12, 12);
        if (selected_) {
            const QColor mark = QColor::fromRgba(contrastColor(seed_.rgba()));
            // The box's centre is (24, 24), so the 22 px mark starts at (13, 13).
            painter.drawPixmap(box.center() - QPointF(11, 11),
                               icons::pixmap(QStringLiteral("check"), mark, 22));
        }
    }

private:
    QColor seed_;
    bool selected_ = false;
};

} // namespace

ThemePicker::ThemePicker(QWidget* context, ThemeProvider& themes)
    : OverlayDialog(context, true)
    , themes_(themes) {
    setObjectName(QStringLiteral("themePicker"));
    setCardWidth(350);
    title_ = new DialogTitle(QStringLiteral("palette"));
    content().addWidget(title_);
    content().setSpacing(2);
    for (const ThemeInfo& theme : themeInfos()) {
        auto* row = new QPushButton;
        row->setProperty("variant", QStringLiteral("row"));
        row->setProperty("theme", QString::fromLatin1(theme.name));
        row->setObjectName(QStringLiteral("theme_") + QString::fromLatin1(theme.name));
        row->setCheckable(true);
        row->setCursor(Qt::PointingHandCursor);
        auto* name = plainLabel();
        name->setObjectName(QStringLiteral("themeName"));
        auto* description = plainLabel();
        description->setProperty("role", QStringLiteral("secondary"));
        // The labels and the swatch cover much of the row; they let the mouse through so that the
        // button gets the click.
        for (QLabel* label : {name, description})
            label->setAttribute(Qt::WA_TransparentForMouseEvents);
        auto* texts = new QVBoxLayout;
        texts->setSpacing(1);
        texts->addWidget(name);
        texts->addWidget(description);
        auto* layout = new QHBoxLayout(row);
        layout->setContentsMargins(6, 6, 8, 6);
        layout->setSpacing(12);
        auto* swatch = new Swatch(theme.seed);
        layout->addWidget(swatch);
        layout->addLayout(texts, 1);
        connect(row, &QPushButton::clicked, this,
                [this, type = theme.type] { themes_.setTheme(type); });
        content().addWidget(row);
        // The row keeps the address of its ThemeInfo and retranslate reads it later, so the
        // entries of themeInfos() must outlive the picker.
        rows_.append({row, swatch, name, description, &theme});
    }
    done_ = new QPushButton;
    done_->setObjectName(QStringLiteral("doneButton"));
    done_->setProperty("variant", QStringLiteral("text"));
    content().addSpacing(8);
    content().addWidget(done_, 0, Qt::AlignRight);
    connect(done_, &QPushButton::clicked, this, [this] { done(1); });
    connect(&themes_, &ThemeProvider::changed, this, &ThemePicker::markCurrent);
    retranslate();
    markCurrent();
    followLookChanges(*this,
                      LookChanges{.retranslate = [this] { retranslate(); }, .repaint = nullptr});
}

// The focus is set after the base has opened the dialog, on the row that markCurrent has checked.
void ThemePicker::open() {
    OverlayDialog::open();
    for (const Row& row : rows_) {
        if (row.button->isChecked())
            row.button->setFocus();
    }
}

void ThemePicker::retranslate() {
    const AppLocalizations texts = AppLocalizations::of(this);
    title_->setText(texts.chooseTheme());
    done_->setText(texts.done());
    for (const Row& row : rows_) {
        const QString name = texts.translate(QString::fromLatin1(row.theme->displayName));
        // The button carries no text itself, as the name is in a label, so it is given the name
        // for assistive tools.
        row.button->setAccessibleName(name);
        row.name->setText(name);
        row.description->setText(texts.translate(QString::fromLatin1(row.theme->description)));
    }
}

void ThemePicker::markCurrent() {
    // Rows are compared by the name stored in their "theme" property, which stays the same in
    // every language, unlike the label's text.
    const QString current = QString::fromLatin1(themeInfo(themes_.currentTheme()).name);
    for (const Row& row : rows_) {
        const bool selected = row.button->property("theme").toString() == current;
        row.button->setChecked(selected);
        // Row holds the swatch as a plain QWidget because Swatch is known only in here. The cast
        // holds as long as the constructor puts nothing but a Swatch there.
        static_cast<Swatch*>(row.swatch)->setSelected(selected);
        QFont font = row.name->font();
        font.setBold(selected);
        row.name->setFont(font);
    }
}
