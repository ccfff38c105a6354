/*
 * Shows the sign-in providers below a dividing line, in an area that holds a spinner, two
 * explanatory lines or the buttons. showButtons rebuilds that area from providers_, and
 * retranslate then fills in the texts, which depend on the mode. The loading state and the mode
 * are kept as fields because the list can arrive after either was set. A click only emits
 * providerChosen; the sign-in itself happens elsewhere.
 */
#include "provider_buttons.h"

#include "core/l10n/app_localizations.h"
#include "ui/kit/icons.h"
#include "ui/kit/look_changes.h"
#include "ui/kit/plain_text.h"
#include "ui/widgets/spinner.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QFrame* divider() {
    auto* line = new QFrame;
    line->setProperty("role", QStringLiteral("divider"));
    return line;
}

// Google on white, Microsoft on its blue, any other provider on the theme's colour.
QPushButton* providerButton(const OAuthProvider& provider) {
    auto* button = new QPushButton;
    button->setObjectName(QStringLiteral("provider_") + provider.id);
    button->setCursor(Qt::PointingHandCursor);
    button->setMinimumHeight(40);
    if (provider.id == QLatin1String("google")) {
        button->setProperty("provider", QStringLiteral("google"));
        button->setIcon(icons::icon(QStringLiteral("google"), QColor(0x42, 0x85, 0xF4), 18));
    } else if (provider.id == QLatin1String("microsoft")) {
        button->setProperty("provider", QStringLiteral("microsoft"));
        button->setIcon(icons::icon(QStringLiteral("business"), Qt::white, 18));
    } else {
        button->setIcon(
            icons::themedIcon(*button, QStringLiteral("login"), QPalette::ButtonText, 18));
    }
    return button;
}

} // namespace

ProviderButtons::ProviderButtons(QWidget& previous, QWidget* parent)
    : QWidget(parent)
    , previous_(previous)
    , alternatives_(plainLabel())
    , area_(new QVBoxLayout) {
    alternatives_->setProperty("role", QStringLiteral("secondary"));
    auto* or_ = new QHBoxLayout;
    or_->setSpacing(12);
    // Equal stretch on both lines keeps the text between them in the middle.
    or_->addWidget(divider(), 1);
    or_->addWidget(alternatives_);
    or_->addWidget(divider(), 1);
    area_->setSpacing(8);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(12);
    layout->addLayout(or_);
    layout->addLayout(area_);
    followLookChanges(*this, LookChanges{[this] { retranslate(); }, {}});
    showButtons();
    // With no list yet, showButtons stops at the spinner, so the text of the dividing line still
    // has to be set here.
    retranslate();
}

void ProviderButtons::showProviders(const QList<OAuthProvider>& providers) {
    // An empty list still fills the optional, which is how "none offered" differs from "not loaded
    // yet".
    providers_ = providers;
    showButtons();
}

void ProviderButtons::setRegisterMode(bool on) {
    registerMode_ = on;
    retranslate();
}

void ProviderButtons::setLoading(bool on) {
    // Remembered for buttons that are created while a request is running.
    loading_ = on;
    for (QPushButton* button : std::as_const(buttons_))
        button->setEnabled(!on);
}

void ProviderButtons::showButtons() {
    // takeAt only detaches an item from the layout, so the widget and the item are both deleted
    // here. The two pointer lists must be emptied as well, or retranslate and setLoading would
    // reach deleted widgets.
    while (QLayoutItem* item = area_->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    buttons_.clear();
    lines_.clear();
    if (!providers_) {
        auto* spinner = new Spinner(palette().color(QPalette::Highlight));
        spinner->setFixedSize(28, 28);
        area_->addWidget(spinner, 0, Qt::AlignHCenter);
        return;
    }
    if (providers_->isEmpty()) {
        for (int i = 0; i < 2; ++i) {
            auto* label = plainLabel();
            label->setProperty("role", QStringLiteral("secondary"));
            label->setAlignment(Qt::AlignCenter);
            label->setWordWrap(true);
            area_->addWidget(label);
            lines_.append(label);
        }
    }
    QWidget* previous = &previous_;
    for (const OAuthProvider& provider : std::as_const(*providers_)) {
        QPushButton* button = providerButton(provider);
        button->setEnabled(!loading_);
        // The lambda keeps its own copy of the provider, since the loop's reference does not
        // outlast the loop.
        connect(button, &QPushButton::clicked, this,
                [this, provider] { emit providerChosen(provider); });
        area_->addWidget(button);
        // With two providers the tab order runs from previous_ to the first button and on to the
        // second.
        buttons_.append(button);
        // Created after the rest of the screen, but reached right after the form.
        setTabOrder(previous, button);
        previous = button;
    }
    retranslate();
}

void ProviderButtons::retranslate() {
    const AppLocalizations texts = AppLocalizations::of(this);
    alternatives_->setText(registerMode_ ? texts.orRegisterWith() : texts.orSignInWith());
    // lines_ holds either both labels or none.
    if (lines_.size() == 2) {
        lines_[0]->setText(texts.noOAuthProvidersConfigured());
        lines_[1]->setText(texts.pleaseUseEmailPassword());
    }
    const QString key =
        registerMode_ ? QStringLiteral("register_with") : QStringLiteral("sign_in_with");
    // Buttons were added in list order, so button i belongs to provider i. Testing providers_
    // guards the access to the optional.
    for (qsizetype i = 0; i < buttons_.size() && providers_; ++i)
        buttons_[i]->setText(
            texts.translate(key, {{QStringLiteral("provider"), providers_->at(i).name}}));
}
