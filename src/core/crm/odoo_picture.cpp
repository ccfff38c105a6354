/*
 * Prepares the picture among a product's values for sending: it strips the base64 text to its bare
 * form, measures the image and throws if it has too many pixels.
 */
#include "odoo_picture.h"

#include "core/products/picture_size.h"
#include "odoo_failure.h"

namespace {

// Odoo's own limit (odoo/tools/image.py).
constexpr qint64 maxPixels = 50'000'000;

} // namespace

// Values without a picture, or with one that is not a string, pass through unchanged.
Json withOdooPicture(Json values) {
    if (!values.is_object() || !values.contains("image_1920") || !values["image_1920"].is_string())
        return values;
    QString picture = QString::fromStdString(values["image_1920"].get<std::string>());
    if (picture.startsWith(QLatin1String("data:"))) {
        // The payload starts after the first comma; a "data:" text without a comma leaves an empty
        // picture.
        const qsizetype comma = picture.indexOf(QLatin1Char(','));
        picture = comma < 0 ? QString() : picture.mid(comma + 1);
    }
    picture.remove(QLatin1Char('\n')).remove(QLatin1Char('\r')).remove(QLatin1Char(' '));
    const auto size = pictureSizeOf(QByteArray::fromBase64(picture.toLatin1()));
    // Multiplied in 64 bits, since 50000 x 50000 overflows an int. Exactly 50,000,000 pixels still
    // pass, and a picture whose size cannot be read is not held back here.
    if (size && qint64(size->width()) * size->height() > maxPixels) {
        // Whole megapixels, rounded up: "51" for anything above 50.
        const qint64 pixels = qint64(size->width()) * size->height();
        throw OdooFailure(
            OdooFailure::Reason::pictureTooLarge,
            {{QStringLiteral("megapixels"), QString::number((pixels + 999'999) / 1'000'000)}});
    }
    values["image_1920"] = picture.toStdString();
    return values;
}
