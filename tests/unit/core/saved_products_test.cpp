/*
 * Checks a per-user record of saved products by writing through one SavedProducts and reading
 * through a fresh one, so that the expectations are about what reached the disk. The fixture's
 * temporary folder is the shared state: record() opens and loads one user's record in it, and
 * writeFile() puts raw bytes where that record will look. A writer has to be destroyed before the
 * next record() call, because its destructor is what waits for the pending writes.
 */
#include "core/products/saved_products.h"
#include "support/log_capture.h"
#include "support/qt_printers.h"
#include "support/run_task.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

const QString company = QStringLiteral("c-demo");
const QString user = QStringLiteral("u-1");

// The time is fixed, so two calls with the same arguments give equal records and a test can build
// the expected product again.
SavedProduct saved(const char* name, const char* sku, const char* address,
                   const char* destination = "service") {
    return {QString::fromUtf8(name), QString::fromUtf8(sku), QString::fromUtf8(address),
            QString::fromUtf8(destination), QDateTime(QDate(2027, 1, 14), QTime(9, 30), Qt::UTC)};
}

class SavedRecord : public testing::Test {
protected:
    // A record of the folder, read as the workspace reads it; the writes of the one
    // before have landed (its end waits for them).
    std::unique_ptr<SavedProducts> record(const QString& userId = user) {
        auto read = std::make_unique<SavedProducts>(folder.path(), company, userId);
        runTask(read->load());
        return read;
    }
    // Replaces the whole file record() reads for the default user, as WriteOnly truncates it. The
    // bytes are written out on return, since the QFile closes when it goes out of scope.
    void writeFile(const QByteArray& bytes) {
        QFile file(SavedProducts(folder.path(), company, user).filePath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    QTemporaryDir folder;
};

TEST_F(SavedRecord, WhatWasSavedComesBackForItsOwnerAloneAndIsFoundBySkuPageOrName) {
    {
        auto first = record();
        first->add(saved("Oak Stool", "ST-OAK", "https://shop.test/stool"));
        first->add(saved("Walnut Table", "", "https://shop.test/table", "odoo"));
    }
    const auto back = record();
    ASSERT_EQ(back->products().size(), 2u);
    EXPECT_EQ(back->products()[0], saved("Oak Stool", "ST-OAK", "https://shop.test/stool"));
    EXPECT_EQ(back->products()[1].destination, QStringLiteral("odoo"));
    QFile file(back->filePath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.permissions() & (QFile::ReadGroup | QFile::ReadOther), QFile::Permissions());
    EXPECT_TRUE(record(QStringLiteral("u-2"))->products().empty());

    // Walnut Table was saved with an empty SKU, so the last row would find it if two empty texts
    // counted as equal. In the third row neither the SKU nor the page is known, which leaves the
    // trimmed name to decide.
    const struct {
        const char* what;
        const char *sku, *address, *name;
        std::optional<SavedMatch> match;
        const char* found;
    } cases[] = {
        {"the SKU, whatever the name", "ST-OAK", "", "Stool, oiled", SavedMatch::sku, "Oak Stool"},
        {"the page it came from", "", "https://shop.test/table", "Table", SavedMatch::sourceAddress,
         "Walnut Table"},
        {"the name, spaces aside", "ST-NEW", "https://shop.test/new", " Walnut Table ",
         SavedMatch::name, "Walnut Table"},
        {"nothing alike", "ST-NEW", "https://shop.test/new", "Pine Crate", std::nullopt, nullptr},
        {"empty texts match nothing", "", "", "", std::nullopt, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto found = back->find(QString::fromUtf8(c.sku), QString::fromUtf8(c.address),
                                      QString::fromUtf8(c.name));
        ASSERT_EQ(found.has_value(), c.match.has_value());
        if (found) {
            EXPECT_EQ(found->match, *c.match);
            EXPECT_EQ(found->product.name, QString::fromUtf8(c.found));
        }
    }
}

TEST_F(SavedRecord, TheNewestThousandAreKeptWithTheirTextsCut) {
    {
        // The variable hides the method of the same name, even in its own initializer, hence
        // this->.
        auto record = this->record();
        for (int i = 0; i < SavedProducts::maxRecords + 5; ++i)
            record->add(saved(QByteArray::number(i).constData(), "", ""));
        // With the names 0 to maxRecords + 4 this makes maxRecords + 6 records, so the six oldest,
        // 0 to 5, have to go and "6" comes first.
        record->add({QString(SavedProducts::maxTextLength + 50, QLatin1Char('n')),
                     {},
                     {},
                     QStringLiteral("service"),
                     QDateTime::currentDateTimeUtc()});
    }
    const auto back = record();
    ASSERT_EQ(back->products().size(), size_t(SavedProducts::maxRecords));
    EXPECT_EQ(back->products().front().name, QStringLiteral("6"));
    EXPECT_EQ(back->products().back().name.size(), SavedProducts::maxTextLength);
}

// The file is read like outside input: what is not as written here counts as empty, a
// record of the wrong form is passed over, nothing is read through a link or a FIFO.
TEST_F(SavedRecord, AFileNotAsWrittenHereReadsAsEmpty) {
    const QByteArray good =
        R"({"name": "Stool", "sku": "S", "address": "", "destination": "service",)"
        R"( "at": "2027-01-14T09:30:00.000Z"})";
    // The fourth row holds five entries and only the first passes: a bare number, a numeric name,
    // the destination ftp and the time "yesterday" each cost their own entry alone. In the last
    // row the padding by itself fills maxFileBytes, so the text around it exceeds the limit.
    const struct {
        const char* what;
        QByteArray content;
        size_t records;
    } cases[] = {
        {"not JSON", "{\"version\": 1, \"saved\": [", 0},
        {"too deep",
         "{\"version\": 1, \"saved\": " + QByteArray(200, '[') + QByteArray(200, ']') + "}", 0},
        {"another version", "{\"version\": 2, \"saved\": [" + good + "]}", 0},
        {"records of the wrong form are passed over",
         "{\"version\": 1, \"saved\": [" + good +
             R"(, 7, {"name": 3}, {"name": "x", "destination": "ftp", "at": "2027-01-14T09:30:00Z"},)"
             R"( {"name": "x", "destination": "odoo", "at": "yesterday"}]})",
         1},
        {"too large",
         "{\"version\": 1, \"saved\": [" + good + "], \"pad\": \"" +
             QByteArray(int(SavedProducts::maxFileBytes), 'x') + "\"}",
         0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        writeFile(c.content);
        LogCapture log;
        EXPECT_EQ(record()->products().size(), c.records);
    }

    const QString path = SavedProducts(folder.path(), company, user).filePath();
    // The last case left a file here, and QFile::link fails on a name already taken.
    QFile::remove(path);
    QFile secret(folder.filePath(QStringLiteral("elsewhere.json")));
    ASSERT_TRUE(secret.open(QIODevice::WriteOnly));
    // The target holds one good record, so an empty result means the link was not followed.
    secret.write("{\"version\": 1, \"saved\": [" + good + "]}");
    secret.close();
    ASSERT_TRUE(QFile::link(secret.fileName(), path));
    EXPECT_TRUE(record()->products().empty());
    QFile::remove(path);
    // A plain open of a FIFO for reading waits for a writer, and none comes here.
    ASSERT_EQ(mkfifo(path.toLocal8Bit().constData(), 0600), 0);
    EXPECT_TRUE(record()->products().empty()); // and it does not block
}

} // namespace
