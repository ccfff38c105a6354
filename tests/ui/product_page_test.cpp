#include "core/api/backend_api_client.h"
#include "core/clipboard/clipboard_view_model.h"
#include "core/crm/odoo_service.h"
#include "core/crm/shopify_direct_service.h"
#include "core/l10n/app_localizations.h"
#include "core/products/product_view_model.h"
#include "core/storage/secure_storage_service.h"
#include "core/theme/app_theme_type.h"
#include "core/theme/color_scheme.h"
#include "core/theme/theme_provider.h"
#include "core/theme/tonal_palette.h"
#include "standin_server.h"
#include "support/cut_texts.h"
#include "support/fake_secure_store.h"
#include "support/plain_png.h"
#include "support/qt_printers.h"
#include "support/run_task.h"
#include "support/screenshots.h"
#include "support/settling.h"
#include "support/workspace_suite.h"
#include "ui/clipboard/clipboard_section.h"
#include "ui/clipboard/fetch_all_dialog.h"
#include "ui/kit/form_field.h"
#include "ui/kit/notice.h"
#include "ui/kit/overlay_dialog.h"
#include "ui/kit/widget_screen_context.h"
#include "ui/shell/navigator.h"
#include "ui/shell/routes.h"
#include "ui/support/faq_section.h"
#include "ui/support/feedback_dialog.h"
#include "ui/support/ticket_card.h"
#include "ui/theme/app_theme.h"
#include "ui/widgets/elided_label.h"
#include "ui/workspace/crm_login_form.h"
#include "ui/workspace/product_card.h"
#include "ui/workspace/product_page.h"
#include "ui/workspace/title_bar.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAccessible>
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include <set>

namespace {

// The schema most page tests open with. Its keys are the names that updateField() takes and that
// the field widgets carry after "field_"; "name" is required, so the tests that save fill it
// first.
const Json schema = Json::parse(R"({
    "name": {"string": "Product Name", "type": "char", "required": true, "order": 1},
    "list_price": {"string": "Sales Price", "type": "monetary", "order": 2}})");

// The workspace of a returning user: the guided tour (tested on its own) stays out of
// the way.
class Workspace : public WorkspaceSuite {
protected:
    void open(const char* email, const char* password, std::optional<Json> fieldSchema,
              std::optional<Json> crmConnectionInfo = std::nullopt) {
        preferences->values.insert(QStringLiteral("tutorial_completed"), true);
        WorkspaceSuite::open(email, password, std::move(fieldSchema), std::move(crmConnectionInfo));
    }
    template <class Widget = QAbstractButton> Widget* find(const char* name) const {
        return window.findChild<Widget*>(QLatin1String(name));
    }
    // Whether a widget of that name is on show.
    bool visible(const char* name) const {
        auto* widget = find<QWidget>(name);
        return widget && widget->isVisible();
    }
    // The title of the question on show, or nothing.
    QString dialogTitle() const {
        auto* title = find<QLabel>("confirmTitle");
        return title && title->isVisible() ? title->text() : QString();
    }
    void logout() {
        auto* menu = find<QToolButton>("userMenuButton")->menu();
        for (QAction* action : menu->actions())
            if (action->objectName() == QLatin1String("logoutAction"))
                action->trigger();
    }
};

TEST(ProductCardName, TitleThenNameThenCurrentOrUntitled) {
    const AppLocalizations english(QLocale::English);
    const struct {
        const char* values;
        bool current;
        const char* shown;
    } cases[] = {
        {R"({"title": "Lamp", "name": "Other"})", false, "Lamp"},
        {R"({"title": "", "name": "Chair"})", false, "Chair"},
        {R"({"name": null})", true, "Current product"},
        {R"({})", false, "Untitled"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ProductCard::displayName(Json::parse(c.values), c.current, english),
                  QString::fromLatin1(c.shown))
            << c.values;
}

// A name is broken where the label breaks it: between words only, two lines at most,
// a long name ending its second line with an ellipsis, a word wider than the card
// shortened with one rather than split.
TEST(ProductCardName, BreaksIntoTwoLinesAtMost) {
    ProductCard card;
    card.resize(170, 80);
    card.show();
    auto* name = card.findChild<QLabel*>(QStringLiteral("productCardName"));
    const auto shown = [&](const char* text) {
        card.display(Json{{"name", text}}, false, AppLocalizations(QLocale::English), 40);
        return name->text();
    };
    EXPECT_EQ(shown("Current product").replace(QLatin1Char('\n'), QLatin1Char(' ')),
              QStringLiteral("Current product"));
    const QString longName =
        shown("Solid oak dining chair with hand-woven paper cord seat and oiled finish");
    EXPECT_EQ(longName.count(QLatin1Char('\n')), 1);
    EXPECT_TRUE(longName.endsWith(QChar(0x2026)));

    card.resize(110, 80);
    QCoreApplication::processEvents();
    for (const char* word : {"Untitled", "Unbenannt", "Tischlerplatte"}) {
        const QString text = shown(word);
        EXPECT_FALSE(text.contains(QLatin1Char('\n'))) << word;
        EXPECT_TRUE(text == QString::fromUtf8(word) || text.endsWith(QChar(0x2026))) << word;
    }
}

// The card draws a picture again only when a picture field changed, and follows every
// change: another picture, the same one beside another name, one in another field, none.
TEST(ProductCardPicture, FollowsThePictureFields) {
    const auto png = [](Qt::GlobalColor colour) {
        return plainPng(8, 8, colour).toBase64().toStdString();
    };
    ProductCard card;
    auto* picture = card.findChild<QLabel*>(QStringLiteral("productCardPicture"));
    const auto centre = [picture] {
        const QImage shown = picture->pixmap().toImage();
        return shown.pixelColor(shown.width() / 2, shown.height() / 2);
    };
    const struct {
        const char* name;
        const char* key;
        Qt::GlobalColor colour;
    } cases[] = {{"Lamp", "image_1920", Qt::red},
                 {"Lamp", "image_1920", Qt::blue},
                 {"Desk lamp", "image_1920", Qt::blue},
                 {"Desk lamp", "image", Qt::green}};
    for (const auto& c : cases) {
        card.display(Json{{"name", c.name}, {c.key, png(c.colour)}}, false,
                     AppLocalizations(QLocale::English), 40);
        // Decoded aside from the window's thread, the picture follows.
        EXPECT_TRUE(QTest::qWaitFor([&] { return centre() == QColor(c.colour); }))
            << c.name << " " << c.key;
    }
    card.display(Json{{"name", "Desk lamp"}}, false, AppLocalizations(QLocale::English), 40);
    EXPECT_NE(centre(), QColor(Qt::green));
}

TEST_F(Workspace, WithoutASchemaAnAdministratorMayConfigureTheCrm) {
    open("owner@other.test", "other-owner-1", std::nullopt);
    EXPECT_TRUE(QTest::qWaitFor([&] { return find("configureCrmButton")->isVisible(); }));
    EXPECT_EQ(find<QLabel>("noSchemaText")->text(),
              AppLocalizations(QLocale::English).translate("no_crm_admin"));
    EXPECT_TRUE(ScreenshotFolder().save(window, QStringLiteral("no-crm-fields.png")));
}

TEST_F(Workspace, SigningOutWarnsAboutWorkThatWouldBeLost) {
    open("admin@demo.test", "demo-admin-1", schema);
    ClipboardViewModel& clipboard = locator.get<ClipboardViewModel>();
    clipboard.addClipboardItem(ClipboardItem::fromText(QStringLiteral("TB-WAL-02")));
    logout(); // one empty product: at once
    EXPECT_TRUE(QTest::qWaitFor([&] { return navigator->currentRoute() == routes::login; }));
    EXPECT_FALSE(locator.get<BackendApiClient>().accessToken());
    EXPECT_TRUE(clipboard.clipboardItems().empty()); // nothing for the next user
}

TEST_F(Workspace, SigningOutWithProductsAsksFirst) {
    open("admin@demo.test", "demo-admin-1", schema);
    // Only products that hold work count: untouched ones are no loss.
    const struct {
        int products;
        int filled;
        const char* title;
    } cases[] = {{1, 1, "Unsaved Work"}, {3, 3, "Unsaved Products"}, {3, 1, "Unsaved Work"}};
    auto* model = &static_cast<ProductPage*>(page())->productModel();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        model->clearAll();
        for (int i = 0; i < c.products; ++i) {
            if (i > 0)
                model->addProduct();
            if (i < c.filled)
                model->updateField(model->products()[size_t(i)].id, QStringLiteral("name"),
                                   "Chair");
        }
        logout();
        ASSERT_TRUE(QTest::qWaitFor([&] { return dialogTitle() == QLatin1String(c.title); }));
        if (c.filled == 3) {
            EXPECT_TRUE(find<QLabel>("confirmMessage")
                            ->text()
                            .contains(QStringLiteral("You have 3 unsaved products.")));
        }
        QTest::mouseClick(find("confirmCancel"), Qt::LeftButton);
        // Gone, and the sign-out that asked has heard the answer.
        ASSERT_TRUE(QTest::qWaitFor([&] { return !find<QLabel>("confirmTitle"); }));
        EXPECT_EQ(navigator->currentRoute(), routes::home);
        EXPECT_EQ(model->products().size(), std::size_t(c.products));
        EXPECT_TRUE(locator.get<BackendApiClient>().accessToken());
    }
}

