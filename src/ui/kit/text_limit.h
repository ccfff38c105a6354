#pragma once

class QPlainTextEdit;

// Keeps a multi-line field within `maxLength` characters: what is typed or pasted
// beyond is cut, and the cursor stays at the end.
void limitLength(QPlainTextEdit& edit, int maxLength);
