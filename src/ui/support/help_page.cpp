/*
 * Builds a help page once, in the constructor, and afterwards only refreshes its words and icons.
 * The builders create widgets without text and keep pointers to them; retranslate() and
 * paintIcons() then fill these in, first at the end of construction and later as the callbacks
 * given to followLookChanges(). Both use the stored labels without a null check, so the builders
 * have to run before them. Only the two ticket buttons may be absent, and a null pointer marks a
 * button that is not offered. The question sections take translation keys and are not touched
 * again here.
 */
#include "help_page.h"

#include "core/l10n/app_localizations.h"
#include "faq_section.h"
#include "ui/kit/column_scroll.h"
#include "ui/kit/icons.h"
#include "ui/kit/look_changes.h"
#include "ui/kit/page_top_bar.h"
#include "ui/kit/plain_text.h"
#include "ui/workspace/workspace_keys.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

using Keys = QList<std::pair<QString, QString>>;

// Pairs each question's translation key with its answer's, which is the same key with "_answer"
// added: "faq_odoo_failed" gives {"faq_odoo_failed", "faq_odoo_failed_answer"}. The order of the
// list is kept, and a new question needs a text under both keys.
Keys faqKeys(std::initializer_list<const char*> questions) {
    Keys keys;
    for (const char* question : questions)
        keys.append({QString::fromLatin1(question),
                     QString::fromLatin1(question) + QStringLiteral("_answer")});
    return keys;
}

} // namespace

HelpPage::HelpPage(bool isAdmin, Tickets tickets, QWidget* parent)
    : QWidget(parent)
    , isAdmin_(isAdmin)
    , tickets_(std::move(tickets)) {
    setObjectName(QStringLiteral("helpPage"));
    auto* column = new QWidget;
    column->setMaximumWidth(800);
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(24, 24, 24, 32);
    layout->setSpacing(12);
    heading_ = plainLabel();
    heading_->setProperty("role", QStringLiteral("title"));
    subtitle_ = plainLabel();
    subtitle_->setProperty("role", QStringLiteral("secondary"));
    subtitle_->setWordWrap(true);
    layout->addWidget(heading_);
    layout->addWidget(subtitle_);
    layout->addSpacing(8);
    layout->addWidget(new FaqSection(
        QStringLiteral("rocket"), QStringLiteral("faq_getting_started"),
        faqKeys({"faq_how_connect_crm", "faq_what_crm_supported", "faq_how_invite_team"})));
    layout->addWidget(
        new FaqSection(QStringLiteral("sync"), QStringLiteral("faq_crm_connection"),
                       faqKeys({"faq_odoo_failed", "faq_odoo_database", "faq_multiple_crm"})));
    layout->addWidget(new FaqSection(
        QStringLiteral("tune"), QStringLiteral("faq_field_config"),
        faqKeys({"faq_reorder_fields", "faq_hide_fields", "faq_fields_not_showing"})));
    layout->addWidget(new FaqSection(
        QStringLiteral("person"), QStringLiteral("faq_account"),
        faqKeys({"faq_change_password", "faq_update_company", "faq_delete_account"})));
    layout->addSpacing(8);
    layout->addWidget(buildShortcutsBox());
    layout->addWidget(buildMoreHelpBox());
    layout->addStretch();

    auto* centre = new QWidget;
    auto* row = new QHBoxLayout(centre);
    row->setContentsMargins(0, 0, 0, 0);
    row->addStretch();
    // Only the column has a stretch factor, so it takes the width first, up to its maximum of 800.
    // What is left goes to the stretches at both sides and centres it: in a row 1000 wide, each
    // side gets 100.
    row->addWidget(column, 1);
    row->addStretch();
    auto* scroll = columnScroll(centre, QStringLiteral("helpScroll"));

    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(0, 0, 0, 0);
    page->setSpacing(0);
    page->addWidget(buildTopBar());
    page->addWidget(scroll, 1);
    // The labels exist from here on, the top bar included, so the first filling can run. Moved
    // above a builder, these calls would go through a null pointer.
    retranslate();
    paintIcons();
    followLookChanges(*this, LookChanges{[this] { retranslate(); }, [this] { paintIcons(); }});
}

QWidget* HelpPage::buildTopBar() {
    topBar_ = new PageTopBar;
    connect(topBar_, &PageTopBar::backRequested, this, &HelpPage::backRequested);
    // The button needs an administrator and a callback, because calling an empty std::function
    // throws std::bad_function_call. Otherwise myTickets_ stays null, which retranslate() and
    // paintIcons() check.
    if (isAdmin_ && tickets_.open) {
        myTickets_ = new QPushButton;
        myTickets_->setObjectName(QStringLiteral("myTicketsButton"));
        myTickets_->setProperty("variant", QStringLiteral("text"));
        connect(myTickets_, &QPushButton::clicked, this, [this] { tickets_.open(); });
        topBar_->addAction(myTickets_);
    }
    return topBar_;
}

