/*
 * Asks for the user's consent choices in a dialog and hands them to a waiting coroutine. The
 * buttons close the dialog with a result code, and a handler on `finished` copies the row states
 * out only for the code that means saved. The coroutine then reads that copy, never the dialog,
 * which may be gone by then. Texts are set apart from the building of the widgets, so a language
 * change can set them again.
 */
#include "consent_dialog.h"

#include "consent_row.h"
#include "core/l10n/app_localizations.h"
#include "ui/kit/dialog_parts.h"
#include "ui/kit/look_changes.h"
#include "ui/kit/plain_text.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// The result code of the save button; any other, such as the close button's 0, means that nothing
// was chosen.
constexpr int saved = 1;
}

ConsentDialog::ConsentDialog(QWidget* context, bool dismissible, ConsentChoices initial)
    : OverlayDialog(context, dismissible)
    , title_(new DialogTitle(QStringLiteral("privacy")))
    , description_(plainLabel())
    , technical_(new ConsentRow(true))
    , analytics_(new ConsentRow(false))
    , marketing_(new ConsentRow(false))
    , save_(new QPushButton) {
    setObjectName(QStringLiteral("consentDialog"));
    setCardWidth(420 + 48);
    description_->setWordWrap(true);
    analytics_->setObjectName(QStringLiteral("analyticsConsent"));
    marketing_->setObjectName(QStringLiteral("marketingConsent"));
    analytics_->setChecked(initial.analytics);
    marketing_->setChecked(initial.marketing);
    save_->setObjectName(QStringLiteral("saveButton"));

    auto* actions = new QHBoxLayout;
    actions->addStretch();
    // A dialog that may not be dismissed gets no close button, so `close_` stays unset and
    // `retranslate` has to test it.
    if (dismissible) {
        close_ = new QPushButton;
        close_->setObjectName(QStringLiteral("closeButton"));
        close_->setProperty("variant", QStringLiteral("text"));
        actions->addWidget(close_);
        connect(close_, &QPushButton::clicked, this, [this] { done(0); });
    }
    actions->addWidget(save_);
    connect(save_, &QPushButton::clicked, this, [this] { done(saved); });

    content().setSpacing(8);
    content().addWidget(title_);
    content().addWidget(description_);
    content().addSpacing(4);
    content().addWidget(technical_);
    content().addWidget(analytics_);
    content().addWidget(marketing_);
    content().addSpacing(8);
    content().addLayout(actions);
    // The rows and buttons are created without texts, so this first call fills them; it must
    // follow the creation of every widget it touches.
    retranslate();
    followLookChanges(*this,
                      LookChanges{.retranslate = [this] { retranslate(); }, .repaint = nullptr});
}

QCoro::Task<std::optional<ConsentChoices>> ConsentDialog::show(QWidget* context, bool dismissible,
                                                               ConsentChoices initial) {
    auto* dialog = new ConsentDialog(context, dismissible, initial);
    // Read as the dialog closes: it is deleted soon after.
    auto chosen = std::make_shared<std::optional<ConsentChoices>>();
    // With analytics on at first and marketing then ticked, saving stores {true, true}; closing
    // stores nothing, even though a row was changed. The handler shares ownership of `chosen`, so
    // it never writes into a coroutine frame that has ended.
    connect(dialog, &OverlayDialog::finished, dialog, [dialog, chosen](int result) {
        if (result == saved)
            *chosen = dialog->choices();
    });
    dialog->open();
    co_await dialog->result();
    co_return *chosen;
}

ConsentChoices ConsentDialog::choices() const {
    // The values go by position, analytics before marketing. The technical row is left out because
    // it is no choice.
    return {analytics_->isChecked(), marketing_->isChecked()};
}

void ConsentDialog::retranslate() {
    const AppLocalizations texts = AppLocalizations::of(this);
    title_->setText(texts.consentDialogTitle());
    description_->setText(texts.consentDialogDescription());
    technical_->setTexts(texts.technicalRequired(), texts.consentTechnicalDescription());
    analytics_->setTexts(texts.analyticsOptional(), texts.consentAnalyticsDescription());
    marketing_->setTexts(texts.marketingOptional(), texts.consentMarketingDescription());
    if (close_)
        close_->setText(texts.close());
    save_->setText(texts.consentSave());
}
