/*
 * Lays out one of two sign-in forms, picked once from the connection details: Shopify's approval
 * button with the store's own app below it, or Odoo's login and key fields. It signs nobody in
 * itself: submit() checks the input and emits a signal, and the owner answers through setBusy(),
 * setError() and setOdooServer(). The methods tell the two forms apart by testing shopify_,
 * username_ or ownApp_. Texts come from retranslate() and themed icons from paintIcons(), which
 * run at the end of construction and again when the look changes.
 */
#include "crm_login_form.h"

#include "core/api/json_members.h"
#include "core/l10n/app_localizations.h"
#include "core/net/private_network.h"
#include "core/net/web_address.h"
#include "core/products/field_conversion.h"
#include "core/registry/crm_sign_in.h"
#include "shopify_own_app_form.h"
#include "ui/kit/busy_button.h"
#include "ui/kit/form_field.h"
#include "ui/kit/icons.h"
#include "ui/kit/look_changes.h"
#include "ui/kit/plain_text.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QUrl>
#include <QVBoxLayout>

namespace {

const QColor shopifyGreen(0x00, 0x80, 0x60);
// A fixed colour, so the error icon is drawn once in buildErrorBox() and paintIcons() leaves it
// alone.
const QColor errorRed(0xB9, 0x1C, 0x1C);

// A missing member reads as empty text, so callers need only test isEmpty().
QString textOf(const Json& info, const char* key) {
    return textMember(info, key).value_or(QString());
}

// An icon and a text that wraps beside it.
QHBoxLayout* iconRow(QLabel* icon, QLabel* text) {
    text->setWordWrap(true);
    text->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto* row = new QHBoxLayout;
    row->setContentsMargins(12, 10, 12, 10);
    row->setSpacing(10);
    // Aligned to the top, the icon stays beside the first line when the text wraps over several.
    row->addWidget(icon, 0, Qt::AlignTop);
    row->addWidget(text, 1);
    return row;
}

} // namespace

CrmLoginForm::CrmLoginForm(const Json& connectionInfo, QWidget* parent)
    : QScrollArea(parent)
    , connectionInfo_(connectionInfo)
    , shopify_(crm_sign_in::isShopify(connectionInfo)) {
    setObjectName(QStringLiteral("crmLoginForm"));
    setWidgetResizable(true);
    setFrameShape(QFrame::NoFrame);

    auto* column = new QWidget;
    column->setObjectName(QStringLiteral("crmLoginColumn"));
    column->setMaximumWidth(400);
    auto* layout = new QVBoxLayout(column);
    column_ = layout;
    layout->setContentsMargins(16, 16, 16, 16);
    layout->setSpacing(16);
    layout->addWidget(buildHeader());
    layout->addWidget(buildInfoBox());
    if (shopify_) {
        layout->addWidget(buildErrorBox());
    } else {
        // The login shows only for servers before 19; the key is hidden as a password.
        username_ = new FormField;
        username_->setObjectName(QStringLiteral("crmUsernameField"));
        // Added with an empty icon to hold the place; paintIcons() fills it in the theme's colour.
        // The key field's lock works the same way.
        userIcon_ = username_->line().addAction(QIcon(), QLineEdit::LeadingPosition);
        username_->hide();
        key_ = new FormField;
        key_->setObjectName(QStringLiteral("crmApiKeyField"));
        // The tips start empty and are set in retranslate(), which runs again on a change of
        // language.
        key_->makePassword({}, {});
        lockIcon_ = key_->line().addAction(QIcon(), QLineEdit::LeadingPosition);
        keyHelp_ = plainLabel();
        keyHelp_->setObjectName(QStringLiteral("crmKeyHelp"));
        keyHelp_->setProperty("role", QStringLiteral("secondary"));
        keyHelp_->setWordWrap(true);
        username_->setRule([this](const QString& value) -> std::optional<QString> {
            if (!value.trimmed().isEmpty())
                return std::nullopt;
            return AppLocalizations::of(this).translate(QStringLiteral("username_required"));
        });
        key_->setRule([this](const QString& value) -> std::optional<QString> {
            // Read each time the rule runs, because the version usually arrives after the form is
            // built; until then the field counts as an API key. Two blanks, for example, are
            // refused as a key, since trimming leaves nothing, but accepted as a password.
            const bool password = odooVersion_ && !odooVersion_->hasApiKeys();
            if (!(password ? value : value.trimmed()).isEmpty())
                return std::nullopt;
            return AppLocalizations::of(this).translate(password
                                                            ? QStringLiteral("password_required")
                                                            : QStringLiteral("api_key_required"));
        });
        layout->addWidget(username_);
        layout->addWidget(key_);
        layout->addWidget(keyHelp_);
        layout->addWidget(buildErrorBox());
        connect(&username_->line(), &QLineEdit::returnPressed, this,
                [this] { key_->line().setFocus(); });
        connect(&key_->line(), &QLineEdit::returnPressed, this, &CrmLoginForm::submit);
    }
    connect_ = new BusyButton;
    connect_->setObjectName(QStringLiteral("crmConnectButton"));
    connect_->setFixedHeight(48);
    if (shopify_) {
        connect_->setProperty("shopify", true);
        connect_->setSpinnerColor(Qt::white);
        // The error box comes under the button in this form, the store's own app after.
        layout->insertWidget(layout->indexOf(errorBox_), connect_);
        ownApp_ = new ShopifyOwnAppForm(textOf(connectionInfo_, "shopDomain"));
        layout->addWidget(ownApp_);
        connect(ownApp_, &ShopifyOwnAppForm::connectRequested, this,
                [this](const QString& store, const QString& clientId, const QString& secret) {
                    // Set before the signal, so that an error that follows is placed under the own
                    // app's form. submit() resets it for the approval button.
                    ownAppAsked_ = true;
                    Q_EMIT shopifyOwnAppRequested(store, clientId, secret);
                });
    } else {
        connect_->setProperty("filled", true);
        layout->addWidget(connect_);
    }
    layout->addStretch();
    connect(connect_, &QPushButton::clicked, this, &CrmLoginForm::submit);

    // The column has the only stretch factor, so it takes the width first, up to its maximum of
    // 400, and the two stretches share the rest. With 700 pixels of room, 150 are left on each
    // side.
    auto* centre = new QWidget;
    auto* row = new QHBoxLayout(centre);
    row->setContentsMargins(0, 24, 0, 0);
    row->addStretch();
    row->addWidget(column, 1);
    row->addStretch();
    setWidget(centre);
    followLookChanges(*this, LookChanges{[this] { retranslate(); }, [this] { paintIcons(); }});
    // Both calls touch widgets made above, so they come last. Until they run, the title, buttons
    // and fields have no text and the themed icons are empty.
    retranslate();
    paintIcons();
}

