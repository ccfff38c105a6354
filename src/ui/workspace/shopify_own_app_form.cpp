#include "shopify_own_app_form.h"

#include "core/crm/shopify_token.h"
#include "core/l10n/app_localizations.h"
#include "ui/kit/busy_button.h"
#include "ui/kit/form_field.h"
#include "ui/kit/look_changes.h"
#include "ui/kit/plain_text.h"

#include <QLabel>
#include <QVBoxLayout>

ShopifyOwnAppForm::ShopifyOwnAppForm(const QString& store, QWidget* parent)
    : QFrame(parent) {
    setObjectName(QStringLiteral("shopifyOwnApp"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 16, 16, 16);
    layout->setSpacing(12);
    title_ = plainLabel();
    title_->setProperty("role", QStringLiteral("rowTitle"));
    description_ = plainLabel();
    description_->setProperty("role", QStringLiteral("secondary"));
    description_->setWordWrap(true);
    description_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    store_ = new FormField;
    store_->setObjectName(QStringLiteral("shopifyStoreField"));
    store_->line().setText(store);
    clientId_ = new FormField;
    clientId_->setObjectName(QStringLiteral("shopifyClientIdField"));
    secret_ = new FormField;
    secret_->setObjectName(QStringLiteral("shopifySecretField"));
    secret_->makePassword({}, {});
    const auto required = [this](const QString& value) -> std::optional<QString> {
        if (!value.trimmed().isEmpty())
            return std::nullopt;
        return AppLocalizations::of(this).translate(QStringLiteral("field_required"));
    };
    store_->setRule(required);
    secret_->setRule(required);
    // A legacy token stands alone; an app's secret goes with its client ID.
    clientId_->setRule([this, required](const QString& value) -> std::optional<QString> {
        if (shopify_token::isAdminToken(secret_->text()))
            return std::nullopt;
        return required(value);
    });
    connect_ = new BusyButton;
    connect_->setObjectName(QStringLiteral("shopifyOwnAppButton"));
    connect_->setFixedHeight(44);
    layout->addWidget(title_);
    layout->addWidget(description_);
    layout->addWidget(store_);
    layout->addWidget(clientId_);
    layout->addWidget(secret_);
    layout->addWidget(connect_);
    connect(connect_, &QPushButton::clicked, this, &ShopifyOwnAppForm::submit);
    connect(&secret_->line(), &QLineEdit::returnPressed, this, &ShopifyOwnAppForm::submit);
    followLookChanges(*this, LookChanges{[this] { retranslate(); }, {}});
    retranslate();
}

void ShopifyOwnAppForm::setBusy(bool busy) {
    busy_ = busy;
    connect_->setBusy(busy);
    for (FormField* field : {store_, clientId_, secret_})
        field->setEnabled(!busy);
}

void ShopifyOwnAppForm::submit() {
    if (busy_)
        return;
    bool valid = true;
    for (FormField* field : {store_, clientId_, secret_})
        valid = field->validate() && valid;
    if (valid)
        Q_EMIT connectRequested(store_->text().trimmed(), clientId_->text().trimmed(),
                                secret_->text().trimmed());
}

void ShopifyOwnAppForm::retranslate() {
    const AppLocalizations texts = AppLocalizations::of(this);
    title_->setText(texts.translate(QStringLiteral("shopify_own_app_title")));
    description_->setText(texts.translate(QStringLiteral("shopify_own_app_description")));
    store_->setLabel(texts.translate(QStringLiteral("shopify_store_address")));
    clientId_->setLabel(texts.translate(QStringLiteral("shopify_client_id")));
    secret_->setLabel(texts.translate(QStringLiteral("shopify_client_secret")));
    secret_->setPasswordTips(texts.showPassword(), texts.hidePassword());
    connect_->setLabel(texts.translate(QStringLiteral("connect_with_own_app")));
}
