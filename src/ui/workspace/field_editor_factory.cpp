/*
 * Chooses the editor class for a schema field through a table from field kind to a plain function.
 * The functions share one signature so that they fit the table, and leave unnamed what their
 * editor has no use for. The text and picture makers also give their editor a callback that takes
 * the clipboard's selected entry of the matching type.
 */
#include "field_editor_factory.h"

#include "choice_field_editor.h"
#include "core/clipboard/clipboard_view_model.h"
#include "core/products/field_spec.h"
#include "flag_field_editor.h"
#include "link_field_editor.h"
#include "picture_field_editor.h"
#include "text_field_editor.h"

#include <map>

namespace {

using Maker = FieldEditor* (*)(const FieldSpec&, bool readOnly, ClipboardViewModel&, QWidget*);

FieldEditor* textEditor(const FieldSpec& field, bool readOnly, ClipboardViewModel& clipboard,
                        QWidget* parent) {
    auto* editor = new TextFieldEditor(field.key, field.label, field.type, readOnly, parent);
    // The callback holds a reference, so the clipboard view model has to outlive the editor. The
    // same goes for the picture editor.
    editor->setClipboardTake(
        [&clipboard] { return clipboard.takeSelected(ClipboardItemType::text); });
    return editor;
}

FieldEditor* choiceEditor(const FieldSpec& field, bool readOnly, ClipboardViewModel&,
                          QWidget* parent) {
    return new ChoiceFieldEditor(field.key, field.label, field.choices, readOnly, parent);
}

FieldEditor* linkEditor(const FieldSpec& field, bool readOnly, ClipboardViewModel&,
                        QWidget* parent) {
    return new LinkFieldEditor(field.key, field.label, field.choices, readOnly, parent);
}

FieldEditor* pictureEditor(const FieldSpec& field, bool, ClipboardViewModel& clipboard,
                           QWidget* parent) {
    auto* editor = new PictureFieldEditor(field.key, field.label, parent);
    editor->setPictureTake(
        [&clipboard] { return clipboard.takeSelected(ClipboardItemType::image); });
    return editor;
}

FieldEditor* flagEditor(const FieldSpec& field, bool readOnly, ClipboardViewModel&,
                        QWidget* parent) {
    return new FlagFieldEditor(field.key, field.label, readOnly, parent);
}

const std::map<FieldKind, Maker> makers = {
    {FieldKind::text, textEditor}, {FieldKind::choice, choiceEditor},
    {FieldKind::link, linkEditor}, {FieldKind::picture, pictureEditor},
    {FieldKind::flag, flagEditor},
};

} // namespace

FieldEditor* makeFieldEditor(const FieldSpec& field, bool readOnly, ClipboardViewModel& clipboard,
                             QWidget* parent) {
    // at() throws std::out_of_range for a kind without an entry, so a new kind needs its line in
    // the table before a field uses it.
    return makers.at(field.kind)(field, readOnly, clipboard, parent);
}
