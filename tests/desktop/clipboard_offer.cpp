// Puts a text and a PNG picture on the clipboard in one copy, as browsers and office
// programs do, and serves them until another program takes the clipboard.
//   clipboard_offer TEXT PICTURE.png      prints "offered" once the copy is in place

#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QMimeData>

#include <cstdio>

int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "xcb");
    QGuiApplication application(argc, argv);
    QFile picture(QString::fromLocal8Bit(argc > 2 ? argv[2] : ""));
    if (argc != 3 || !picture.open(QIODevice::ReadOnly)) {
        std::fputs("usage: clipboard_offer TEXT PICTURE.png\n", stderr);
        return 2;
    }
    auto* data = new QMimeData;
    data->setText(QString::fromLocal8Bit(argv[1]));
    data->setData(QStringLiteral("image/png"), picture.readAll());
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->setMimeData(data, QClipboard::Clipboard);
    QObject::connect(clipboard, &QClipboard::dataChanged, &application, [clipboard] {
        if (!clipboard->ownsClipboard())
            QCoreApplication::quit();
    });
    std::puts("offered");
    std::fflush(stdout);
    return application.exec();
}
