#pragma once

class ClipboardViewModel;
class FieldEditor;
class QWidget;
struct FieldSpec;

// The editor of a field, by its kind: a new kind of field is one editor class and one
// line in this factory's table. Text and pictures take the clipboard's selected entry.
FieldEditor* makeFieldEditor(const FieldSpec& field, bool readOnly, ClipboardViewModel& clipboard,
                             QWidget* parent);
