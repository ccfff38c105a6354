/*
 * Turns the bytes of a page into text and a matching UTF-8 copy. decodePage asks for the charset
 * in a fixed order, and the first source that classify recognises decides: when the body then
 * fails to decode, the result is nothing and no later source is tried. Only a page without a
 * usable label is guessed, first as strict UTF-8, then as windows-1252. The labels are passed
 * around in lower case, which classify relies on.
 */
#include "charset_decoder.h"

#include <QRegularExpression>
#include <QStringDecoder>

#include <array>
#include <cerrno>
#include <iconv.h>

namespace {

// windows-1252 bytes 0x80..0x9F; the five unassigned ones map to C1 controls as browsers do.
constexpr std::array<char16_t, 32> windows1252High{
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// The decoder leaves a leading byte-order mark out of the text, so its three bytes are dropped
// here as well to keep both members the same.
DecodedPage fromUtf8(const QByteArray& bytes, QString text) {
    return {std::move(text), bytes.startsWith("\xEF\xBB\xBF") ? bytes.mid(3) : bytes};
}

DecodedPage fromText(QString text) {
    // The UTF-8 copy must be made before the text is moved into the result.
    QByteArray utf8 = text.toUtf8();
    return {std::move(text), std::move(utf8)};
}

// UTF-8 as browsers read it: each invalid sequence a U+FFFD replacement character.
// The bytes go to the HTML parser as they are only when they were valid.
DecodedPage decodeUtf8(const QByteArray& bytes) {
    QStringDecoder decoder(QStringConverter::Utf8);
    QString text = decoder.decode(bytes);
    if (decoder.hasError())
        return fromText(std::move(text));
    return fromUtf8(bytes, std::move(text));
}

// Each byte gives exactly one character, so this cannot fail and the text is as long as the input.
// That is why it can serve as the last resort.
QString decodeWindows1252(const QByteArray& bytes) {
    QString text(bytes.size(), Qt::Uninitialized);
    char16_t* out = reinterpret_cast<char16_t*>(text.data());
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const auto byte = static_cast<unsigned char>(bytes[i]);
        // Only 0x80 to 0x9F need the table: 0x99 takes entry 25, U+2122, while 0xE9 is its own
        // code point, U+00E9.
        out[i] = byte >= 0x80 && byte < 0xA0 ? windows1252High[byte - 0x80] : char16_t(byte);
    }
    return text;
}

// One invalid sequence refuses the whole body, unlike decodeUtf8, which replaces it. decodePage
// uses this for UTF-8 too, as the test of whether an unlabelled page is UTF-8 at all.
std::optional<QString> decodeStrict(const QByteArray& bytes, QStringConverter::Encoding encoding) {
    QStringDecoder decoder(encoding);
    QString text = decoder.decode(bytes);
    if (decoder.hasError())
        return std::nullopt;
    return text;
}

// Any other charset through iconv; nothing for an invalid body.
std::optional<QString> decodeWithIconv(const QByteArray& bytes, iconv_t converter) {
    // The body is converted in a single call, so the buffer must hold the whole output; a full
    // buffer makes iconv fail, and the page would be refused. Four bytes for each input byte, plus
    // a small reserve, leave room for that.
    QByteArray utf8(bytes.size() * 4 + 16, Qt::Uninitialized);
    // The iconv interface takes a non-const pointer but does not write to the input.
    char* in = const_cast<char*>(bytes.constData());
    size_t inLeft = static_cast<size_t>(bytes.size());
    char* out = utf8.data();
    size_t outLeft = static_cast<size_t>(utf8.size());
    const size_t result = iconv(converter, &in, &inLeft, &out, &outLeft);
    if (result == static_cast<size_t>(-1) || inLeft != 0)
        return std::nullopt;
    // `outLeft` is the unused rest of the buffer, so the difference is the number of bytes
    // written.
    utf8.truncate(utf8.size() - static_cast<qsizetype>(outLeft));
    return QString::fromUtf8(utf8);
}

// Other is a charset that iconv can open. Unknown covers an empty or unrecognised label, and tells
// decodePage to go on to its next source.
enum class Known { Utf8, Utf16LE, Utf16BE, Windows1252, Other, Unknown };

Known classify(const QString& label) {
    static const QStringList utf8{QStringLiteral("utf-8"), QStringLiteral("utf8"),
                                  QStringLiteral("unicode-1-1-utf-8")};
    // Browsers read the Latin-1 and ASCII labels as windows-1252, so byte 0x80 in a page labelled
    // "iso-8859-1" is the euro sign and not a control character.
    static const QStringList windows{QStringLiteral("windows-1252"), QStringLiteral("cp1252"),
                                     QStringLiteral("iso-8859-1"),   QStringLiteral("iso8859-1"),
                                     QStringLiteral("latin1"),       QStringLiteral("l1"),
                                     QStringLiteral("us-ascii"),     QStringLiteral("ascii"),
                                     QStringLiteral("x-cp1252"),     QStringLiteral("iso_8859-1")};
    if (utf8.contains(label))
        return Known::Utf8;
    if (windows.contains(label))
        return Known::Windows1252;
    if (label == QLatin1String("utf-16le") || label == QLatin1String("utf-16"))
        return Known::Utf16LE;
    if (label == QLatin1String("utf-16be"))
        return Known::Utf16BE;
    if (label.isEmpty())
        return Known::Unknown;
    // Opened only to learn whether iconv knows the label, and closed at once; decodeAs opens a
    // converter of its own.
    const iconv_t converter = iconv_open("UTF-8", label.toLatin1().constData());
    if (converter == reinterpret_cast<iconv_t>(-1))
        return Known::Unknown;
    iconv_close(converter);
    return Known::Other;
}

// `kind` must be what classify returned for this same label, because Other passes the label
// straight to iconv.
std::optional<QString> decodeAs(const QByteArray& bytes, const QString& label, Known kind) {
    switch (kind) {
    case Known::Utf16LE:
        return decodeStrict(bytes, QStringConverter::Utf16LE);
    case Known::Utf16BE:
        return decodeStrict(bytes, QStringConverter::Utf16BE);
    case Known::Windows1252:
        return decodeWindows1252(bytes);
    case Known::Other: {
        const iconv_t converter = iconv_open("UTF-8", label.toLatin1().constData());
        auto text = decodeWithIconv(bytes, converter);
        iconv_close(converter);
        return text;
    }
    case Known::Utf8: // read by decodeUtf8, which never refuses
    case Known::Unknown:
        break;
    }
    return std::nullopt;
}

// The value without quotes, in lower case: text/html; charset="UTF-8" gives "utf-8". Without the
// parameter the result is empty, which classify reports as Unknown.
QString charsetParameter(const QString& contentType) {
    static const QRegularExpression charset(
        QStringLiteral("charset\\s*=\\s*[\"']?\\s*([^\"';\\s]+)"),
        QRegularExpression::CaseInsensitiveOption);
    const auto match = charset.match(contentType);
    return match.hasMatch() ? match.captured(1).toLower() : QString();
}

QString metaCharset(const QByteArray& body) {
    static const QRegularExpression meta(
        QStringLiteral("<meta\\s[^>]*charset\\s*=\\s*[\"']?\\s*([A-Za-z0-9_:.()+-]+)"),
        QRegularExpression::CaseInsensitiveOption);
    // Latin-1 gives one character for each byte, so the search works before the charset is known.
    // The pattern also finds the charset inside the content attribute of an http-equiv tag.
    const auto match = meta.match(QString::fromLatin1(body.left(1024)));
    return match.hasMatch() ? match.captured(1).toLower() : QString();
}

std::optional<DecodedPage> decodeDeclared(const QByteArray& body, const QString& label,
                                          Known kind) {
    if (kind == Known::Utf8)
        return decodeUtf8(body);
    auto text = decodeAs(body, label, kind);
    if (!text)
        return std::nullopt;
    return fromText(std::move(*text));
}

} // namespace