// Dialogs lie over the window: an ended session may replace the page beneath them.
TEST_F(Workspace, WhatLiesOverTheWindowOutlivesThePage) {
    open("admin@demo.test", "demo-admin-1", schema);
    Q_EMIT window.findChildren<TitleBar*>().front()->settingsRequested();
    ASSERT_TRUE(QTest::qWaitFor([&] { return find("aboutEntry"); }));
    QPointer<QWidget> about = find("aboutEntry");
    navigator->replaceAll(routes::login);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    if (about)
        QTest::mouseClick(about, Qt::LeftButton); // the page's action is not reached
    EXPECT_TRUE(window.findChildren<QMessageBox*>().isEmpty());

    // A sign-out's progress goes with its end, also when the page went first.
    navigator->replaceAll(routes::home);
    ASSERT_TRUE(QTest::qWaitFor([&] { return find("userMenuButton"); }));
    server->setFault(QStringLiteral("/api/auth/logout"), {.delayMs = 300});
    logout();
    ASSERT_TRUE(QTest::qWaitFor([&] { return find<QWidget>("loadingDialog"); }));
    navigator->replaceAll(routes::login);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !find<QWidget>("loadingDialog"); }, 5'000));
    server->setFault(QStringLiteral("/api/auth/logout"), {});
}

TEST_F(Workspace, ASaveThatEndsTheSessionSaysSoOnceThenSignsIn) {
    open("admin@demo.test", "demo-admin-1", schema);
    auto* model = &static_cast<ProductPage*>(page())->productModel();
    model->updateField(model->products()[0].id, QStringLiteral("name"), "Chair");
    ClipboardViewModel& clipboard = locator.get<ClipboardViewModel>();
    clipboard.addClipboardItem(ClipboardItem::fromText(QStringLiteral("TB-WAL-02")));
    server->setFault(QStringLiteral("/api/products"), {.status = 401});
    QTest::mouseClick(find("saveButton"), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !dialogTitle().isEmpty(); }, 10'000));
    EXPECT_EQ(dialogTitle(), AppLocalizations(QLocale::English).translate("session_expired"));
    EXPECT_EQ(window.findChildren<QLabel*>(QStringLiteral("confirmTitle")).size(), 1);
    QTest::mouseClick(find("confirmAccept"), Qt::LeftButton);
    EXPECT_TRUE(QTest::qWaitFor([&] { return navigator->currentRoute() == routes::login; }));
    EXPECT_TRUE(clipboard.clipboardItems().empty()); // nothing for the next user
    server->setFault(QStringLiteral("/api/products"), {});
}

// Clip All sends every product in the list: the saved ones leave it with the
// clipboard entries put into products, the one the service refuses stays.
TEST_F(Workspace, ClipAllSavesEveryProductAndKeepsTheRefusedOne) {
    open("admin@demo.test", "demo-admin-1", schema);
    auto& model = static_cast<ProductPage*>(page())->productModel();
    ClipboardViewModel& clipboard = locator.get<ClipboardViewModel>();
    clipboard.addClipboardItem(ClipboardItem::fromText(QStringLiteral("Clip-all sofa")));
    clipboard.addClipboardItem(ClipboardItem::fromText(QStringLiteral("left unused")));
    clipboard.markUsed(0);
    model.updateField(model.products()[0].id, QStringLiteral("name"), "Clip-all sofa");
    model.addProduct();
    model.updateField(model.products()[1].id, QStringLiteral("list_price"),
                      "75"); // no name: refused
    model.addProduct();
    model.updateField(model.products()[2].id, QStringLiteral("name"), "Clip-all stool");
    model.setCurrentProductIndex(0);
    const auto savedNames = [] {
        QStringList names;
        for (const Json& record : server->records().list(QStringLiteral("products")))
            names << QString::fromStdString(record["body"].value("name", std::string()));
        return names;
    };

    QTest::mouseClick(find("saveAllButton"), Qt::LeftButton);
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return find("popupOk") && find("popupOk")->isVisible(); }, 10'000));
    EXPECT_EQ(find<QLabel>("popupTitle")->text(),
              AppLocalizations(QLocale::English).translate("partial_success"));
    EXPECT_EQ(savedNames().filter(QStringLiteral("Clip-all")),
              (QStringList{QStringLiteral("Clip-all sofa"), QStringLiteral("Clip-all stool")}));
    ASSERT_EQ(model.products().size(), 1U);
    EXPECT_EQ(model.products()[0].values.value("name", Json()), Json());
    EXPECT_EQ(model.products()[0].values.value("list_price", Json()), "75");
    ASSERT_EQ(clipboard.clipboardItems().size(), 1U);
    EXPECT_EQ(clipboard.clipboardItems()[0].text, QStringLiteral("left unused"));
    QTest::mouseClick(find("popupOk"), Qt::LeftButton);
}

// Clear All asks first: cancelled, nothing changes; confirmed, one empty product is
// left, and the clipboard keeps every entry.
TEST_F(Workspace, ClearAllEmptiesTheListOnlyOnceConfirmed) {
    open("admin@demo.test", "demo-admin-1", schema);
    auto& model = static_cast<ProductPage*>(page())->productModel();
    ClipboardViewModel& clipboard = locator.get<ClipboardViewModel>();
    clipboard.addClipboardItem(ClipboardItem::fromText(QStringLiteral("Oak Chair")));
    clipboard.addClipboardItem(ClipboardItem::fromText(QStringLiteral("TB-WAL-02")));
    clipboard.markUsed(0);
    model.updateField(model.products()[0].id, QStringLiteral("name"), "Oak Chair");
    model.addProduct();
    model.updateField(model.products()[1].id, QStringLiteral("name"), "Walnut Table");
    const AppLocalizations english(QLocale::English);
    const auto answer = [&](const char* button) {
        QTest::mouseClick(find("clearAllButton"), Qt::LeftButton);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !dialogTitle().isEmpty(); }));
        EXPECT_EQ(dialogTitle(), english.translate("confirm_action"));
        EXPECT_EQ(find<QLabel>("confirmMessage")->text(), english.translate("confirm_clear_all"));
        EXPECT_EQ(model.products().size(), 2U); // nothing before the answer
        QTest::mouseClick(find(button), Qt::LeftButton);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !find<QLabel>("confirmTitle"); }));
    };

    ASSERT_NO_FATAL_FAILURE(answer("confirmCancel"));
    ASSERT_EQ(model.products().size(), 2U);
    EXPECT_EQ(model.products()[0].values["name"], "Oak Chair");
    EXPECT_EQ(model.products()[1].values["name"], "Walnut Table");
    EXPECT_EQ(model.currentProductIndex(), 1);
    EXPECT_EQ(clipboard.clipboardItems().size(), 2U);

    ASSERT_NO_FATAL_FAILURE(answer("confirmAccept"));
    ASSERT_EQ(model.products().size(), 1U);
    EXPECT_TRUE(model.isBlank(0));
    EXPECT_EQ(model.currentProductIndex(), 0);
    EXPECT_EQ(clipboard.clipboardItems().size(), 2U);
}

