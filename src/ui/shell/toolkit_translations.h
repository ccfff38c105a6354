#pragma once

#include <QLocale>
#include <QTranslator>

#include <memory>

// Qt's own texts in the user's language: the standard buttons of dialogs and the menu
// of every text field (Undo, Cut, Paste…), from Qt's translation of qtbase for the
// language, installed in place of the one before.
class ToolkitTranslations {
public:
    ToolkitTranslations() = default;
    ToolkitTranslations(const ToolkitTranslations&) = delete;
    ToolkitTranslations& operator=(const ToolkitTranslations&) = delete;
    ~ToolkitTranslations();

    // English takes none; true when Qt's translation for the language was installed.
    bool use(const QLocale& language);

private:
    void remove();

    std::unique_ptr<QTranslator> installed_;
};
