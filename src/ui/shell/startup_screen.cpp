#include "startup_screen.h"

#include "ui/widgets/spinner.h"

#include <QLabel>
#include <QPixmap>
#include <QVBoxLayout>

namespace {
const QColor brandOrange(0xFF, 0x6B, 0x35);
}

StartupScreen::StartupScreen(QWidget* parent)
    : QWidget(parent) {
    auto* logo = new QLabel;
    logo->setObjectName(QStringLiteral("logo"));
    QPixmap picture(QStringLiteral(":/assets/images/logo.png"));
    picture.setDevicePixelRatio(picture.width() / 100.0);
    logo->setPixmap(picture);
    logo->setFixedSize(100, 100);

    auto* text = new QLabel(QStringLiteral("Loading Trovique..."));
    text->setObjectName(QStringLiteral("loadingText"));
    QFont bold = text->font();
    bold.setBold(true);
    bold.setPointSizeF(bold.pointSizeF() * 1.25);
    text->setFont(bold);
    QPalette palette = text->palette();
    palette.setColor(QPalette::WindowText, brandOrange);
    text->setPalette(palette);

    auto* layout = new QVBoxLayout(this);
    layout->addStretch();
    layout->addWidget(logo, 0, Qt::AlignHCenter);
    layout->addSpacing(24);
    layout->addWidget(new Spinner(brandOrange), 0, Qt::AlignHCenter);
    layout->addSpacing(16);
    layout->addWidget(text, 0, Qt::AlignHCenter);
    layout->addStretch();
}