// The workspace may close while a save or a fetch waits on its answer (an ended
// session replaces it): its progress goes with it at once, the work ends on its own,
// and nothing of it shows over the sign-in that took the workspace's place.
TEST_F(Workspace, ClosingTheWorkspaceMidwayLetsTheWorkEndQuietly) {
    const QString page = standin().toString() + QStringLiteral("/shop/oak-chair");
    // Each run starts its work and tells when that work has ended.
    struct Run {
        const char* path;
        std::function<void()> start;
        std::function<bool()> ended;
    };
    std::optional<QSignalSpy> saved;
    const Run runs[] = {
        {"/api/products",
         [&] {
             ProductViewModel& model = static_cast<ProductPage*>(this->page())->productModel();
             saved.emplace(&model, &ProductViewModel::saveFinished);
             model.updateField(model.products()[0].id, QStringLiteral("name"), "Chair");
             QTest::mouseClick(find("saveButton"), Qt::LeftButton);
         },
         [&] { return saved->count() == 1; }},
        {"/shop/oak-chair",
         [&] { Q_EMIT window.findChild<ClipboardSection*>()->fetchRequested(0, page); },
         [&] { return !locator.get<ClipboardViewModel>().isExtracting(); }},
    };
    open("admin@demo.test", "demo-admin-1", schema);
    for (const Run& run : runs) {
        const QLatin1String path(run.path);
        if (navigator->currentRoute() != routes::home)
            navigator->replaceAll(routes::home);
        ASSERT_TRUE(QTest::qWaitFor([&] { return find("saveButton"); })) << run.path;
        ASSERT_TRUE(waitForAnswers(locator.get<QNetworkAccessManager>())) << run.path;
        const int before = server->requestsReceived(path);
        // Held until long after the screen went, however slow the machine.
        server->setFault(path, {.delayMs = 2'000});
        run.start();
        ASSERT_TRUE(QTest::qWaitFor([&] { return server->requestsReceived(path) > before; }))
            << run.path;
        // A save's spinner, or a fetch's steps.
        const auto progress = [&] { return visible("loadingDialog") || visible("stepsDialog"); };
        ASSERT_TRUE(progress()) << run.path;
        navigator->replaceAll(routes::login);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_FALSE(progress()) << run.path << ": the progress outlived its screen";
        EXPECT_TRUE(QTest::qWaitFor(run.ended, 20'000)) << run.path;
        EXPECT_TRUE(waitForAnswers(locator.get<QNetworkAccessManager>())) << run.path;
        server->setFault(path, {});
        EXPECT_FALSE(progress()) << run.path;
        EXPECT_FALSE(visible("popupOk")) << run.path;
        EXPECT_EQ(navigator->currentRoute(), routes::login) << run.path;
    }
}

// A newer release shows a banner when the workspace opens; dismissed, it is back on
// the next visit.
TEST_F(Workspace, ANewerReleaseShowsTheBannerOnEveryVisit) {
    server->records().publishVersion(QStringLiteral("testos"), QStringLiteral("1.10.0"),
                                     QStringLiteral("https://trovique.test/download"));
    open("admin@demo.test", "demo-admin-1", schema);
    const auto banner = [this] { return find<QWidget>("updateBanner"); };
    ASSERT_TRUE(QTest::qWaitFor([&] { return banner() && banner()->isVisible(); }, 10'000));
    QTest::mouseClick(find("downloadUpdateButton"), Qt::LeftButton);
    EXPECT_EQ(launcher->opened,
              QList<QUrl>{QUrl(QStringLiteral("https://trovique.test/download"))});
    ASSERT_TRUE(QTest::qWaitFor([&] { return find("closeDownloadDialogButton"); }));
    QTest::mouseClick(find("closeDownloadDialogButton"), Qt::LeftButton);
    QTest::mouseClick(find("dismissUpdateButton"), Qt::LeftButton);
    EXPECT_FALSE(banner()->isVisible());

    navigator->replaceAll(routes::home);
    EXPECT_TRUE(QTest::qWaitFor([&] { return banner() && banner()->isVisible(); }, 10'000));
    server->records().publishVersion(QStringLiteral("testos"), QStringLiteral("1.0.0"), {});
}

// The help page lies over the workspace: sections and questions open one by one, and
// back returns to the workspace as it was.
TEST_F(Workspace, HelpPageOpensItsQuestionsAndLeadsBack) {
    open("admin@demo.test", "demo-admin-1", schema);
    // Kept for comparison at the end: the same pointer after going back proves that the page
    // waited underneath. A page built anew would have lost the products being worked on.
    QWidget* workspace = page();
    QTest::mouseClick(find("helpButton"), Qt::LeftButton);
    ASSERT_EQ(navigator->currentRoute(), routes::help);
    const auto sections = window.findChildren<FaqSection*>();
    ASSERT_EQ(sections.size(), 4);
    for (FaqSection* section : sections)
        EXPECT_FALSE(section->isOpen());
    // The second section is used, so that the first can serve as a check that opening one leaves
    // its neighbour closed.
    QTest::mouseClick(sections[1]->findChild<QAbstractButton*>("faqSectionHeader"), Qt::LeftButton);
    EXPECT_TRUE(sections[1]->isOpen());
    EXPECT_FALSE(sections[0]->isOpen());
    auto* question = sections[1]->findChild<QAbstractButton*>("faqQuestion");
    auto* answer = sections[1]->findChild<QLabel*>("faqAnswer");
    // The answer already exists while its question is closed and is merely hidden, so the pointer
    // taken here stays good after the click.
    EXPECT_FALSE(answer->isVisible());
    QTest::mouseClick(question, Qt::LeftButton);
    EXPECT_TRUE(answer->isVisible());
    EXPECT_FALSE(answer->text().isEmpty());
    QTest::mouseClick(find("pageBack"), Qt::LeftButton);
    EXPECT_TRUE(QTest::qWaitFor([&] { return navigator->currentRoute() == routes::home; }));
    EXPECT_EQ(page(), workspace);
}

// Only an administrator finds the way to the support tickets on the help page.
TEST_F(Workspace, AUserFindsNoWayToTheTickets) {
    open("user@demo.test", "demo-user-1", schema);
    QTest::mouseClick(find("helpButton"), Qt::LeftButton);
    // Looks for absence, not for hidden buttons: find() would return a hidden one and the test
    // would fail.
    EXPECT_FALSE(find("myTicketsButton"));
    EXPECT_FALSE(find("createTicketButton"));
}

TEST_F(Workspace, AnAdministratorOpensTheTicketsFromTheHelpPage) {
    open("admin@demo.test", "demo-admin-1", schema);
    QTest::mouseClick(find("helpButton"), Qt::LeftButton);
    ASSERT_TRUE(find("createTicketButton"));
    QTest::mouseClick(find("myTicketsButton"), Qt::LeftButton);
    EXPECT_EQ(navigator->currentRoute(), routes::tickets);
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return !window.findChildren<TicketCard*>().isEmpty(); }, 10'000));
}

// The rating and the comment reach the service; a failure keeps both for another try.
TEST_F(Workspace, FeedbackReachesTheServiceAndAFailureKeepsTheComment) {
    open("admin@demo.test", "demo-admin-1", schema);
    // Each use opens a dialog and returns it by name. A previous one must be gone by then, or
    // find() could return that instead; this is why the first half ends by waiting until it has
    // disappeared.
    const auto feedback = [this] {
        QTest::mouseClick(find("feedbackButton"), Qt::LeftButton);
        return find<FeedbackDialog>("feedbackDialog");
    };
    const auto received = [] { return server->records().list(QStringLiteral("feedback")); };
    // Feedback from other tests may already be on the server, so the test expects one record more
    // than before and not a fixed number.
    const size_t before = received().size();

    FeedbackDialog* dialog = feedback();
    ASSERT_TRUE(dialog);
    EXPECT_FALSE(find("feedbackSend")->isEnabled()); // no rating yet
    QTest::mouseClick(find("feedbackStar3"), Qt::LeftButton);
    EXPECT_EQ(dialog->rating(), 3);
    // A second click replaces the first rating: 3 stars, then 5, and the record below must say 5.
    QTest::mouseClick(find("feedbackStar5"), Qt::LeftButton);
    // Three blanks count as no comment. The expected body therefore has only the rating and the
    // source, without a field for the comment.
    QTest::keyClicks(find<QPlainTextEdit>("feedbackComment"), QStringLiteral("   "));
    QTest::mouseClick(find("feedbackSend"), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return received().size() == before + 1; }, 10'000));
    EXPECT_EQ(received().back()["body"], Json::parse(R"({"rating": 5, "source": "desktop"})"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !find<FeedbackDialog>("feedbackDialog"); }));

    server->setFault(QStringLiteral("/api/feedback"), {.status = 500});
    dialog = feedback();
    QTest::mouseClick(find("feedbackStar2"), Qt::LeftButton);
    QTest::keyClicks(find<QPlainTextEdit>("feedbackComment"), QStringLiteral("Faster fetch"));
    QTest::mouseClick(find("feedbackSend"), Qt::LeftButton);
    auto* error = find<QLabel>("feedbackError");
    ASSERT_TRUE(QTest::qWaitFor([&] { return error->isVisible(); }, 10'000));
    EXPECT_EQ(error->text(), QStringLiteral("Failed to submit feedback. Please try again."));
    EXPECT_EQ(find<QPlainTextEdit>("feedbackComment")->toPlainText(),
              QStringLiteral("Faster fetch"));
    EXPECT_EQ(dialog->rating(), 2);
    server->setFault(QStringLiteral("/api/feedback"), {});
    // The dialog stays open after a failure, so the test closes it itself, once the fault has been
    // lifted.
    dialog->done(0);
}

// The company's own CRM: its sign-in form stands in the product form's place until
// a connection is valid.
class CrmForms : public Workspace {
protected:
    QWidget* crmForm() const { return find<QWidget>("crmLoginForm"); }
    bool formShown() const { return crmForm() && crmForm()->isVisible(); }
    // Both forms may exist at the same time, so this asks for the product form on show and the
    // sign-in form out of the way.
    bool productFormShown() const {
        auto* form = find<QWidget>("productForm");
        return form && form->isVisible() && !formShown();
    }
    QString error() const {
        auto* text = find<QLabel>("crmErrorText");
        return text && text->isVisible() ? text->text() : QString();
    }
    // Waits until the sign-in or the check has ended (the button is enabled again).
    bool settled() const {
        // True for either outcome, so a test that expects the sign-in form has to check
        // formShown() afterwards. While an attempt is running the connect button is disabled, and
        // neither half of the condition holds.
        return QTest::qWaitFor(
            [this] {
                return productFormShown() || (formShown() && find("crmConnectButton")->isEnabled());
            },
            10'000);
    }
    // The name belongs to the field around the input, so the line edit is searched for inside it.
    // Cleared first because key presses are added to the text already there, as when a wrong
    // password is typed over.
    void type(const char* field, const QString& text) {
        auto* line = find<QWidget>(field)->findChild<QLineEdit*>();
        line->clear();
        QTest::keyClicks(line, text);
    }
    Json odooInfo() const {
        return Json{{"crmType", "odoo"},
                    {"url", (standin().toString() + QStringLiteral("/odoo")).toStdString()},
                    {"dbName", "demo"}};
    }
    ProductViewModel& model() { return static_cast<ProductPage*>(page())->productModel(); }
    // Whether a record with that value arrived within 10 s; `at` picks it out of a record.
    static bool arrives(const std::function<Json()>& records,
                        const std::function<Json(const Json&)>& at, const char* value) {
        // Fetches the list again at each try, since the record turns up on the server only after
        // the save has run through the event loop. False means that the time ran out.
        return QTest::qWaitFor(
            [&] {
                for (const Json& record : records())
                    if (at(record) == value)
                        return true;
                return false;
            },
            10'000);
    }
    // Odoo records hold their fields at the top, those of Shopify below one under "body". A record
    // without the field yields null, which equals no text, so it is passed over.
    static bool inOdoo(const char* name) {
        return arrives([] { return server->odoo().list("demo", "product.template"); },
                       [](const Json& record) { return record.value("name", Json()); }, name);
    }
    static bool inShopify(const char* title) {
        return arrives([] { return server->records().list("shopify-products"); },
                       [](const Json& record) { return record["body"].value("title", Json()); },
                       title);
    }
};

// Odoo 19: the API key alone (its help says where a key is made); a wrong key leaves
// the form with Odoo's refusal in the user's words, the right one brings the form.
TEST_F(CrmForms, OdooSignInWithAnApiKeyBringsTheProductFormAndSavesGoToOdoo) {
    open("admin@demo.test", "demo-admin-1", schema, odooInfo());
    ASSERT_TRUE(settled());
    ASSERT_TRUE(formShown());
    // The status line says where the products will go, and that it waits for the sign-in.
    EXPECT_EQ(find<QLabel>("statusDestination")->text(), QStringLiteral("Saving to Odoo · demo"));
    EXPECT_EQ(find<QLabel>("statusConnection")->text(),
              QStringLiteral("Not signed in yet: sign in to save there"));
    EXPECT_TRUE(find<QLabel>("crmAddress")->text().contains(QLatin1String("ODOO - demo")));
    EXPECT_FALSE(find<QLabel>("crmAddressError")); // plain http, but to this computer
    EXPECT_FALSE(
        find<QWidget>("crmUsernameField")->isVisible()); // JSON-2 knows the user by the key
    EXPECT_TRUE(find<QLabel>("crmKeyHelp")->text().contains(QLatin1String("New API Key")));
    QTest::mouseClick(find("crmConnectButton"), Qt::LeftButton); // empty field: nothing sent
    EXPECT_EQ(find<FormField>("crmApiKeyField")->error(),
              QStringLiteral("Please enter your API key"));

    type("crmApiKeyField", QStringLiteral("wrong"));
    QTest::mouseClick(find("crmConnectButton"), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !error().isEmpty(); }, 10'000));
    EXPECT_TRUE(error().startsWith(QLatin1String("Odoo refused the API key")))
        << error().toStdString();

    type("crmApiKeyField", QStringLiteral("demo-admin-odoo-key"));
    QTest::keyClick(find<QWidget>("crmApiKeyField")->findChild<QLineEdit*>(), Qt::Key_Return);
    ASSERT_TRUE(QTest::qWaitFor([&] { return productFormShown(); }, 10'000));
    EXPECT_EQ(find<QLabel>("statusDestination")->text(), QStringLiteral("Saving to Odoo · demo"));
    EXPECT_EQ(find<QLabel>("statusConnection")->text(), QStringLiteral("Connected"));
    // The finished sign-in says so.
    ASSERT_TRUE(find<QLabel>("noticeText"));
    EXPECT_EQ(find<QLabel>("noticeText")->text(), QStringLiteral("Connected to Odoo · demo"));
    model().updateField(model().products()[0].id, QStringLiteral("name"), "Walnut Side Table");
    QTest::mouseClick(find("saveButton"), Qt::LeftButton);
    EXPECT_TRUE(inOdoo("Walnut Side Table"));
    // The popup says where the product went and opens it in Odoo's web client.
    ASSERT_TRUE(QTest::qWaitFor([&] { return find("popupOk") && find("popupOk")->isVisible(); }));
    EXPECT_EQ(find<QLabel>("popupMessage")->text(),
              QStringLiteral("Product saved successfully\nSaved to Odoo · demo"));
    ASSERT_TRUE(find("popupAction"));
    EXPECT_EQ(find("popupAction")->text(), QStringLiteral("Open in Odoo"));
    QTest::mouseClick(find("popupAction"), Qt::LeftButton);
    ASSERT_EQ(launcher->opened.size(), 1);
    EXPECT_EQ(launcher->opened[0].toString(QUrl::RemoveFragment),
              standin().toString() + QStringLiteral("/odoo/web"));
    EXPECT_TRUE(launcher->opened[0].fragment().contains(QLatin1String("model=product.template")));
    EXPECT_FALSE(visible("popupOk"));
}

// While the CRM's sign-in waits, the products may go to the service instead: the form
// comes, the status line says where its saves go, and they go there.
TEST_F(CrmForms, TheProductsMayGoToTheServiceWhileTheCrmSignInWaits) {
    open("admin@demo.test", "demo-admin-1", schema, odooInfo());
    ASSERT_TRUE(settled());
    ASSERT_TRUE(formShown());
    EXPECT_EQ(find("crmSaveToService")->text(), QStringLiteral("Save to Trovique instead"));
    QTest::mouseClick(find("crmSaveToService"), Qt::LeftButton);
    ASSERT_TRUE(productFormShown());
    EXPECT_EQ(find<QLabel>("statusDestination")->text(), QStringLiteral("Saving to Trovique"));
    model().updateField(model().products()[0].id, QStringLiteral("name"), "Pine Shelf");
    QTest::mouseClick(find("saveButton"), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return find("popupOk") && find("popupOk")->isVisible(); }));
    EXPECT_EQ(find<QLabel>("popupMessage")->text(),
              QStringLiteral("Product saved successfully\nSaved to Trovique"));
    for (const Json& record : server->odoo().list("demo", "product.template"))
        EXPECT_NE(record.value("name", Json()), "Pine Shelf");
}

// Odoo 17 speaks JSON-RPC, where the key goes with the login: the form asks for both.
TEST_F(CrmForms, OdooBefore19AsksForTheLoginBesideTheKey) {
    server->setOdooVersion(QStringLiteral("17.0"));
    open("admin@demo.test", "demo-admin-1", schema, odooInfo());
    ASSERT_TRUE(settled());
    ASSERT_TRUE(QTest::qWaitFor([&] { return find<QWidget>("crmUsernameField")->isVisible(); }));
    type("crmApiKeyField", QStringLiteral("demo-admin-odoo-key"));
    QTest::mouseClick(find("crmConnectButton"), Qt::LeftButton);
    EXPECT_FALSE(find<FormField>("crmUsernameField")->error().isEmpty());
    type("crmUsernameField", QStringLiteral("admin@demo.test"));
    QTest::mouseClick(find("crmConnectButton"), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return productFormShown(); }, 10'000));
    server->setOdooVersion(QStringLiteral("19.0"));
}

// The key expires: the next save brings the sign-in back with the reason, the
// products and the Trovique session stay.
TEST_F(CrmForms, AnExpiredKeyAsksForANewOneAndKeepsTheProducts) {
    open("admin@demo.test", "demo-admin-1", schema, odooInfo());
    ASSERT_TRUE(settled());
    type("crmApiKeyField", QStringLiteral("demo-admin-odoo-key"));
    QTest::mouseClick(find("crmConnectButton"), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return productFormShown(); }, 10'000));
    auto& odoo = locator.get<OdooService>();
    odoo.setCredentials({QStringLiteral("expired"), odoo.credentials()->uid});
    model().updateField(model().products()[0].id, QStringLiteral("name"), "Oak Stool");
    QTest::mouseClick(find("saveButton"), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return formShown() && !error().isEmpty(); }, 10'000));
    EXPECT_TRUE(error().startsWith(QLatin1String("Odoo refused the API key: it may have expired")));
    EXPECT_EQ(model().currentProduct().values.value("name", Json()), "Oak Stool");
    EXPECT_EQ(navigator->currentRoute(), routes::home);
    EXPECT_FALSE(
        runTask(SecureStorageService(*secure).getCrmCredentials(QStringLiteral("u-admin"))));
}

// The password an earlier version kept for Odoo is forgotten at once; the form says
// why a key is asked for now.
TEST_F(CrmForms, AnOdooPasswordOfAnEarlierVersionIsReplacedByAKey) {
    secure->values = {{QStringLiteral("crm_api_key"), QStringLiteral("demo-admin-1")},
                      {QStringLiteral("crm_uid"), QStringLiteral("1")},
                      {QStringLiteral("crm_url"), standin().toString() + QStringLiteral("/odoo")},
                      {QStringLiteral("crm_db_name"), QStringLiteral("demo")},
                      {QStringLiteral("crm_user_id"), QStringLiteral("u-admin")}};
    open("admin@demo.test", "demo-admin-1", schema, odooInfo());
    ASSERT_TRUE(settled());
    ASSERT_TRUE(formShown());
    EXPECT_TRUE(error().startsWith(QLatin1String("Trovique now signs in to Odoo with an API key")));
    EXPECT_FALSE(secure->values.contains(QStringLiteral("crm_api_key")));
}

// A stored key that Odoo no longer takes, found when the workspace opens: forgotten,
// and the form says why a new one is asked for.
TEST_F(CrmForms, AStoredKeyOdooRefusesIsAskedForAgain) {
    runTask(SecureStorageService(*secure).saveCrmCredentials(
        QStringLiteral("expired"), QStringLiteral("demo"), QStringLiteral("1"),
        standin().toString() + QStringLiteral("/odoo"), QStringLiteral("u-admin"),
        QStringLiteral("19.0")));
    open("admin@demo.test", "demo-admin-1", schema, odooInfo());
    ASSERT_TRUE(settled());
    ASSERT_TRUE(formShown());
    EXPECT_TRUE(error().startsWith(QLatin1String("Odoo refused the API key: it may have expired")))
        << error().toStdString();
    EXPECT_FALSE(secure->values.contains(QStringLiteral("crm_api_key")));
}

// The workspace closes while the CRM checks the typed key: the sign-in ends without
// the form it came from.
TEST_F(CrmForms, ClosingTheWorkspaceDuringTheSignInLetsItEndQuietly) {
    open("admin@demo.test", "demo-admin-1", schema, odooInfo());
    ASSERT_TRUE(settled());
    type("crmApiKeyField", QStringLiteral("demo-admin-odoo-key"));
    const QString path = QStringLiteral("/odoo/json/2/res.users/context_get");
    const int before = server->requestsReceived(path);
    server->setFault(path, {.delayMs = 400});
    QTest::mouseClick(find("crmConnectButton"), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return server->requestsReceived(path) > before; }));
    navigator->replaceAll(routes::login);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(waitForAnswers(locator.get<QNetworkAccessManager>()));
    // The sign-in went through to its end, the key kept, with no form to come back to.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return secure->values.contains(QStringLiteral("crm_api_key")); }, 10'000));
    server->setFault(path, {});
    EXPECT_FALSE(crmForm());
    EXPECT_EQ(navigator->currentRoute(), routes::login);
}

// An Odoo address over plain http to another network: the form says so under the
// address and signs in to nothing; credentials stored for it stay, unsent.
TEST_F(CrmForms, OdooOverPlainHttpToAnotherNetworkIsRefusedUnderTheAddress) {
    const QString address = QStringLiteral("http://odoo.example.com");
    runTask(SecureStorageService(*secure).saveCrmCredentials(
        QStringLiteral("key"), QStringLiteral("demo"), QStringLiteral("2"), address,
        QStringLiteral("u-admin"), QStringLiteral("19.0")));
    open("admin@demo.test", "demo-admin-1", schema,
         Json{{"crmType", "odoo"}, {"url", address.toStdString()}, {"dbName", "demo"}});
    ASSERT_TRUE(settled());
    ASSERT_TRUE(formShown());
    auto* addressError = find<QLabel>("crmAddressError");
    ASSERT_TRUE(addressError && addressError->isVisible());
    EXPECT_EQ(addressError->text(), QStringLiteral("The Odoo address must start with https://"));
    EXPECT_TRUE(
        runTask(SecureStorageService(*secure).getCrmCredentials(QStringLiteral("u-admin"))));

    QSignalSpy signIns(qobject_cast<CrmLoginForm*>(crmForm()), &CrmLoginForm::odooSignInRequested);
    type("crmApiKeyField", QStringLiteral("key"));
    QTest::mouseClick(find("crmConnectButton"), Qt::LeftButton);
    QTest::keyClick(find<QWidget>("crmApiKeyField")->findChild<QLineEdit*>(), Qt::Key_Return);
    EXPECT_EQ(signIns.count(), 0);
    EXPECT_TRUE(formShown());
}

TEST_F(CrmForms, StoredOdooCredentialsForAnotherDatabaseAreNotUsed) {
    runTask(SecureStorageService(*secure).saveCrmCredentials(
        QStringLiteral("demo-admin-odoo-key"), QStringLiteral("another"), QStringLiteral("1"),
        standin().toString() + QStringLiteral("/odoo"), QStringLiteral("u-admin"),
        QStringLiteral("19.0")));
    open("admin@demo.test", "demo-admin-1", schema, odooInfo());
    ASSERT_TRUE(settled());
    EXPECT_TRUE(formShown());
    EXPECT_FALSE(locator.isRegistered<OdooService>());
}

TEST_F(CrmForms, ShopifyStoreConnectsThroughTheProviderWindowAndAnExpiredTokenAsksAgain) {
    const Json shopifySchema = Json::parse(R"({
        "title": {"string": "Title", "type": "char", "required": true, "order": 1},
        "price": {"string": "Price", "type": "monetary", "order": 2}})");
    open("shop@corner.test", "corner-shop-1", shopifySchema,
         Json{{"crmType", "Shopify"},
              {"shopDomain", "corner-shop.myshopify.com"},
              {"clientId", "c-1"}});
    ASSERT_TRUE(settled());
    ASSERT_TRUE(formShown());
    browser->cancel = true;
    QTest::mouseClick(find("crmConnectButton"), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !error().isEmpty(); }, 10'000));
    EXPECT_EQ(error(), QStringLiteral("Authentication cancelled"));

    browser->cancel = false;
    QTest::mouseClick(find("crmConnectButton"), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return productFormShown(); }, 10'000));
    EXPECT_EQ(find<QLabel>("statusDestination")->text(),
              QStringLiteral("Saving to the Shopify store corner-shop"));
    model().updateField(model().products()[0].id, QStringLiteral("title"), "Linen Cushion");
    QTest::mouseClick(find("saveButton"), Qt::LeftButton);
    EXPECT_TRUE(inShopify("Linen Cushion"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return find("popupOk") && find("popupOk")->isVisible(); }));
    EXPECT_EQ(find<QLabel>("popupMessage")->text(),
              QStringLiteral("Product saved successfully\nSaved to the Shopify store corner-shop"));
    EXPECT_EQ(find("popupAction")->text(), QStringLiteral("Open in Shopify"));
    QTest::mouseClick(find("popupOk"), Qt::LeftButton); // the saved product has left the list

    // The store no longer takes the token nor its renewal (the app was uninstalled):
    // the products stay, the store is asked again, and the Trovique session goes on.
    server->shopifyGrants().revokeAll();
    model().updateField(model().products()[0].id, QStringLiteral("title"), "Oak Stool");
    QTest::mouseClick(find("saveButton"), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return formShown(); }, 10'000));
    EXPECT_TRUE(error().contains(QLatin1String("expired")));
    EXPECT_EQ(model().currentProduct().values.value("title", Json()), "Oak Stool");
    EXPECT_EQ(navigator->currentRoute(), routes::home);
    EXPECT_FALSE(
        runTask(SecureStorageService(*secure).getShopifyCredentials(QStringLiteral("u-corner"))));
}

// The store's own app: its failure shows under it, and its Client ID and secret bring
// the product form.
TEST_F(CrmForms, ShopifyStoresOwnAppConnectsByClientIdAndSecret) {
    open("shop@corner.test", "corner-shop-1", Json::parse(R"({"title": {"string": "Title",
         "type": "char", "required": true, "order": 1}})"),
         Json{{"crmType", "shopify"},
              {"shopDomain", "corner-shop.myshopify.com"},
              {"clientId", "c-1"}});
    ASSERT_TRUE(settled());
    ASSERT_TRUE(formShown());
    EXPECT_EQ(find<FormField>("shopifyStoreField")->text(),
              QStringLiteral("corner-shop.myshopify.com"));
    QTest::mouseClick(find("shopifyOwnAppButton"), Qt::LeftButton); // empty: nothing sent
    EXPECT_FALSE(find<FormField>("shopifySecretField")->error().isEmpty());

    type("shopifyClientIdField", QStringLiteral("corner-shop-app"));
    type("shopifySecretField", QStringLiteral("shpss_wrong"));
    QTest::mouseClick(find("shopifyOwnAppButton"), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !error().isEmpty(); }, 10'000));
    EXPECT_TRUE(error().startsWith(QLatin1String("The store did not accept these app credentials")))
        << error().toStdString();
    // Under the way that failed.
    auto* column = find<QWidget>("crmLoginColumn");
    EXPECT_GT(find<QWidget>("crmErrorBox")->mapTo(column, QPoint()).y(),
              find<QWidget>("shopifyOwnApp")->mapTo(column, QPoint()).y());

    type("shopifySecretField", QStringLiteral("shpss_corner-shop-secret"));
    QTest::mouseClick(find("shopifyOwnAppButton"), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return productFormShown(); }, 10'000));
    model().updateField(model().products()[0].id, QStringLiteral("title"), "Birch Tray");
    QTest::mouseClick(find("saveButton"), Qt::LeftButton);
    EXPECT_TRUE(inShopify("Birch Tray"));
}

// Both sign-in forms, with a message, in every theme: for looking at.
TEST_F(CrmForms, Screenshots) {
    const ScreenshotFolder pictures;
    open("admin@demo.test", "demo-admin-1", schema, odooInfo());
    ASSERT_TRUE(settled());
    type("crmApiKeyField", QStringLiteral("wrong"));
    QTest::mouseClick(find("crmConnectButton"), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !error().isEmpty(); }, 10'000));
    auto* application = qobject_cast<QApplication*>(QCoreApplication::instance());
    auto& themes = locator.get<ThemeProvider>();
    EXPECT_TRUE(pictures.saveInEveryTheme(window, QStringLiteral("crm-odoo"), &themes));
    auto* shopify = new CrmLoginForm(Json{{"crmType", "shopify"}, {"shopDomain", "corner-shop"}});
    shopify->setError(QStringLiteral("Authentication cancelled"));
    shopify->resize(640, 700);
    shopify->show();
    EXPECT_TRUE(pictures.saveInEveryTheme(*shopify, QStringLiteral("crm-shopify"), &themes));
    delete shopify;

    // The Odoo form in the workspace's narrowest window in every language: every word
    // of the program whole (the refusal itself is the CRM's).
    themes.setTheme(AppThemeType::ocean);
    app_theme::apply(*application, themes.themeData());
    for (int time = 0; time < 2; ++time) {
        window.resize(900, 600);
        ASSERT_TRUE(waitForStillness(window));
    }
    for (const QString& language : AppLocalizations::supportedLanguages()) {
        const QLocale locale(language);
        setLanguage(locale);
        ASSERT_TRUE(waitForStillness(window));
        EXPECT_EQ(cutTexts(window), QStringList()) << language.toStdString();
        EXPECT_EQ(find<QAbstractButton>("crmConnectButton")->text(),
                  AppLocalizations(locale).connectToCrm());
        EXPECT_TRUE(pictures.save(window, QStringLiteral("narrow-%1-crm-odoo.png").arg(language)));
    }
}

// Text typed into a field and not yet written stays with its product when another
// product is removed from the list.
TEST_F(Workspace, RemovingAnotherProductKeepsTypedText) {
    open("admin@demo.test", "demo-admin-1", schema);
    auto& model = static_cast<ProductPage*>(page())->productModel();
    model.addProduct(); // the second, empty product is current
    // Product fields are named after their schema key, so "name" gives "field_name"; the input
    // sits inside.
    auto* name = window.findChild<QWidget*>(QStringLiteral("field_name"))->findChild<QLineEdit*>();
    ASSERT_TRUE(name);
    name->setFocus();
    QTest::keyClicks(name, QStringLiteral("Walnut Table"));
    const auto cards = window.findChildren<QAbstractButton*>(QStringLiteral("productCardRemove"));
    ASSERT_EQ(cards.size(), 2);
    // The cards follow the order of the products, so this removes index 0 while the typed text
    // belongs to index 1. The product moves up to index 0, and text written by the old index would
    // be lost or land in the wrong place.
    QTest::mouseClick(cards.first(), Qt::LeftButton); // the first product goes
    ASSERT_EQ(model.products().size(), 1u);
    EXPECT_EQ(model.currentProduct().values["name"], "Walnut Table");
}

// Tab reaches every control of the workspace once, in reading order (the clipboard,
// the product list, the form, then the form's buttons, the picture strip and the title
// bar), and Shift+Tab goes back the same way.
TEST_F(Workspace, TabReachesEveryControlOnceInReadingOrder) {
    open("admin@demo.test", "demo-admin-1", schema);
    ClipboardViewModel& clipboard = locator.get<ClipboardViewModel>();
    clipboard.addClipboardItem(ClipboardItem::fromText(QStringLiteral("https://shop.test/oak")));
    clipboard.addClipboardItem(ClipboardItem::fromText(QStringLiteral("Oak Chair")));
    clipboard.addClipboardItem(ClipboardItem::fromImage(plainPng(40, 20, Qt::red)));
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    ASSERT_TRUE(QTest::qWaitFor([&] { return find<QWidget>("field_list_price"); }));

    QWidget* start = find<QWidget>("clipboardPauseButton");
    start->setFocus(Qt::TabFocusReason);
    std::vector<QWidget*> seen{start};
    while (seen.size() < 200) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        if (QApplication::focusWidget() == start)
            break;
        seen.push_back(QApplication::focusWidget());
    }
    ASSERT_EQ(QApplication::focusWidget(), start) << "Tab never came round";
    // Each control once, and every one that takes Tab.
    EXPECT_EQ(std::set<QWidget*>(seen.begin(), seen.end()).size(), seen.size());
    for (QWidget* widget : window.findChildren<QWidget*>()) {
        if ((widget->focusPolicy() & Qt::TabFocus) && widget->isVisible() && widget->isEnabled() &&
            !widget->focusProxy() && !qobject_cast<QAbstractScrollArea*>(widget)) {
            EXPECT_NE(std::find(seen.begin(), seen.end(), widget), seen.end())
                << widget->objectName().toStdString() << " is never reached";
        }
    }

    const auto at = [&](QWidget* widget) {
        return std::find(seen.begin(), seen.end(), widget) - seen.begin();
    };
    const auto named = [&](const char* name) { return at(find<QWidget>(name)); };
    const auto line = [&](const char* field) {
        return at(find<QWidget>(field)->findChild<QLineEdit*>());
    };
    const auto entry = [&](const char* prefix, std::size_t index) {
        return at(window.findChild<QWidget*>(
            QLatin1String(prefix) + QString::number(clipboard.clipboardItems()[index].id)));
    };
    const std::vector<std::ptrdiff_t> reading{
        named("clipboardSearch"),  entry("clipboard_text_", 0),  entry("clipboard_text_", 1),
        named("addProductButton"), named("fieldSearch"),         line("field_name"),
        line("field_list_price"),  named("saveButton"),          named("saveAllButton"),
        named("clearAllButton"),   entry("clipboard_image_", 2), named("helpButton")};
    for (std::size_t i = 1; i < reading.size(); ++i)
        EXPECT_LT(reading[i - 1], reading[i]) << i;
    EXPECT_EQ(named("saveAllButton"), named("saveButton") + 1);
    EXPECT_EQ(named("clearAllButton"), named("saveAllButton") + 1);

    // Back from the form's first button to its last control.
    QWidget* clip = find<QWidget>("saveButton");
    clip->setFocus(Qt::TabFocusReason);
    QTest::keyClick(clip, Qt::Key_Backtab);
    EXPECT_EQ(QApplication::focusWidget(), seen[std::size_t(named("saveButton") - 1)]);
}

// The shortcuts do what their buttons do, and nothing while a dialog lies over the
// window; a fetch started from the keyboard is stopped by Escape.
TEST_F(Workspace, ShortcutsPressTheirButtonsWhileNoDialogIsOpen) {
    open("admin@demo.test", "demo-admin-1", schema);
    auto& model = static_cast<ProductPage*>(page())->productModel();
    ClipboardViewModel& clipboard = locator.get<ClipboardViewModel>();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    const auto press = [&](QKeySequence keys) {
        QTest::keySequence(QApplication::focusWidget() ? QApplication::focusWidget() : &window,
                           keys);
    };

    press(QKeySequence::Find);
    EXPECT_EQ(QApplication::focusWidget(), find<QWidget>("fieldSearch"));
    EXPECT_TRUE(find<QWidget>("saveButton")->toolTip().endsWith(QStringLiteral("(Ctrl+S)")));

    // The status line names the destination, and says when the clipboard is paused.
    EXPECT_EQ(find<QLabel>("statusDestination")->text(), QStringLiteral("Saving to Trovique"));
    const bool paused = clipboard.isMonitoringPaused();
    press(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_P));
    EXPECT_NE(clipboard.isMonitoringPaused(), paused);
    EXPECT_EQ(visible("statusPaused"), !paused);
    press(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_P));
    EXPECT_EQ(clipboard.isMonitoringPaused(), paused);

    // A new product only once the current one has its name.
    model.updateField(model.products()[0].id, QStringLiteral("name"), "Oak Chair");
    press(QKeySequence::New);
    EXPECT_EQ(model.products().size(), 2U);

    // The picked address is fetched; while its steps show, the other keys do nothing.
    const QString address = standin().toString() + QStringLiteral("/shop/oak-chair");
    server->setFault(QStringLiteral("/shop/oak-chair"), {.delayMs = 2'000});
    clipboard.addClipboardItem(ClipboardItem::fromText(address));
    clipboard.setSelectedClipboardItemIndex(int(clipboard.clipboardItems().size()) - 1);
    press(QKeySequence(Qt::CTRL | Qt::Key_D));
    ASSERT_TRUE(QTest::qWaitFor([&] { return visible("stepsDialog"); }));
    press(QKeySequence::New);
    press(QKeySequence::Save);
    EXPECT_EQ(model.products().size(), 2U);
    EXPECT_FALSE(visible("loadingDialog"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !visible("stepsDialog"); }));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !clipboard.isExtracting(); }, 20'000));
    server->setFault(QStringLiteral("/shop/oak-chair"), {});

    press(QKeySequence::HelpContents);
    EXPECT_TRUE(QTest::qWaitFor([&] { return visible("helpPage"); }));
    EXPECT_TRUE(find<QWidget>("shortcutsBox")->isVisible());
}

// After a switch to any theme every icon of the workspace's buttons reads against what
// lies beneath it, 3 : 1 at least: the icon's own pixels (where the button drawn with it
// differs from the button drawn without it) against the button drawn without it.
TEST_F(Workspace, EveryIconReadsInEveryThemeAfterASwitch) {
    open("admin@demo.test", "demo-admin-1", schema);
    auto& application = *static_cast<QApplication*>(QCoreApplication::instance());
    const QPalette palette = application.palette();
    const QString sheet = application.styleSheet();
    for (const ThemeInfo& theme : themeInfos()) {
        app_theme::apply(application, ColorScheme::forTheme(theme.type));
        QApplication::processEvents();
        for (QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
            if (!button->isVisible() || button->icon().isNull() || !button->isEnabled())
                continue;
            SCOPED_TRACE(std::string(theme.name) + " " + button->objectName().toStdString());
            const QImage drawn = button->grab().toImage();
            const QIcon icon = button->icon();
            button->setIcon(QIcon());
            const QImage bare = button->grab().toImage();
            button->setIcon(icon);
            double best = 0;
            for (int y = 0; y < drawn.height(); ++y)
                for (int x = 0; x < drawn.width(); ++x)
                    if (drawn.pixel(x, y) != bare.pixel(x, y))
                        best = std::max(best, contrastRatio(drawn.pixel(x, y) | 0xFF000000u,
                                                            bare.pixel(x, y) | 0xFF000000u));
            EXPECT_GE(best, 3.0);
        }
    }
    application.setPalette(palette);
    application.setStyleSheet(sheet);
}

// In German every control of the workspace has a name, and no name or tooltip is an
// English text of the program (the company's field labels and the user's texts are
// what they are).
TEST_F(Workspace, EveryControlIsNamedInTheScreensLanguage) {
    open("admin@demo.test", "demo-admin-1", Json::parse(R"({
             "name": {"string": "Product Name", "type": "char", "required": true, "order": 1},
             "image_1920": {"string": "Image", "type": "binary", "order": 2}})"));
    auto& model = static_cast<ProductPage*>(page())->productModel();
    model.updateField(model.products()[0].id, QStringLiteral("name"), "Oak Dining Chair");
    model.addAttribute(0, QStringLiteral("Colour"), {QStringLiteral("Oak")});
    model.addProduct();
    auto& clipboard = locator.get<ClipboardViewModel>();
    clipboard.addClipboardItem(ClipboardItem::fromText(QStringLiteral("https://shop.example/oak")));
    clipboard.addClipboardItem(ClipboardItem::fromImage(plainPng(16, 16, Qt::darkYellow)));
    const QLocale german(QLocale::German);
    setLanguage(german);
    ASSERT_TRUE(waitForStillness(window));

    const AppLocalizations english(QLocale::English);
    const AppLocalizations translated(german);
    QStringList englishTexts;
    for (const char* key : {"remove_product", "tooltip_clear_field", "delete", "images", "search",
                            "current_product", "untitled_product", "add_product", "attributes",
                            "fetch_product_data", "tooltip_send_feedback", "help_support"})
        if (english.translate(QLatin1String(key)) != translated.translate(QLatin1String(key)))
            englishTexts << english.translate(QLatin1String(key));
    const auto english_ = [&](const QString& text) {
        for (const QString& words : std::as_const(englishTexts))
            if (text == words || text.startsWith(words + QLatin1Char(' ')))
                return true;
        return false;
    };
    int controls = 0;
    for (QWidget* widget : window.findChildren<QWidget*>()) {
        if (!widget->isVisibleTo(&window) ||
            !(qobject_cast<QAbstractButton*>(widget) || qobject_cast<QLineEdit*>(widget) ||
              qobject_cast<QPlainTextEdit*>(widget)))
            continue;
        ++controls;
        const QString name = QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name);
        const std::string where =
            widget->objectName().toStdString() + " (" + widget->metaObject()->className() + " in " +
            widget->parentWidget()->objectName().toStdString() + ") \"" + name.toStdString() + "\"";
        EXPECT_FALSE(name.trimmed().isEmpty()) << where;
        EXPECT_FALSE(english_(name)) << where;
        EXPECT_FALSE(english_(widget->toolTip()))
            << where << " " << widget->toolTip().toStdString();
    }
    EXPECT_GT(controls, 20);
}

