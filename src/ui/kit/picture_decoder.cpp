/*
 * Runs each decoding as a coroutine of its own and hands the picture to the callback if it is
 * still wanted. decode() raises asked_ and passes the new number along, to be compared after the
 * wait.
 */
#include "picture_decoder.h"

#include "core/async/spawn.h"
#include "picture_decoding.h"

#include <QPointer>

struct PictureDecoding {
    static QCoro::Task<> run(QPointer<PictureDecoder> decoder, QByteArray bytes, quint64 asked) {
        const QImage picture =
            co_await decodePictureAside(std::move(bytes), PictureDecoder::keptSide);
        // The decoder may have gone during the wait, so the pointer is tested first. With requests
        // 1 and 2 under way, picture 1 finds asked_ at 2 and is dropped.
        if (!decoder || decoder->asked_ != asked)
            co_return;
        decoder->show_(picture);
    }
};

PictureDecoder::PictureDecoder(QObject& owner, Show show)
    : QObject(&owner)
    , show_(std::move(show)) {}

void PictureDecoder::decode(QByteArray bytes) {
    spawn(PictureDecoding::run(this, std::move(bytes), ++asked_));
}
