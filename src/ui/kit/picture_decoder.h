#pragma once

#include <QByteArray>
#include <QImage>
#include <QObject>

#include <functional>

// The picture of one widget, decoded aside (decodePictureAside) and handed to the
// widget on the UI thread: only the picture asked for last, and never once the widget
// (the decoder's parent) has gone. Pictures come at most `keptSide` large on their
// shorter side, more than any thumbnail takes, a small part of a photo's size.
class PictureDecoder : public QObject {
    Q_OBJECT

public:
    using Show = std::function<void(const QImage&)>;
    static constexpr int keptSide = 640;

    // `show` gets each picture, a null image when the bytes hold none.
    PictureDecoder(QObject& owner, Show show);

    // Decodes `bytes` in place of any picture asked for before.
    void decode(QByteArray bytes);
    // Forgets the picture asked for last: nothing is shown of it.
    void drop() { ++asked_; }

private:
    friend struct PictureDecoding;

    Show show_;
    quint64 asked_ = 0;
};