// The workspace and each of its dialogs at the narrowest window, in every language:
// no label or button cuts its words, and each is written for looking at.
TEST_F(Workspace, EveryDialogKeepsItsWordsInEveryLanguageAtTheNarrowestWindow) {
    const ScreenshotFolder pictures;
    open("admin@demo.test", "demo-admin-1", schema);
    auto& model = static_cast<ProductPage*>(page())->productModel();
    model.updateField(model.products()[0].id, QStringLiteral("name"), "Oak Dining Chair");
    model.addProduct();
    model.addProduct();
    model.setCurrentProductIndex(1);
    auto& clipboard = locator.get<ClipboardViewModel>();
    for (const char* text : {"https://www.nordhus-moebel.de/produkte/eichenstuhl-oslo",
                             "https://www.nordhus-moebel.de/produkte/esstisch-bergen"})
        clipboard.addClipboardItem(ClipboardItem::fromText(QString::fromUtf8(text)));
    // The first page's product was saved; the watch is paused.
    const QString saved = QStringLiteral("https://www.nordhus-moebel.de/produkte/eichenstuhl-oslo");
    clipboard.notePageFetched(saved, true);
    clipboard.pageSaved(saved, QStringLiteral("service"));
    clipboard.toggleMonitoring();
    auto& themes = locator.get<ThemeProvider>();
    themes.setTheme(AppThemeType::ocean);
    app_theme::apply(*qobject_cast<QApplication*>(QCoreApplication::instance()),
                     themes.themeData());
    // Twice: the form's share of the width follows the window, so the first step down
    // may stop short of the size.
    for (int time = 0; time < 2; ++time) {
        window.resize(900, 600);
        ASSERT_TRUE(waitForStillness(window));
    }
    ASSERT_EQ(window.size(), QSize(900, 600));
    for (const QString& language : AppLocalizations::supportedLanguages()) {
        SCOPED_TRACE(language.toStdString());
        const QLocale locale(language);
        setLanguage(locale);
        const AppLocalizations texts(locale);
        const auto look = [&](const char* name) {
            ASSERT_TRUE(waitForStillness(window));
            EXPECT_EQ(cutTexts(window), QStringList()) << name;
            // The cards' own words stand whole; only a product's name may be shortened.
            for (const auto* card : window.findChildren<ElidedLabel*>("productCardName")) {
                if (!card->fullText().contains(QLatin1String("Oak"))) {
                    EXPECT_EQ(card->text().replace(QLatin1Char('\n'), QLatin1Char(' ')),
                              card->fullText());
                }
            }
            EXPECT_FALSE(find<QPushButton>("addProductButton")->text().isEmpty());
            EXPECT_TRUE(pictures.save(
                window, QStringLiteral("narrow-%1-%2.png").arg(language, QLatin1String(name))));
        };
        look("workspace");

        // The duplicate question of a save-all, with its three answers.
        WidgetScreenContext context(*page());
        auto question = context.askChoice(
            texts.translate(QStringLiteral("duplicate_product_title")),
            texts.translate(QStringLiteral("duplicate_product_same_sku"),
                            {{QStringLiteral("sku"), QStringLiteral("OSLO-OAK-01")},
                             {QStringLiteral("existing"), QStringLiteral("Oslo Chair, oak")},
                             {QStringLiteral("product"), QStringLiteral("Oak Dining Chair")}}),
            {texts.translate(QStringLiteral("skip_all_duplicates")),
             texts.translate(QStringLiteral("save_anyway")),
             texts.translate(QStringLiteral("skip_duplicate"))});
        look("duplicate");
        find<OverlayDialog>("choiceDialog")->done(0);
        ASSERT_TRUE(QTest::qWaitFor([&] { return question.isReady(); }));

        // A save to the service of a product saved from this computer before.
        auto savedBefore = context.askChoice(
            texts.translate(QStringLiteral("duplicate_product_title")),
            texts.translate(QStringLiteral("duplicate_saved_same_sku"),
                            {{QStringLiteral("sku"), QStringLiteral("OSLO-OAK-01")},
                             {QStringLiteral("existing"), QStringLiteral("Oslo Chair, oak")},
                             {QStringLiteral("date"),
                              locale.toString(QDateTime(QDate(2027, 1, 14), QTime(9, 30)),
                                              QLocale::ShortFormat)},
                             {QStringLiteral("product"), QStringLiteral("Oak Dining Chair")}}),
            {texts.translate(QStringLiteral("save_anyway")),
             texts.translate(QStringLiteral("skip_duplicate"))});
        look("saved-before");
        find<OverlayDialog>("choiceDialog")->done(0);
        ASSERT_TRUE(QTest::qWaitFor([&] { return savedBefore.isReady(); }));

        // A page fetched into a product already, fetched again.
        auto again = context.askChoice(texts.translate(QStringLiteral("fetch_again_title")),
                                       texts.translate(QStringLiteral("fetch_again_message"),
                                                       {{QStringLiteral("address"), saved}}),
                                       {texts.translate(QStringLiteral("fetch_again")),
                                        texts.translate(QStringLiteral("cancel"))});
        look("fetch-again");
        find<OverlayDialog>("choiceDialog")->done(0);
        ASSERT_TRUE(QTest::qWaitFor([&] { return again.isReady(); }));

        // A notice that offers to undo.
        Notice::show(page(), texts.translate(QStringLiteral("products_cleared")),
                     Notice::Kind::info, {texts.translate(QStringLiteral("undo")), [] {}});
        look("undo-notice");
        delete window.findChild<Notice*>();

        // The longest summary of a save-all.
        context.showPopup(
            texts.translate(QStringLiteral("partial_success")),
            QStringList{texts.translatePlural(QStringLiteral("products_saved_count"), 2),
                        texts.translatePlural(QStringLiteral("products_failed_count"), 4),
                        texts.translate(
                            QStringLiteral("failed_product_line"),
                            {{QStringLiteral("product"),
                              texts.translate(QStringLiteral("product_number"),
                                              {{QStringLiteral("number"), QStringLiteral("3")}})},
                             {QStringLiteral("reason"), QStringLiteral("HTTP 422")}}),
                        texts.translatePlural(QStringLiteral("more_failures"), 3),
                        texts.translate(QStringLiteral("failed_products_remain")),
                        texts.translatePlural(QStringLiteral("duplicates_skipped_count"), 2)}
                .join(QLatin1Char('\n')),
            ScreenContext::Kind::warning);
        look("save-summary");
        EXPECT_FALSE(find<QScrollArea>("popupScroll")->verticalScrollBar()->isVisible());
        QTest::mouseClick(find("popupOk"), Qt::LeftButton);

        // The result popups whose titles are longest: a failed save of the stand-in's
        // longest product names, and a save-all that saved nothing. Their titles wrap whole.
        const QString kettle = texts.translate(QStringLiteral("save_failed_title"),
                                               {{QStringLiteral("product"), "Brass Kettle 1.5 l"}});
        const QString table = texts.translate(QStringLiteral("save_failed_title"),
                                              {{QStringLiteral("product"), "Walnut Side Table"}});
        const struct {
            const char* name;
            QString title;
            QString message;
        } popups[] = {
            {"save-failed-kettle", kettle, texts.translate(QStringLiteral("error_server"))},
            {"save-failed-table", table, texts.translate(QStringLiteral("error_timeout"))},
            {"no-product-saved", texts.translate(QStringLiteral("no_product_saved")),
             texts.translatePlural(QStringLiteral("duplicates_skipped_count"), 2)},
        };
        for (const auto& popup : popups) {
            ASSERT_TRUE(QTest::qWaitFor([&] { return !find<QWidget>("popupTitle"); }));
            context.showPopup(popup.title, popup.message, ScreenContext::Kind::error);
            look(popup.name);
            EXPECT_EQ(find<ElidedLabel>("popupTitle")
                          ->text()
                          .replace(QLatin1Char('\n'), QLatin1Char(' ')),
                      popup.title)
                << popup.name;
            QTest::mouseClick(find("popupOk"), Qt::LeftButton);
        }

        auto fetchAll = std::make_unique<FetchAllDialog>(&window);
        fetchAll->show(2, 2,
                       QStringLiteral("https://www.nordhus-moebel.de/produkte/esstisch-bergen"));
        look("fetch-all");
        fetchAll.reset();

        QTest::mouseClick(find("feedbackButton"), Qt::LeftButton);
        look("feedback");
        find<FeedbackDialog>("feedbackDialog")->done(0);

        QTest::mouseClick(find("clearAllButton"), Qt::LeftButton);
        look("clear-all");
        QTest::mouseClick(find("confirmCancel"), Qt::LeftButton);

        logout();
        ASSERT_TRUE(QTest::qWaitFor([&] { return !dialogTitle().isEmpty(); }));
        look("sign-out");
        QTest::mouseClick(find("confirmCancel"), Qt::LeftButton);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !find<QLabel>("confirmTitle"); }));
    }
}