QWidget* CrmLoginForm::buildHeader() {
    auto* header = new QWidget;
    auto* layout = new QVBoxLayout(header);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    badge_ = plainLabel();
    badge_->setObjectName(QStringLiteral("crmBadge"));
    badge_->setProperty("shopify", shopify_);
    badge_->setFixedSize(64, 64);
    badge_->setAlignment(Qt::AlignCenter);
    title_ = plainLabel();
    title_->setProperty("role", QStringLiteral("title"));
    title_->setAlignment(Qt::AlignCenter);

    // "ODOO - demo" or "SHOPIFY - store": a link to the CRM when it has a web address.
    const QString kind = shopify_ ? QStringLiteral("SHOPIFY")
                         : textOf(connectionInfo_, "crmType").isEmpty()
                             ? QStringLiteral("CRM")
                             : textOf(connectionInfo_, "crmType").toUpper();
    // The details name their target differently: a shop by its domain, an Odoo by its database. An
    // Odoo entry without crmType but with the database "demo" reads "CRM - demo".
    const QString name = textOf(connectionInfo_, shopify_ ? "shopDomain" : "dbName");
    const QString url = textOf(connectionInfo_, "url");
    const QString address = shopify_
                                ? (name.isEmpty() ? QString() : QStringLiteral("https://") + name)
                                : crm_address::prepareUrlForApi(url);
    addressLine_ = plainLabel();
    addressLine_->setObjectName(QStringLiteral("crmAddress"));
    addressLine_->setAlignment(Qt::AlignCenter);
    addressLine_->setWordWrap(true);
    addressText_ = kind + QStringLiteral(" - ") + name;
    if (isWebAddress(address)) {
        // Set only for a web address, and paintIcons() takes a non-empty address_ as the sign to
        // write the link. Its text is left to that method because it carries the theme's colour;
        // the plain variant gets its text here once and for all.
        address_ = address;
        addressLine_->setToolTip(plainToolTip(address));
        addressLine_->setTextFormat(Qt::RichText); // a link, its parts escaped in paintIcons
        addressLine_->setTextInteractionFlags(Qt::LinksAccessibleByMouse |
                                              Qt::LinksAccessibleByKeyboard);
        connect(addressLine_, &QLabel::linkActivated, this, &CrmLoginForm::addressOpenRequested);
    } else {
        addressLine_->setText(addressText_);
    }
    layout->addWidget(badge_, 0, Qt::AlignHCenter);
    layout->addWidget(title_);
    layout->addWidget(addressLine_);
    // An Odoo address where the key would cross another network unencrypted: said at
    // once, under the address, and no sign-in is asked for. Plain http to the local
    // network is asked about when the user connects.
    if (!shopify_ && !url.trimmed().isEmpty() && !isSecureOrLoopback(QUrl(address)) &&
        !isPlainHttpToLocalNetwork(QUrl(address))) {
        // Its existence is also the block: submit() sends no Odoo sign-in while addressError_ is
        // set. An empty url creates none, as the test on the trimmed text comes first. The wording
        // is filled in by retranslate().
        addressError_ = plainLabel();
        addressError_->setObjectName(QStringLiteral("crmAddressError"));
        addressError_->setProperty("role", QStringLiteral("fieldError"));
        addressError_->setAlignment(Qt::AlignCenter);
        addressError_->setWordWrap(true);
        layout->addWidget(addressError_);
    }
    return header;
}

