#pragma once

#include <QCoro/QCoroTask>
#include <QLocale>
#include <QObject>

class PreferenceStore;

// The language the user chose, kept in the preferences as "app_locale" (the bare
// language code). French until a saved choice is read.
class LocaleProvider : public QObject {
    Q_OBJECT

public:
    explicit LocaleProvider(PreferenceStore& preferences, QObject* parent = nullptr);

    const QLocale& locale() const { return locale_; }
    // The language the screens show: the chosen one, English for one without texts.
    QLocale shownLocale() const;
    // Changes the language at once, then stores it; the same locale again does nothing.
    void setLocale(const QLocale& locale);

Q_SIGNALS:
    void changed();

private:
    QCoro::Task<> loadSavedLocale();

    PreferenceStore& preferences_;
    QLocale locale_{QLocale::French};
};