// The workspace with a filled product in every theme, in English and in the longest
// language, wide and at the narrowest window: for looking at, and painted without faults.
TEST_F(Workspace, ScreenshotsInEveryTheme) {
    const ScreenshotFolder pictures;
    open("admin@demo.test", "demo-admin-1", schema);
    auto& themes = locator.get<ThemeProvider>();
    // The first visit: what to do in the clipboard's column and the picture strip, in
    // German in the narrowest window, every word whole.
    setLanguage(QLocale(QLocale::German));
    window.resize(900, 600);
    ASSERT_TRUE(waitForStillness(window));
    EXPECT_EQ(cutTexts(window), QStringList());
    EXPECT_TRUE(
        pictures.saveInEveryTheme(window, QStringLiteral("workspace-first-de-900x600"), &themes));
    auto& model = static_cast<ProductPage*>(page())->productModel();
    model.updateField(model.products()[0].id, QStringLiteral("name"), "Oak Dining Chair");
    model.updateField(model.products()[0].id, QStringLiteral("list_price"), "189");
    model.addAttribute(0, QStringLiteral("Colour"),
                       {QStringLiteral("Oak"), QStringLiteral("Walnut")});
    model.addProduct();
    model.setCurrentProductIndex(0);
    auto& clipboard = locator.get<ClipboardViewModel>();
    for (const char* text :
         {"https://www.nordhus-moebel.de/produkte/eichenstuhl-oslo",
          "https://www.nordhus-moebel.de/produkte/esstisch-bergen", "Oak Dining Chair", "189,00 €",
          "Solid oak frame, hand-woven paper cord seat."})
        clipboard.addClipboardItem(ClipboardItem::fromText(QString::fromUtf8(text)));
    clipboard.addClipboardItem(
        ClipboardItem::fromImage(plainPng(320, 240, QColor(0xC8, 0xA2, 0x76))));
    clipboard.setSelectedClipboardItemIndex(1);

    for (const char* language : {"en", "de"}) {
        setLanguage(QLocale(QString::fromLatin1(language)));
        for (const QSize size : {QSize(1280, 800), QSize(900, 600)}) {
            window.resize(size);
            EXPECT_TRUE(pictures.saveInEveryTheme(window,
                                                  QStringLiteral("workspace-%1-%2x%3")
                                                      .arg(QLatin1String(language))
                                                      .arg(size.width())
                                                      .arg(size.height()),
                                                  &themes));
        }
    }
    // The feedback dialog over the workspace, with a rating and a comment.
    window.resize(1280, 800);
    QTest::mouseClick(find("feedbackButton"), Qt::LeftButton);
    QTest::mouseClick(find("feedbackStar4"), Qt::LeftButton);
    QTest::keyClicks(find<QPlainTextEdit>("feedbackComment"),
                     QStringLiteral("The fetch fills nearly everything."));
    EXPECT_TRUE(pictures.saveInEveryTheme(window, QStringLiteral("feedback"), &themes));
    find<FeedbackDialog>("feedbackDialog")->done(0);

    // The fetch of both copied pages, at its second page.
    auto fetchAll = std::make_unique<FetchAllDialog>(&window);
    fetchAll->show(2, 2, QStringLiteral("https://www.nordhus-moebel.de/produkte/esstisch-bergen"));
    EXPECT_TRUE(pictures.saveInEveryTheme(window, QStringLiteral("fetch-all"), &themes));
    fetchAll.reset();

    // The help page with a section and a question open.
    QTest::mouseClick(find("helpButton"), Qt::LeftButton);
    auto* section = window.findChildren<FaqSection*>().value(1);
    QTest::mouseClick(section->findChild<QAbstractButton*>("faqSectionHeader"), Qt::LeftButton);
    QTest::mouseClick(section->findChild<QAbstractButton*>("faqQuestion"), Qt::LeftButton);
    EXPECT_TRUE(pictures.saveInEveryTheme(window, QStringLiteral("help"), &themes));
}

} // namespace
