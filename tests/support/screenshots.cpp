/*
 * Grabs widgets into picture files and reports a useless picture as a failed assertion instead of
 * saving it. The folder is settled once at construction; saving in every theme then applies each
 * theme, waits for the widget to become still and goes through the single save.
 */
#include "screenshots.h"

#include "every_theme.h"
#include "settling.h"

#include <QImage>
#include <QPixmap>
#include <QWidget>

#include <algorithm>

namespace {

bool oneColour(const QImage& picture) {
    // With 32 bits per pixel, a scan line can be read directly as an array of QRgb.
    const QImage image = picture.convertToFormat(QImage::Format_ARGB32);
    // Needs at least one pixel, which is why `save` turns away a null picture before asking.
    const QRgb first = image.pixel(0, 0);
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        if (std::any_of(line, line + image.width(), [first](QRgb pixel) { return pixel != first; }))
            return false;
    }
    return true;
}

} // namespace

ScreenshotFolder::ScreenshotFolder() {
    const QString named = qEnvironmentVariable("TROVIQUE_SCREENSHOTS");
    if (named.isEmpty()) {
        // Without a folder named in the environment, the pictures go to a temporary one that is
        // deleted together with its QTemporaryDir.
        temporary_.emplace();
        if (!temporary_->isValid())
            ADD_FAILURE() << "no temporary folder: " << temporary_->errorString().toStdString();
        folder_.setPath(temporary_->path());
    } else {
        if (!QDir().mkpath(named))
            ADD_FAILURE() << "cannot make " << named.toStdString();
        folder_.setPath(named);
    }
}

::testing::AssertionResult ScreenshotFolder::save(QWidget& widget, const QString& file) const {
    const QImage picture = widget.grab().toImage();
    if (picture.isNull())
        return ::testing::AssertionFailure() << file.toStdString() << ": nothing grabbed";
    if (oneColour(picture))
        return ::testing::AssertionFailure() << file.toStdString() << ": one plain colour";
    const QString path = folder_.filePath(file);
    if (!picture.save(path))
        return ::testing::AssertionFailure() << "cannot write " << path.toStdString();
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult ScreenshotFolder::saveInEveryTheme(QWidget& widget, const QString& name,
                                                              ThemeProvider* themes) const {
    ::testing::AssertionResult result = ::testing::AssertionSuccess();
    forEveryTheme(
        [&](const QString& theme) {
            // For the name "login" and a theme called "dark" the file is "login-dark.png", so the
            // themes do not overwrite each other's pictures.
            const QString file = name + QLatin1Char('-') + theme + QStringLiteral(".png");
            ::testing::AssertionResult saved = waitForStillness(widget)
                                                   ? save(widget, file)
                                                   : ::testing::AssertionFailure()
                                                         << file.toStdString() << ": never still";
            // Keeps the first failure only, while the remaining themes are still tried and their
            // pictures saved.
            if (result && !saved)
                result = saved;
        },
        themes);
    return result;
}
