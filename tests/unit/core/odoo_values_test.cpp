// What the Odoo connection reads and writes around the calls: the server's version,
// the product-type fields of each version, the picture as Odoo takes it.

#include "core/crm/odoo_failure.h"
#include "core/crm/odoo_picture.h"
#include "core/crm/odoo_product_type.h"
#include "core/crm/odoo_version.h"
#include "core/products/picture_size.h"
#include "support/qt_printers.h"
#include "support/run_task.h"
#include "support/test_http_server.h"

#include <QBuffer>
#include <QNetworkAccessManager>
#include <gtest/gtest.h>

namespace {

TEST(OdooVersion, TheMajorVersionOfWhatServersReport) {
    const struct {
        const char* text;
        int major;
    } cases[] = {
        {"19.0", 19}, {"17.0", 17}, {"saas~18.1", 18}, {"saas~17.4+e", 17}, {"14.0-20231201", 14},
        {"13.0", 13}, {"Odoo", 0},  {"", 0},           {"7.0", 0}};
    for (const auto& c : cases) {
        const auto version = odooVersionOfText(QString::fromLatin1(c.text));
        // An empty optional counts as 0 here, so the rows with 0 expect no version at all: "Odoo"
        // and "" hold no number, and "7.0" is turned down although it holds one.
        EXPECT_EQ(version ? version->major : 0, c.major) << c.text;
    }
    // The list decides where the text says nothing: Odoo Online's "saas~18" first member.
    EXPECT_EQ(
        odooVersionOfVersionInfo(Json::parse(R"({"server_version_info": ["saas~18", 1]})"))->major,
        18);
    // This list starts with the number 19, the one above with the text "saas~18"; both forms of
    // the first member have to be read.
    EXPECT_EQ(odooVersionOfWebVersion(Json::parse(R"({"version_info": [19, 0, 0, "final", 0, ""],
                                                      "version": "19.0"})"))
                  ->major,
              19);
    // With no list and no number in the text the result is an empty optional, not an exception,
    // and the same holds below for an array where an object is expected.
    EXPECT_FALSE(odooVersionOfWebVersion(Json::parse(R"({"version": "unknown"})")));
    EXPECT_FALSE(odooVersionOfVersionInfo(Json::array()));
}

// GET /web/version on 19 and later, else JSON-RPC's version_info; an address that
// answers neither as Odoo says so.
TEST(OdooVersion, DetectedWithoutCredentials) {
    // The steps build on one another: an answer set for a path stays until it is set again, so the
    // order of the blocks decides which of the two addresses works in each.
    TestHttpServer server;
    QNetworkAccessManager network;
    const auto detect = [&] {
        return runTask(detectOdooVersion(network, server.url(""), std::chrono::seconds(5)));
    };
    server.answer("/web/version",
                  {.contentType = "application/json",
                   .body = R"({"version_info": [19, 0, 0, "final", 0, ""], "version": "19.0"})"});
    EXPECT_EQ(detect().major, 19);
    // One request shows that version_info is not asked once /web/version has answered.
    EXPECT_EQ(server.requests().size(), 1);

    // The 404 replaces the answer given above and sends the detection on to version_info.
    server.answer("/web/version", {.status = 404, .body = "<title>404 Not Found</title>"});
    server.answer("/web/webclient/version_info",
                  {.contentType = "application/json",
                   .body = R"({"jsonrpc": "2.0", "id": 1, "result": {"server_version": "saas~18.1",
                              "server_version_info": ["saas~18", 1, 0, "final", 0, ""]}})"});
    // The text is taken from server_version; the list's first member would have given "saas~18"
    // without the ".1".
    EXPECT_EQ(detect().text, QStringLiteral("saas~18.1"));
    // The last request is the JSON-RPC call. Its params are an empty object and it carries no
    // authorization header, so the version can be read before anyone has signed in.
    EXPECT_EQ(Json::parse(server.requests().last().body.toStdString())["params"], Json::object());
    EXPECT_FALSE(server.requests().last().head.contains("authorization"));

