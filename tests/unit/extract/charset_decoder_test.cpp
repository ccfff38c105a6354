/*
 * Decodes short byte strings under a given content type and compares the resulting text and its
 * UTF-8 form. A byte order mark beats the header, and an unknown header label is ignored.
 * Undeclared HTML is taken as UTF-8 if it is valid and as windows-1252 if not, while JSON stays
 * UTF-8 even when bytes are broken.
 */
#include "extract/text/charset_decoder.h"
#include "support/qt_printers.h"

#include <gtest/gtest.h>

namespace {

TEST(CharsetDecoder, DecidesAsBrowsersDo) {
    const QByteArray utf8Euro = "<p>\xE2\x82\xAC 5</p>";
    // The byte 0x80 is the euro sign in windows-1252 but invalid alone in UTF-8, so the same body
    // shows which decoder was chosen.
    const QByteArray cp1252Euro = "<p>\x80 5</p>";
    struct Case {
        const char* name;
        QByteArray body;
        const char* contentType;
        std::optional<QString> text;
    };
    // The UTF-16 body passes its length of 8 because it contains zero bytes, at which a plain C
    // string would end. After the UTF-8 mark, 0xC3 lacks its second byte and becomes one
    // replacement character while the bracket after it survives.
    const Case cases[] = {
        {"bom wins over header", "\xEF\xBB\xBF" + utf8Euro, "text/html; charset=iso-8859-1",
         QStringLiteral("<p>€ 5</p>")},
        {"utf-16 bom", QByteArray("\xFF\xFE<\0p\0>\0", 8), "text/html", QStringLiteral("<p>")},
        {"header charset", cp1252Euro, "text/html; charset=windows-1252",
         QStringLiteral("<p>€ 5</p>")},
        {"latin-1 label reads as windows-1252", cp1252Euro, "text/html; charset=ISO-8859-1",
         QStringLiteral("<p>€ 5</p>")},
        {"quoted header charset", utf8Euro, "text/html; charset=\"UTF-8\"",
         QStringLiteral("<p>€ 5</p>")},
        {"invalid in declared utf-8", cp1252Euro, "text/html; charset=utf-8",
         QStringLiteral("<p>\uFFFD 5</p>")},
        {"invalid after a utf-8 bom", "\xEF\xBB\xBF<p>\xC3(\xFF</p>", "text/html",
         QStringLiteral("<p>\uFFFD(\uFFFD</p>")},
        {"invalid in meta-declared utf-8", "<meta charset=utf-8><p>\x80</p>", "text/html",
         QStringLiteral("<meta charset=utf-8><p>\uFFFD</p>")},
        {"meta charset", "<meta charset=\"iso-8859-2\"><p>\xB3</p>", "text/html",
         QStringLiteral("<meta charset=\"iso-8859-2\"><p>ł</p>")},
        {"meta http-equiv",
         "<meta http-equiv=Content-Type content='text/html; charset=utf-8'>\xE2\x82\xAC",
         "text/html",
         QStringLiteral("<meta http-equiv=Content-Type content='text/html; charset=utf-8'>€")},
        {"unknown header label falls through", utf8Euro, "text/html; charset=no-such-set",
         QStringLiteral("<p>€ 5</p>")},
        {"undeclared valid utf-8", utf8Euro, "text/html", QStringLiteral("<p>€ 5</p>")},
        {"undeclared invalid utf-8", cp1252Euro, "", QStringLiteral("<p>€ 5</p>")},
        {"json without charset is utf-8", "\"\xE2\x82\xAC\"", "application/json",
         QStringLiteral("\"€\"")},
        {"json invalid", "\"\x80\"", "application/json", QStringLiteral("\"\uFFFD\"")},
        {"shift_jis", "\x93\xFA\x96\x7B", "text/html; charset=shift_jis", QStringLiteral("日本")},
    };
    for (const Case& c : cases) {
        const auto decoded = decodePage(c.body, QString::fromUtf8(c.contentType));
        // Presence is compared first, because the checks below dereference both values.
        ASSERT_EQ(decoded.has_value(), c.text.has_value()) << c.name;
        if (decoded) {
            EXPECT_EQ(decoded->text, *c.text) << c.name;
            // The utf8 member holds the decoded text encoded anew, not the input: 0x80 read as
            // windows-1252 comes back as three bytes.
            EXPECT_EQ(decoded->utf8, c.text->toUtf8()) << c.name;
        }
    }
}

} // namespace