QWidget* CrmLoginForm::buildInfoBox() {
    auto* box = new QFrame;
    box->setObjectName(QStringLiteral("crmInfoBox"));
    infoIcon_ = plainLabel();
    description_ = plainLabel();
    box->setLayout(iconRow(infoIcon_, description_));
    return box;
}

// Must run before the Shopify branch of the constructor places its button, which looks up
// errorBox_ in the column to go in front of it.
QWidget* CrmLoginForm::buildErrorBox() {
    errorBox_ = new QFrame;
    errorBox_->setObjectName(QStringLiteral("crmErrorBox"));
    auto* icon = plainLabel();
    icon->setPixmap(icons::pixmap(QStringLiteral("error"), errorRed, 20));
    errorText_ = plainLabel();
    errorText_->setObjectName(QStringLiteral("crmErrorText"));
    errorBox_->setLayout(iconRow(icon, errorText_));
    errorBox_->hide();
    return errorBox_;
}

// May be called again with the same state, as retranslate() does, so it must stay free of side
// effects that add up.
void CrmLoginForm::setBusy(bool busy) {
    busy_ = busy;
    connect_->setBusy(busy);
    // Only an idle Shopify button carries the store icon; the Odoo button has none in either
    // state.
    connect_->setIcon(busy || !shopify_ ? QIcon()
                                        : icons::icon(QStringLiteral("store"), Qt::white));
    if (username_) {
        username_->setEnabled(!busy);
        key_->setEnabled(!busy);
    }
    if (ownApp_)
        ownApp_->setBusy(busy);
}

// Does nothing on a Shopify form, which has no login field.
void CrmLoginForm::setOdooServer(const OdooServerVersion& version) {
    if (!username_)
        return;
    odooVersion_ = version;
    username_->setVisible(!version.speaksJson2());
    // The version also decides whether the second field asks for an API key or a password, so its
    // label and help text are chosen anew.
    retranslate();
}

void CrmLoginForm::requireLogin() {
    if (!username_)
        return;
    // Shown first, since the field may still be hidden and a hidden field could not take the
    // focus. Validating the empty field then applies the rule set in the constructor.
    username_->show();
    username_->validate();
    username_->line().setFocus();
}

void CrmLoginForm::setError(const std::optional<QString>& message) {
    errorText_->setText(message.value_or(QString()));
    // Presence decides, not content: std::nullopt hides the box, while an empty string would show
    // it blank.
    errorBox_->setVisible(message.has_value());
    // Beside the way that failed: under the approval button, or under the own app.
    if (ownApp_) {
        // Taken out before the positions are looked up, so the box itself is not counted. The
        // column is then header 0, info 1, button 2, own app 3: an approval error goes in at 3,
        // between button and own app, and an own app error at 4, after it.
        column_->removeWidget(errorBox_);
        column_->insertWidget(
            column_->indexOf(ownAppAsked_ ? static_cast<QWidget*>(ownApp_) : connect_) + 1,
            errorBox_);
    }
}

