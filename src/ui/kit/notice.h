#pragma once

#include <QColor>
#include <QFrame>
#include <QString>

class QLabel;

// The floating notice at the bottom of a window: a rounded bar above the content
// that goes away by itself. A new notice replaces the one shown.
class Notice : public QFrame {
    Q_OBJECT

public:
    static constexpr int displayMilliseconds = 4000;
    static inline const QColor success{0x05, 0x96, 0x69};
    static inline const QColor warning{0xF5, 0x9E, 0x0B};

    // Over the window of `context`; an invalid background takes the theme's inverse surface;
    // `iconName` names an icon of the application's set, or nothing.
    static Notice* show(QWidget* context, const QString& message, QColor background = {},
                        const QString& iconName = {});

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Notice(QWidget& window, const QString& message, const QColor& background,
           const QString& iconName);
    void place();
};