    // /web/version still answers 404 from the step before, so with this page neither address
    // answers as Odoo does.
    server.answer("/web/webclient/version_info", {.body = "<html>A shop</html>"});
    try {
        detect();
        ADD_FAILURE();
    } catch (const OdooFailure& failure) {
        EXPECT_EQ(failure.reason(), OdooFailure::Reason::notOdoo);
        EXPECT_EQ(failure.message(),
                  server.url("") + QStringLiteral(" does not answer as an Odoo server. Check the "
                                                  "Odoo address in your company's CRM settings."));
    }
    try {
        // Nothing is expected to listen on port 1 of the local machine, so the connection itself
        // fails. That has to be told apart from a server that answers as something else. Just the
        // start of the message is compared, which leaves the cause after the colon free to differ
        // between systems.
        runTask(detectOdooVersion(network, QStringLiteral("http://127.0.0.1:1"),
                                  std::chrono::seconds(5)));
        ADD_FAILURE();
    } catch (const OdooFailure& failure) {
        EXPECT_EQ(failure.reason(), OdooFailure::Reason::unreachable);
        EXPECT_TRUE(failure.message().startsWith(
            QStringLiteral("Odoo at http://127.0.0.1:1 could not be reached: ")));
    }
}

// The type fields a server lists, with their choices, as fields_get describes them.
OdooProductTypes typesOf(int major) {
    // From 18 on "product" is no longer a choice of the type; a listed is_storable, even with an
    // empty description, marks a server that takes the flag instead.
    if (major >= 18)
        return OdooProductTypes::fromFieldsGet(Json::parse(R"({
            "type": {"selection": [["consu", "Goods"], ["service", "Service"], ["combo", "Combo"]]},
            "is_storable": {}})"));
    const Json choices = Json::parse(R"([["consu", "Consumable"], ["service", "Service"],
                                        ["product", "Storable Product"]])");
    // The doubled braces matter: a list of pairs that begin with a string becomes a JSON object,
    // here {"type": {"selection": [...]}}.
    Json fields{{"type", {{"selection", choices}}}};
    // Since 17 alone gets this field, typesOf(16) describes a server that has neither
    // detailed_type nor is_storable and takes "product" in the type itself.
    if (major == 17)
        fields["detailed_type"] = {{"selection", choices}}; // until 17.2
    return OdooProductTypes::fromFieldsGet(fields);
}