QString CrmLoginForm::username() const {
    return username_ ? username_->text() : QString();
}

void CrmLoginForm::submit() {
    // Return in the key field leads here as well as the button, so the busy state is tested here
    // and not left to the button.
    if (busy_)
        return;
    if (shopify_) {
        ownAppAsked_ = false;
        Q_EMIT shopifyConnectRequested();
        return;
    }
    // isHidden() tells whether the field itself was hidden. isVisible() would also be false while
    // a parent is not on show, and the login would then be skipped.
    const bool asksLogin = !username_->isHidden();
    const bool loginOk = !asksLogin || username_->validate();
    // Kept in a variable of its own so that both fields are validated. Joined to the line above
    // with &&, a missing login would leave the key unchecked.
    const bool keyOk = key_->validate();
    // A key has no blanks around it; a password (Odoo 13 and older) goes as typed.
    const bool password = odooVersion_ && !odooVersion_->hasApiKeys();
    // A hidden login goes out as empty text, and the owner decides whether the server needs one.
    // The key "abc " is sent as "abc", but as a password it keeps its blank.
    if (loginOk && keyOk && !addressError_)
        Q_EMIT odooSignInRequested(asksLogin ? username_->text() : QString(),
                                   password ? key_->text() : key_->text().trimmed());
}

void CrmLoginForm::retranslate() {
    const AppLocalizations texts = AppLocalizations::of(this);
    title_->setText(texts.translate(QStringLiteral("crm_login")));
    description_->setText(texts.translate(shopify_ ? QStringLiteral("shopify_login_description")
                                                   : QStringLiteral("crm_login_description")));
    connect_->setLabel(texts.translate(shopify_ ? QStringLiteral("connect_with_shopify")
                                                : QStringLiteral("connect_to_crm")));
    connect_->setBusyLabel(shopify_ ? texts.translate(QStringLiteral("connecting")) : QString());
    if (addressError_)
        addressError_->setText(texts.odooAddressNotSecure());
    // The button's store icon is set only in setBusy(), so this call draws it the first time,
    // during construction. Passing busy_ leaves the state as it is.
    if (shopify_)
        setBusy(busy_);
    if (!username_)
        return;
    // Odoo 13 and older have no API keys: the field takes the password, and says so.
    const bool password = odooVersion_ && !odooVersion_->hasApiKeys();
    // Only the Odoo form gets this far; the return above keeps the null fields of a Shopify form
    // from being used.
    username_->setLabel(texts.translate(QStringLiteral("username")));
    key_->setLabel(
        texts.translate(password ? QStringLiteral("password") : QStringLiteral("api_key")));
    key_->setPasswordTips(texts.showPassword(), texts.hidePassword());
    keyHelp_->setText(texts.translate(password ? QStringLiteral("odoo_password_help")
                                               : QStringLiteral("odoo_api_key_help")));
}

// The icons in the theme's colours, drawn again when the theme changes.
void CrmLoginForm::paintIcons() {
    // The colour is written into the link's HTML as a name such as #3366cc, so a new theme reaches
    // the link only when the text is built again. Address and label are escaped because a quote or
    // an ampersand in them would break the markup.
    const QColor primary = palette().color(QPalette::Highlight);
    // The shop's badge keeps its green in each theme, while the other takes the palette's
    // highlight colour.
    if (shopify_)
        badge_->setPixmap(icons::pixmap(QStringLiteral("store"), shopifyGreen, 36));
    else
        icons::setThemedPixmap(*badge_, QStringLiteral("business"), QPalette::Highlight, 36);
    icons::setThemedPixmap(*infoIcon_, QStringLiteral("info"), QPalette::Highlight, 20);
    // A link in the primary colour, underlined.
    if (!address_.isEmpty())
        addressLine_->setText(
            QStringLiteral("<a href=\"%1\" style=\"color: %2\">%3</a>")
                .arg(address_.toHtmlEscaped(), primary.name(), addressText_.toHtmlEscaped()));
    // Null on a Shopify form. lockIcon_ is created together with userIcon_, so one test covers
    // both.
    if (userIcon_) {
        userIcon_->setIcon(icons::themedIcon(username_->line(), QStringLiteral("person"),
                                             QPalette::PlaceholderText));
        lockIcon_->setIcon(
            icons::themedIcon(key_->line(), QStringLiteral("lock"), QPalette::PlaceholderText));
    }
}
