#pragma once

#include "field_editor.h"

#include <utility>
#include <vector>

class QFrame;
class QLineEdit;
class QListWidget;
class QComboBox;

// The list of a link field's "options" (records of another model): a drop-down that
// shows the chosen option's name and opens a list with a search box, which keeps
// the options whose name holds the typed text, ignoring case. Choosing an option
// writes its id as text.
class LinkFieldEditor : public FieldEditor {
    Q_OBJECT

public:
    LinkFieldEditor(const QString& key, const QString& label, const Json& options, bool readOnly,
                    QWidget* parent = nullptr);

    void setValue(const Json& value) override;
    Json currentValue() const override { return id_.isEmpty() ? Json() : Json(id_.toStdString()); }
    QString validate() override;
    void retranslate() override;
    // The id text of the option shown, empty when none.
    const QString& currentId() const { return id_; }
    QComboBox& button() { return *button_; }
    QLineEdit& search() { return *search_; }
    QListWidget& list() { return *list_; }
    void openList();

protected:
    void clear() override;

private:
    void filter(const QString& text);
    void choose(const QString& id);
    void showId(const QString& id);

    QComboBox* button_;
    QFrame* popup_;
    QLineEdit* search_;
    QListWidget* list_;
    std::vector<std::pair<QString, QString>> names_; // id and name of each option
    QString id_;
};