// The same wish, detailed_type "product", leaves in three shapes: as "consu" with is_storable true
// for 19, as detailed_type for 17, and as type "product" for 16. Fields the server does not list
// are dropped, while an unknown choice such as "kit" passes through unchanged.
TEST(OdooProductType, SentInTheFieldsAndChoicesOfTheServersVersion) {
    const struct {
        const char* name;
        int major; // 16: a 17.3 without detailed_type
        const char* values;
        const char* sent;
    } cases[] = {
        {"a storable product on 18 and later", 19,
         R"({"name": "Lamp", "type": "consu", "detailed_type": "product"})",
         R"({"name": "Lamp", "type": "consu", "is_storable": true})"},
        {"an empty product type, made storable by the field conversion", 19,
         R"({"detailed_type": "product"})", R"({"type": "consu", "is_storable": true})"},
        {"a service", 19, R"({"type": "consu", "detailed_type": "service"})",
         R"({"type": "service"})"},
        {"a combo", 19, R"({"type": "combo"})", R"({"type": "combo"})"},
        {"no type at all", 19, R"({"name": "Lamp"})", R"({"name": "Lamp"})"},
        {"the detailed type where it is listed", 17,
         R"({"type": "consu", "detailed_type": "product"})", R"({"detailed_type": "product"})"},
        {"a null detailed type", 17, R"({"type": "consu", "detailed_type": null})",
         R"({"type": "consu"})"},
        {"17.3: the type takes the detailed one", 16,
         R"({"type": "consu", "detailed_type": "product"})", R"({"type": "product"})"},
        {"no is_storable before 18", 16, R"({"type": "consu", "is_storable": true})",
         R"({"type": "consu"})"},
        {"a choice no version has is left for Odoo to refuse", 19, R"({"type": "kit"})",
         R"({"type": "kit"})"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(adaptProductType(Json::parse(c.values), typesOf(c.major)), Json::parse(c.sent))
            << c.name;
}

QByteArray bigEndian(quint32 value) {
    QByteArray bytes(4, '\0');
    // Fills from the last byte backwards, taking the lowest eight bits each time: 8000 is 0x1F40
    // and becomes 00 00 1F 40.
    for (int i = 3; i >= 0; --i, value >>= 8)
        bytes[i] = char(value & 0xFF);
    return bytes;
}

// A PNG whose header states the size; no pixel follows.
QByteArray pngHeader(quint32 width, quint32 height) {
    // The explicit lengths keep the zero bytes, at which a plain conversion from a literal would
    // stop. Signature, chunk length and "IHDR" take 16 bytes, so the width lies at offset 16 and
    // the height at 20.
    return QByteArray("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16) + bigEndian(width) +
           bigEndian(height) + QByteArray("\x08\x02\0\0\0", 5);
}

TEST(PictureSize, ReadFromTheHeaderOfEachKind) {
    // The APP0 length of 4 counts its own two bytes, so the next marker, FF C0, is at offset 8.
    // After its length and one byte of precision comes the height, 01 2C = 300, and then the
    // width, 02 58 = 600.
    const QByteArray jpeg = QByteArray("\xFF\xD8\xFF\xE0\x00\x04\x00\x00"
                                       "\xFF\xC0\x00\x11\x08\x01\x2C\x02\x58\x03",
                                       18);
    // GIF stores the low byte first: 40 01 is 0x0140 = 320 and F0 00 is 240.
    const QByteArray gif = QByteArray("GIF89a\x40\x01\xF0\x00", 10);
    // The extended header keeps each side less one in three bytes, low byte first: 3F 1F 00 is
    // 7999, so 8000 wide, and DF 0E 00 is 3807, so 3808 high.
    const QByteArray webp =
        QByteArray("RIFF\0\0\0\0WEBPVP8X\x0a\0\0\0\0\0\0\0\x3f\x1f\0\xdf\x0e\0", 30);
    // The width starts at offset 18. A negative height means that the top row is stored first, so
    // the size has to come out without the sign.
    const QByteArray bmp = QByteArray("BM", 2) + QByteArray(16, '\0') +
                           QByteArray("\x80\x02\0\0\x20\xfe\xff\xff", 8); // 640 × −480
    const struct {
        const char* name;
        QByteArray bytes;
        std::optional<QSize> size;
    } cases[] = {
        {"PNG", pngHeader(8000, 7000), QSize(8000, 7000)},
        {"JPEG, after an APP0 segment", jpeg, QSize(600, 300)},
        {"GIF", gif, QSize(320, 240)},
        {"WebP (extended)", webp, QSize(8000, 3808)},
        {"BMP stored top-down", bmp, QSize(640, 480)},
        {"a PNG cut short", pngHeader(10, 10).left(20), std::nullopt},
        {"text", "no picture", std::nullopt},
    };
    // The PNG cut at 20 bytes still has its width but lost its height, and must give no size
    // instead of half of one.
    for (const auto& c : cases)
        EXPECT_EQ(pictureSizeOf(c.bytes), c.size) << c.name;
}

TEST(OdooPicture, BareBase64AndAtMostFiftyMegapixels) {
    const QString small = QString::fromLatin1(pngHeader(100, 100).toBase64());
    // The limit itself is allowed: 10000 × 5000 is exactly 50,000,000 pixels and is sent, while
    // 8000 × 7000 is 56,000,000 and is refused, which is where the message gets its 56.
    const struct {
        const char* name;
        QString picture;
        QString sent; // empty: refused
    } cases[] = {
        {"bare base64", small, small},
        {"a data address", QStringLiteral("data:image/png;base64,") + small, small},
        {"wrapped lines", small.left(10) + QStringLiteral("\r\n") + small.mid(10), small},
        {"exactly 50 megapixels", QString::fromLatin1(pngHeader(10000, 5000).toBase64()),
         QString::fromLatin1(pngHeader(10000, 5000).toBase64())},
        {"above 50 megapixels", QString::fromLatin1(pngHeader(8000, 7000).toBase64()), {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Json values{{"name", "Lamp"}, {"image_1920", c.picture.toStdString()}};
        if (c.sent.isEmpty()) {
            try {
                withOdooPicture(values);
                ADD_FAILURE() << "sent";
            } catch (const OdooFailure& failure) {
                EXPECT_EQ(failure.message(), QStringLiteral("The picture has 56 megapixels; Odoo "
                                                            "takes at most 50. Please use a "
                                                            "smaller picture."));
            }
            // A refused picture must not reach the call below, where the exception would be thrown
            // outside the try block.
            continue;
        }
        EXPECT_EQ(withOdooPicture(values)["image_1920"], c.sent.toStdString());
    }
    // Values without a picture come back unchanged, with no image_1920 added.
    EXPECT_EQ(withOdooPicture(Json{{"name", "Lamp"}}), Json({{"name", "Lamp"}}));
}

} // namespace