std::optional<DecodedPage> decodePage(const QByteArray& body, const QString& contentType) {
    // A byte-order mark overrules the labels, so it is tested before them.
    if (body.startsWith("\xEF\xBB\xBF"))
        return decodeDeclared(body, {}, Known::Utf8);
    if (body.startsWith("\xFE\xFF"))
        return decodeDeclared(body, {}, Known::Utf16BE);
    if (body.startsWith("\xFF\xFE"))
        return decodeDeclared(body, {}, Known::Utf16LE);

    const QString headerLabel = charsetParameter(contentType);
    if (const Known kind = classify(headerLabel); kind != Known::Unknown)
        return decodeDeclared(body, headerLabel, kind);
    // JSON without a charset is UTF-8 by its standard. A header that names an unrecognised charset
    // does not come here but goes on to the meta tag.
    if (headerLabel.isEmpty() &&
        contentType.trimmed().toLower().startsWith(QLatin1String("application/json")))
        return decodeDeclared(body, {}, Known::Utf8);

    const QString metaLabel = metaCharset(body);
    if (Known kind = classify(metaLabel); kind != Known::Unknown) {
        // A document that names UTF-16 in its own bytes is ASCII-compatible: browsers read UTF-8.
        if (kind == Known::Utf16LE || kind == Known::Utf16BE)
            kind = Known::Utf8;
        return decodeDeclared(body, metaLabel, kind);
    }

    // Strict UTF-8 has to come first: windows-1252 accepts any bytes, so in the other order UTF-8
    // would never be tried.
    if (auto text = decodeStrict(body, QStringConverter::Utf8))
        return fromUtf8(body, std::move(*text));
    return fromText(decodeWindows1252(body));
}