// The workspace's shortcuts, one line each: what it does, then its keys.
QWidget* HelpPage::buildShortcutsBox() {
    auto* box = new QFrame;
    box->setObjectName(QStringLiteral("shortcutsBox"));
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(16, 16, 16, 16);
    layout->setSpacing(8);
    shortcutsTitle_ = plainLabel();
    shortcutsTitle_->setProperty("role", QStringLiteral("rowTitle"));
    layout->addWidget(shortcutsTitle_);
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(24);
    grid->setVerticalSpacing(6);
    grid->setColumnStretch(0, 1);
    for (const workspace_keys::Listed& listed : workspace_keys::all()) {
        auto* what = plainLabel();
        what->setWordWrap(true);
        // The translation key and the key sequence are kept on the labels as dynamic properties,
        // so retranslate() can work out both texts again without going back to the workspace's
        // list.
        what->setProperty("shortcutKey", QString::fromLatin1(listed.key));
        auto* keys = plainLabel();
        keys->setObjectName(QStringLiteral("shortcutKeys"));
        keys->setProperty("role", QStringLiteral("secondary"));
        keys->setProperty("keys", listed.keys);
        // Read once for both cells: adding the description makes the grid grow, so asking again
        // would put the keys one row lower.
        const int row = grid->rowCount();
        grid->addWidget(what, row, 0);
        grid->addWidget(keys, row, 1, Qt::AlignRight | Qt::AlignTop);
        shortcutRows_.append(std::pair{what, keys});
    }
    layout->addLayout(grid);
    return box;
}

// An administrator is offered a ticket; anybody else is told where help comes from.
QWidget* HelpPage::buildMoreHelpBox() {
    auto* box = new QFrame;
    box->setObjectName(QStringLiteral("moreHelpBox"));
    auto* layout = new QHBoxLayout(box);
    layout->setContentsMargins(16, 16, 16, 16);
    layout->setSpacing(12);
    boxIcon_ = plainLabel();
    layout->addWidget(boxIcon_, 0, Qt::AlignTop);
    auto* texts = new QVBoxLayout;
    boxTitle_ = plainLabel();
    boxTitle_->setProperty("role", QStringLiteral("rowTitle"));
    boxText_ = plainLabel();
    boxText_->setWordWrap(true);
    boxText_->setProperty("role", QStringLiteral("secondary"));
    texts->addWidget(boxTitle_);
    texts->addWidget(boxText_);
    layout->addLayout(texts, 1);
    // Checked apart from the callback for the top bar, so an administrator may get one button
    // without the other. Whether this button exists also decides the box's wording and icon.
    if (isAdmin_ && tickets_.create) {
        createTicket_ = new QPushButton;
        createTicket_->setObjectName(QStringLiteral("createTicketButton"));
        createTicket_->setProperty("filled", true);
        connect(createTicket_, &QPushButton::clicked, this, [this] { tickets_.create(); });
        layout->addWidget(createTicket_, 0, Qt::AlignVCenter);
    }
    return box;
}

void HelpPage::retranslate() {
    const AppLocalizations texts = AppLocalizations::of(this);
    topBar_->setTitle(texts.translate(QStringLiteral("help_support")));
    heading_->setText(texts.translate(QStringLiteral("how_can_we_help")));
    subtitle_->setText(texts.translate(QStringLiteral("help_subtitle")));
    // The wording follows the button rather than isAdmin_, so an administrator without a create
    // callback reads the same note as everybody else.
    const bool offerTicket = createTicket_ != nullptr;
    boxTitle_->setText(texts.translate(offerTicket ? QStringLiteral("still_need_help")
                                                   : QStringLiteral("need_more_help")));
    boxText_->setText(texts.translate(offerTicket ? QStringLiteral("still_need_help_desc")
                                                  : QStringLiteral("need_more_help_desc")));
    shortcutsTitle_->setText(texts.translate(QStringLiteral("keyboard_shortcuts")));
    for (const auto& [what, keys] : std::as_const(shortcutRows_)) {
        what->setText(texts.translate(what->property("shortcutKey").toString()));
        // NativeText writes the sequence in the platform's own manner, so Ctrl+F reads as ⌘F on
        // macOS.
        keys->setText(
            keys->property("keys").value<QKeySequence>().toString(QKeySequence::NativeText));
    }
    if (myTickets_)
        myTickets_->setText(texts.translate(QStringLiteral("my_tickets")));
    if (createTicket_)
        createTicket_->setText(texts.translate(QStringLiteral("create_ticket")));
}

// The box's icon depends on createTicket_ just as its wording in retranslate() does, so the two
// agree.
void HelpPage::paintIcons() {
    if (myTickets_)
        myTickets_->setIcon(
            icons::themedIcon(*myTickets_, QStringLiteral("list"), QPalette::ButtonText, 20));
    icons::setThemedPixmap(*boxIcon_,
                           createTicket_ ? QStringLiteral("support_agent") : QStringLiteral("info"),
                           QPalette::Highlight, 32);
}
