#pragma once

#include "core/ports/clipboard_access.h"

#include <QElapsedTimer>
#include <QMetaObject>

#include <chrono>

// The system clipboard through Qt: the text as the owner offers it, and a picture
// as the bytes of the image file offered (PNG when there is one), never decoded.
//
// Reading a large picture from another program costs a transfer each time, so what
// was read is kept until the clipboard says that it changed; in case a platform
// does not say so, nothing read is kept longer than `longestKept`.
class QtClipboardAccess : public ClipboardAccess {
public:
    static constexpr std::chrono::seconds longestKept{30};

    QtClipboardAccess();
    ~QtClipboardAccess() override;
    QtClipboardAccess(const QtClipboardAccess&) = delete;
    QtClipboardAccess& operator=(const QtClipboardAccess&) = delete;

    std::optional<QString> readText() override;
    std::optional<QByteArray> readImage() override;
    void writeText(const QString& text) override;

private:
    template <class T> struct Kept {
        std::optional<T> value;
        bool known = false;
    };
    void forgetIfOld();
    void forget();

    Kept<QString> text_;
    Kept<QByteArray> image_;
    QElapsedTimer age_;
    QMetaObject::Connection changed_;
};
