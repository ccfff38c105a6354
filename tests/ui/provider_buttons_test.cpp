/*
 * Checks the provider buttons under the sign-in form: the spinner shown while providers load, the
 * texts in both modes, and when a click is reported. Each test builds its own Panel, hands
 * providers over through showProviders, then reads the child widgets or a signal spy. The state
 * under test lives in the ProviderButtons widget, so the order of the setLoading, showProviders
 * and setRegisterMode calls is part of what is checked.
 */
#include "ui/auth/provider_buttons.h"
#include "ui/widgets/spinner.h"

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {

const OAuthProvider google{QStringLiteral("google"), QStringLiteral("Google")};
const OAuthProvider microsoft{QStringLiteral("microsoft"), QStringLiteral("Microsoft")};

// Qt's focus chain is a ring, so the walk ends at `from` itself when no other widget takes Tab.
// Hidden or disabled widgets are not skipped.
QWidget* nextTabStop(QWidget* from) {
    QWidget* next = from->nextInFocusChain();
    while (next != from && !(next->focusPolicy() & Qt::TabFocus))
        next = next->nextInFocusChain();
    return next;
}

// The panel under a button the keyboard reaches it from, another control after it.
struct Panel {
    Panel() {
        // The layout hands the three widgets to the window, which deletes them, so the raw
        // pointers need no clean-up.
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(before);
        layout->addWidget(buttons);
        layout->addWidget(new QPushButton(QStringLiteral("Help")));
    }
    // Lists labels before buttons wherever they sit, which is why the expected lists begin with
    // the headline.
    QStringList texts(bool registering) const {
        buttons->setRegisterMode(registering);
        QStringList shown;
        for (const QLabel* label : buttons->findChildren<QLabel*>())
            shown << label->text();
        for (const QPushButton* button : buttons->findChildren<QPushButton*>())
            shown << button->text();
        return shown;
    }

    QWidget window;
    QPushButton* before = new QPushButton(QStringLiteral("Sign In"));
    // Built from *before, so `before` has to stay declared above it.
    ProviderButtons* buttons = new ProviderButtons(*before);
};

struct ProvidersCase {
    QList<OAuthProvider> providers;
    QStringList signingIn;
    QStringList registering;
};

TEST(ProviderButtons, ShowAButtonPerProviderOrTwoLinesWhenThereIsNone) {
    const ProvidersCase cases[] = {
        {{},
         {"Or sign in with", "No OAuth providers configured",
          "Please use email/password authentication"},
         {"Or register with", "No OAuth providers configured",
          "Please use email/password authentication"}},
        {{google, microsoft},
         {"Or sign in with", "Sign in with Google", "Sign in with Microsoft"},
         {"Or register with", "Register with Google", "Register with Microsoft"}},
    };
    for (const ProvidersCase& c : cases) {
        Panel panel;
        EXPECT_TRUE(panel.buttons->findChild<Spinner*>()); // while they load
        panel.buttons->showProviders(c.providers);
        EXPECT_FALSE(panel.buttons->findChild<Spinner*>());
        EXPECT_EQ(panel.texts(false), c.signingIn);
        // The providers are already shown here, so the mode switch must reword existing buttons.
        EXPECT_EQ(panel.texts(true), c.registering);
    }
}

TEST(ProviderButtons, ChosenProviderIsReportedButNotWhileASignInIsUnderWay) {
    Panel panel;
    QSignalSpy chosen(panel.buttons, &ProviderButtons::providerChosen);
    // Providers that arrive during a sign-in come disabled.
    panel.buttons->setLoading(true);
    panel.buttons->showProviders({google, microsoft});
    panel.window.show();
    auto* second = panel.buttons->findChild<QPushButton*>(QStringLiteral("provider_microsoft"));
    ASSERT_TRUE(second);
    QTest::mouseClick(second, Qt::LeftButton);
    EXPECT_EQ(chosen.size(), 0);

    // The same button is clicked again: ending the sign-in must enable buttons that were created
    // disabled.
    panel.buttons->setLoading(false);
    QTest::mouseClick(second, Qt::LeftButton);
    ASSERT_EQ(chosen.size(), 1);
    EXPECT_EQ(chosen.at(0).at(0).value<OAuthProvider>(), microsoft);

    // The keyboard goes from the button above to the providers in their order.
    QWidget* first = nextTabStop(panel.before);
    EXPECT_EQ(first->objectName(), "provider_google");
    EXPECT_EQ(nextTabStop(first), second);
}

} // namespace
