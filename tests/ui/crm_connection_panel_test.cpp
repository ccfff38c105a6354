// The Odoo sign-in of the workspace's CRM panel over its services, played here: the
// question before a key crosses the local network unencrypted.

#include "core/async/spawn.h"
#include "support/qt_printers.h"
#include "ui/kit/form_field.h"
#include "ui/workspace/crm_connection_panel.h"

#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// The company's Odoo answers at once; the leave for plain http is kept here.
struct PlayedOdoo {
    // Set by allowPlainHttp and read by isPlainHttpAllowed, so a yes outlives the panel that
    // asked: a second panel over the same services finds it.
    bool allowed = false;
    int allowances = 0;
    int signIns = 0;

    // The lambdas that keep state capture this, so the object must stay in place and outlive the
    // panel that holds the services.
    CrmConnectionServices services() {
        CrmConnectionServices played;
        played.checkStoredCredentials = [](std::optional<Json>) -> QCoro::Task<bool> {
            co_return false;
        };
        played.odoo.detectServer = [](Json) -> QCoro::Task<OdooServerVersion> {
            co_return OdooServerVersion{19, QStringLiteral("19.0")};
        };
        // Returning without an exception counts as a successful sign-in; the key itself is dropped
        // and just the call is counted.
        played.odoo.signIn = [this](Json, QString, QString, OdooServerVersion) -> QCoro::Task<> {
            ++signIns;
            co_return;
        };
        played.odoo.forgetOldPassword = []() -> QCoro::Task<bool> { co_return false; };
        played.odoo.hasStoredKey = []() -> QCoro::Task<bool> { co_return false; };
        played.odoo.forgetKey = []() -> QCoro::Task<> { co_return; };
        played.odoo.isPlainHttpAllowed = [this](Json) -> QCoro::Task<bool> { co_return allowed; };
        played.odoo.allowPlainHttp = [this](Json) -> QCoro::Task<> {
            allowed = true;
            ++allowances;
            co_return;
        };
        return played;
    }
};

class PlainHttpQuestion : public testing::Test {
protected:
    // The window takes ownership of the panel and drops the former one, so a pointer from an
    // earlier call must not be used after a new one. The wait ends once the connect button is
    // enabled, since the credential check is started here without being awaited.
    CrmConnectionPanel* openPanel() {
        auto* panel = new CrmConnectionPanel(
            odoo.services(),
            Json{{"crmType", "odoo"}, {"url", "http://192.168.1.5:8069"}, {"dbName", "demo"}},
            nullptr);
        window.setCentralWidget(panel);
        window.resize(900, 700);
        window.show();
        spawn(panel->checkStoredCredentials());
        EXPECT_TRUE(
            QTest::qWaitFor([&] { return find<QPushButton>("crmConnectButton")->isEnabled(); }));
        return panel;
    }
    // Searches the whole widget tree and gives null when nothing bears the name; the test uses
    // that to tell that no address error is shown.
    template <class Widget> Widget* find(const char* name) const {
        return window.findChild<Widget*>(QLatin1String(name));
    }
    void connectWithKey() {
        auto* line = find<FormField>("crmApiKeyField")->findChild<QLineEdit*>();
        line->setText(QStringLiteral("key-1"));
        QTest::mouseClick(find<QPushButton>("crmConnectButton"), Qt::LeftButton);
    }
    // Empty means that no confirmation is open, which lets the test wait for the question and also
    // check that it stayed away.
    QString question() const {
        auto* title = find<QLabel>("confirmMessage");
        return title ? title->text() : QString();
    }

    // Declared before the window so that it is destroyed after it: the panel inside the window
    // holds lambdas that point here.
    PlayedOdoo odoo;
    QMainWindow window;
};

TEST_F(PlainHttpQuestion, AskedOnceForTheAddressAndNothingSentWithoutYes) {
    CrmConnectionPanel* panel = openPanel();
    EXPECT_FALSE(find<QLabel>("crmAddressError")); // the local network is not refused outright
    connectWithKey();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !question().isEmpty(); }));
    EXPECT_EQ(question(), QStringLiteral("This Odoo address is not encrypted: your API key crosses "
                                         "your network in the clear. Connect anyway?"));
    QTest::mouseClick(find<QPushButton>("confirmCancel"), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return find<QLabel>("crmErrorText")->isVisible(); }));
    EXPECT_EQ(
        find<QLabel>("crmErrorText")->text(),
        QStringLiteral("Nothing was sent: the connection to this Odoo address is not encrypted."));
    EXPECT_EQ(odoo.signIns, 0);

    // The spy exists before the click, so the signal cannot come unseen.
    QSignalSpy connected(panel, &CrmConnectionPanel::connected);
    connectWithKey();
    ASSERT_TRUE(QTest::qWaitFor([&] { return find<QPushButton>("confirmAccept") != nullptr; }));
    QTest::mouseClick(find<QPushButton>("confirmAccept"), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return connected.count() == 1; }));
    EXPECT_EQ(odoo.allowances, 1);
    EXPECT_EQ(odoo.signIns, 1);

    // The next sign-in to the same address is not asked about again.
    openPanel();
    connectWithKey();
    // Waiting for the second sign-in gives the empty question its meaning: the connection went
    // through without one, rather than the question not having appeared yet.
    ASSERT_TRUE(QTest::qWaitFor([&] { return odoo.signIns == 2; }));
    EXPECT_EQ(question(), QString());
    EXPECT_EQ(odoo.allowances, 1);
}

} // namespace
