// What scripts/check-ui-texts must tell apart: it must refuse each line that ends with
// the comment "refused", and nothing else. Compiled, never run.

#include "core/l10n/app_localizations.h"
#include "core/ports/screen_context.h"
#include "ui/kit/confirm_dialog.h"
#include "ui/kit/notice.h"
#include "ui/kit/plain_text.h"

#include <QCoreApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>

namespace probe {

void texts(QWidget* parent, ScreenContext& context, bool busy) {
    const AppLocalizations texts = AppLocalizations::of(parent);
    // Words of the sources on the screen, however they are written.
    auto* hello = new QLabel(QStringLiteral("Hello"), parent);                  // refused
    auto* raw = plainLabel(QStringLiteral(R"(Hello "there")"), parent);         // refused
    hello->setText(QString::fromUtf8("Zurück"));                                // refused
    hello->setToolTip(plainToolTip(QLatin1String("Close")));                    // refused
    hello->setAccessibleName(QStringLiteral("Delete %1").arg(texts.appName())); // refused
    hello->setWindowTitle(QObject::tr("Settings"));                             // refused
    hello->setText(QCoreApplication::translate("Probe", "Hello"));              // refused
    hello->setText(
        texts.translate(QStringLiteral("version")).arg(QStringLiteral("none"))); // refused
    const QString sending = texts.translate(QStringLiteral("sending"));
    hello->setText(busy ? QStringLiteral("Wait") : sending);               // refused
    auto* save = new QPushButton(QIcon(), QStringLiteral("Save"), parent); // refused
    Notice::show(parent, QStringLiteral("Saved"), Notice::Kind::success);  // refused
    Notice::show(parent, texts.ok(), Notice::Kind::success,
                 {QStringLiteral("Undo"), [] {}}); // refused
    askConfirmation(parent, {.iconName = QStringLiteral("delete"),
                             .colour = Qt::red,
                             .title = QStringLiteral("Clear everything?"), // refused
                             .message = texts.translate(QStringLiteral("confirm_clear_all")),
                             .cancelText = texts.translate(QStringLiteral("cancel")),
                             .confirmText = texts.translate(QStringLiteral("clear_all"))});
    context.showPopup(texts.translate(QStringLiteral("success")), // the title is a key's text
                      QStringLiteral("Product saved"), ScreenContext::Kind::success); // refused
    auto answer = context.askChoice(texts.translate(QStringLiteral("confirm_action")),
                                    texts.translate(QStringLiteral("confirm_clear_all")),
                                    {texts.ok(), QStringLiteral("Never")}); // refused
    QMessageBox box(QMessageBox::Information, QStringLiteral("About"),      // refused
                    texts.translate(QStringLiteral("about")));

    // The key table's texts, and what is not language.
    raw->setText(texts.translate(QStringLiteral("sign_in")));
    raw->setText(texts.translatePlural(QStringLiteral("feedback_stars"), 3));
    raw->setText(texts.signIn());
    raw->setText(QStringLiteral("•"));
    raw->setText(QStringLiteral("%1 · %2").arg(texts.signIn(), texts.ok()));
    raw->setText(QStringLiteral("<h3>%1</h3><p>%2</p>").arg(texts.appName(), texts.ok()));
    raw->setText(QStringLiteral("https://trovique.com/download"));
    raw->setText(QStringLiteral("support@trovique.com"));
    raw->setText(QLatin1Char('#') + QString::number(1042));
    raw->setObjectName(QStringLiteral("notAText"));
    raw->setProperty("variant", QStringLiteral("segment"));
    // setText(QStringLiteral("Hello")) in a comment is not read.
    save->setText(texts.translate(QStringLiteral("duplicate_product_same_name"),
                                  {{QStringLiteral("existing"), QStringLiteral("name")}}));
    Notice::show(parent, texts.ok(), Notice::Kind::info,
                 {texts.translate(QStringLiteral("undo")), [] {}});
}

} // namespace probe
