/*
 * Turns a colour scheme into the two things Qt widgets draw from, a palette and a style sheet, and
 * sets both on the application. The sheet is a template from the resources whose ${name} marks are
 * looked up in the table that tokens() builds. The scheme in use sits in one static object, which
 * apply() overwrites and currentScheme() hands out. A new mark in the template needs an entry in
 * that table.
 */
#include "app_theme.h"

#include <QApplication>
#include <QFile>
#include <QHash>
#include <QPalette>
#include <QRegularExpression>

namespace app_theme {

namespace {

ColorScheme& applied() {
    // Created on the first call, so currentScheme() has a valid answer even before apply() has
    // run.
    static ColorScheme scheme = ColorScheme::forTheme(AppThemeType::mocha);
    return scheme;
}

QString css(const QColor& color) {
    // name() writes no alpha, so only opaque colours may use it. Others are written with alpha
    // from 0 to 255: an alpha of 20 is about 8 percent.
    return color.alpha() == 255 ? color.name()
                                : QStringLiteral("rgba(%1, %2, %3, %4)")
                                      .arg(color.red())
                                      .arg(color.green())
                                      .arg(color.blue())
                                      .arg(color.alpha());
}

QColor withAlpha(Argb argb, int alpha) {
    QColor result = color(argb);
    result.setAlpha(alpha);
    return result;
}

// The colour `amount` (0..1) of the way from `base` to `over`, both opaque.
QColor blend(Argb base, Argb over, double amount) {
    const QColor from = color(base);
    const QColor to = color(over);
    // Each channel moves on its own: from 0 towards 255 with amount 0.08 gives about 20. Alpha is
    // not read, so the result is opaque.
    return QColor::fromRgbF(float(from.redF() + (to.redF() - from.redF()) * amount),
                            float(from.greenF() + (to.greenF() - from.greenF()) * amount),
                            float(from.blueF() + (to.blueF() - from.blueF()) * amount));
}

// The keys must match the names in the template letter for letter. Most carry a scheme role
// directly; the wash and disabled entries are translucent, so what lies beneath them shows
// through, while primaryHover is a solid mix.
QHash<QString, QColor> tokens(const ColorScheme& s) {
    return {
        {QStringLiteral("primary"), color(s.primary)},
        {QStringLiteral("onPrimary"), color(s.onPrimary)},
        {QStringLiteral("primaryContainer"), color(s.primaryContainer)},
        {QStringLiteral("secondary"), color(s.secondary)},
        {QStringLiteral("secondaryContainer"), color(s.secondaryContainer)},
        {QStringLiteral("onSecondaryContainer"), color(s.onSecondaryContainer)},
        {QStringLiteral("error"), color(s.error)},
        {QStringLiteral("warningContainer"), color(s.warningContainer)},
        {QStringLiteral("onWarningContainer"), color(s.onWarningContainer)},
        {QStringLiteral("surface"), color(s.surface)},
        {QStringLiteral("onSurface"), color(s.onSurface)},
        {QStringLiteral("onSurfaceVariant"), color(s.onSurfaceVariant)},
        {QStringLiteral("surfaceContainerLow"), color(s.surfaceContainerLow)},
        {QStringLiteral("background"), color(s.background)},
        {QStringLiteral("outline"), color(s.outline)},
        {QStringLiteral("outlineVariant"), color(s.outlineVariant)},
        {QStringLiteral("inverseSurface"), color(s.inverseSurface)},
        {QStringLiteral("onInverseSurface"), color(s.onInverseSurface)},
        // Derived states, as layers of the accent over its background.
        {QStringLiteral("primaryHover"), blend(s.primary, s.onPrimary, 0.08)},
        {QStringLiteral("primaryWash"), withAlpha(s.primary, 20)},
        {QStringLiteral("primaryContainerWash"), withAlpha(s.primary, 36)},
        {QStringLiteral("fieldFill"), color(s.surfaceContainer)},
        {QStringLiteral("disabledContainer"), withAlpha(s.onSurface, 31)},
        {QStringLiteral("disabledText"), withAlpha(s.onSurface, 97)},
    };
}

QPalette palette(const ColorScheme& s) {
    QPalette p;
    // Without a colour group, setColor() writes the active, inactive and disabled groups together.
    // The loop for disabled text must therefore stay after these lines, or they would overwrite
    // it.
    p.setColor(QPalette::Window, color(s.background));
    p.setColor(QPalette::WindowText, color(s.onSurface));
    p.setColor(QPalette::Base, color(s.surface));
    p.setColor(QPalette::AlternateBase, color(s.surfaceContainerLow));
    p.setColor(QPalette::Text, color(s.onSurface));
    p.setColor(QPalette::Button, color(s.surfaceContainer));
    p.setColor(QPalette::ButtonText, color(s.onSurface));
    // Holds the error colour, so code that has only a palette can get it; the high ticket priority
    // reads it from here.
    p.setColor(QPalette::BrightText, color(s.error));
    p.setColor(QPalette::Highlight, color(s.primary));
    p.setColor(QPalette::HighlightedText, color(s.onPrimary));
    p.setColor(QPalette::ToolTipBase, color(s.inverseSurface));
    p.setColor(QPalette::ToolTipText, color(s.onInverseSurface));
    p.setColor(QPalette::PlaceholderText, color(s.onSurfaceVariant));
    p.setColor(QPalette::Link, color(s.primary));
    p.setColor(QPalette::Light, color(s.surfaceContainerLowest));
    p.setColor(QPalette::Midlight, color(s.surfaceContainerHigh));
    p.setColor(QPalette::Mid, color(s.outlineVariant));
    p.setColor(QPalette::Dark, color(s.outline));
    // The scheme's third accent, which Qt has no role for: marks that must differ
    // from the primary and secondary colours read it here.
    p.setColor(QPalette::LinkVisited, color(s.tertiary != 0 ? s.tertiary : s.secondary));
    p.setColor(QPalette::Shadow, withAlpha(s.shadow, 60));
    // Uses the same alpha as the disabledText token, so disabled text looks alike whether the
    // palette or the style sheet colours it.
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        p.setColor(QPalette::Disabled, role, withAlpha(s.onSurface, 97));
    return p;
}

} // namespace

QString styleSheet(const ColorScheme& scheme) {
    // Read once and kept for the life of the program. If the resource cannot be opened, the base
    // is empty, and so is each sheet made from it.
    static const QString base = [] {
        QFile file(QStringLiteral(":/themes/base.qss"));
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }();
    static const QRegularExpression token(QStringLiteral("\\$\\{(\\w+)\\}"));
    const QHash<QString, QColor> values = tokens(scheme);
    QString sheet;
    // Marks the end of the last replaced part. For "color: ${primary};" the loop adds "color: "
    // and then the colour, and the line after it adds the remaining ";".
    qsizetype last = 0;
    for (const auto& match : token.globalMatch(base)) {
        sheet += QStringView(base).mid(last, match.capturedStart() - last);
        const auto value = values.constFind(match.captured(1));
        // An unknown name is copied unchanged, mark and all, so it stays visible in the finished
        // sheet.
        sheet += value == values.cend() ? match.captured() : css(*value);
        last = match.capturedEnd();
    }
    sheet += QStringView(base).mid(last);
    return sheet;
}

void apply(QApplication& application, const ColorScheme& scheme) {
    // Stored first, so that widgets asking for currentScheme() while the palette and style sheet
    // changes reach them get the new scheme.
    applied() = scheme;
    application.setPalette(palette(scheme));
    application.setStyleSheet(styleSheet(scheme));
}

const ColorScheme& currentScheme() {
    // The reference is to the shared object, so its contents change with the next apply(); copy it
    // to keep a scheme.
    return applied();
}

} // namespace app_theme
