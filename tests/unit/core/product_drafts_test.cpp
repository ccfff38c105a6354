#include "core/api/backend_api_client.h"
#include "core/products/backend_repository.h"
#include "core/products/draft_store.h"
#include "core/products/product_drafts.h"
#include "core/products/product_view_model.h"
#include "core/storage/secure_storage_service.h"
#include "support/fake_secure_store.h"
#include "support/log_capture.h"
#include "support/qt_printers.h"
#include "support/run_task.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <sys/stat.h>

namespace {

const QString company = QStringLiteral("c-demo");
const QString user = QStringLiteral("u-1");

Product product(quint64 id, const std::string& name) {
    Product product;
    product.id = id;
    product.values = {{"name", name}, {"list_price", 12.5}, {"image_1920", nullptr}};
    return product;
}

// A picture as the form holds it: a long base64 text.
std::string picture(char filler) {
    return std::string(size_t(DraftStore::largeValueSize) + 10, filler);
}

class DraftFiles : public testing::Test {
protected:
    DraftStore store(const QString& companyId = company, const QString& userId = user) {
        return DraftStore(folder.path(), companyId, userId);
    }
    QStringList valueFiles(const DraftStore& store) const {
        return QDir(store.filePath().chopped(5) + QStringLiteral(".values")).entryList(QDir::Files);
    }
    QTemporaryDir folder;
};

TEST_F(DraftFiles, WhatIsWrittenComesBackForItsOwnerAlone) {
    Product chair = product(1, "Chair");
    chair.values["image_1920"] = picture('a');
    chair.attributes = {{QStringLiteral("Colour"), {QStringLiteral("Red"), QStringLiteral("Oak")}}};
    ProductVariant red;
    red.optionValues.set(QStringLiteral("Colour"), QStringLiteral("Red"));
    red.sku = QStringLiteral("CH-RED");
    red.price = QStringLiteral("14.50");
    chair.variants = {red};
    chair.foundValues[QStringLiteral("list_price")] = {
        {QStringLiteral("price"), QStringLiteral("12.50"), ValueSource::jsonLd, {}},
        {QStringLiteral("price"), QStringLiteral("11"), ValueSource::ai, QStringLiteral("Claude")}};
    chair.foundValues[QStringLiteral("list_price")][0].priceKind = PriceKind::sale;
    chair.sourceAddress = QStringLiteral("https://shop.test/chair");
    store().write({{1, 2}, {chair, product(2, "Table")}, 1});

    DraftStore reader = store();
    const std::optional<Drafts> drafts = reader.read();
    ASSERT_TRUE(drafts);
    ASSERT_EQ(drafts->products.size(), 2U);
    EXPECT_EQ(drafts->current, 1);
    const Product& back = drafts->products[0];
    EXPECT_EQ(back.values, chair.values);
    EXPECT_EQ(back.attributes, chair.attributes);
    EXPECT_EQ(back.foundValues, chair.foundValues);
    EXPECT_EQ(back.variants, chair.variants);
    EXPECT_EQ(back.sourceAddress, chair.sourceAddress);
    EXPECT_EQ(drafts->products[1].values["name"], "Table");
    // The picture lies beside the file, not in it; both for the user's eyes only.
    QFile file(reader.filePath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_LT(file.size(), DraftStore::largeValueSize);
    EXPECT_EQ(file.permissions() & (QFile::ReadGroup | QFile::ReadOther), QFile::Permissions());
    EXPECT_EQ(QFile(folder.path()).permissions() & (QFile::ReadOther | QFile::ExeOther),
              QFile::Permissions());
    EXPECT_EQ(valueFiles(reader).size(), 1);

    for (const auto& [companyId, userId] :
         {std::pair(company, QStringLiteral("u-2")), std::pair(QStringLiteral("c-other"), user)})
        EXPECT_FALSE(store(companyId, userId).read()) << companyId.toStdString();
}

// Typing into one product writes that one again; a product that left takes its
// picture with it.
TEST_F(DraftFiles, UnchangedProductsStayAsWrittenAndLeftOnesGo) {
    Product chair = product(1, "Chair");
    chair.values["image_1920"] = picture('a');
    Product table = product(2, "Table");
    table.values["image_1920"] = picture('b');
    DraftStore writer = store();
    writer.write({{1, 2}, {chair, table}, 0});
    table.values["name"] = "Round table";
    writer.write({{1, 2}, {table}, 1});
    std::optional<Drafts> drafts = writer.read();
    ASSERT_TRUE(drafts);
    EXPECT_EQ(drafts->products[0].values, chair.values);
    EXPECT_EQ(drafts->products[1].values["name"], "Round table");

    writer.write({{2}, {}, 0}); // the chair was saved
    drafts = writer.read();
    ASSERT_TRUE(drafts);
    ASSERT_EQ(drafts->products.size(), 1U);
    EXPECT_EQ(drafts->products[0].values["name"], "Round table");
    EXPECT_EQ(valueFiles(writer).size(), 1);

    writer.discard();
    EXPECT_FALSE(writer.read());
    EXPECT_FALSE(QFile::exists(writer.filePath()));
    EXPECT_TRUE(valueFiles(writer).isEmpty());
}

// Two programs of one user never share the drafts: the store that used them first
// holds them for its life, a second one reads, writes and deletes nothing.
TEST_F(DraftFiles, ASecondStoreOfTheSameDraftsKeepsNothing) {
    {
        DraftStore first = store();
        EXPECT_FALSE(first.read());
        first.write({{1}, {product(1, "Chair")}, 0});
        DraftStore second = store();
        const LogCapture log;
        EXPECT_FALSE(second.read());
        second.write({{2}, {product(2, "Lamp")}, 0});
        second.discard();
        EXPECT_EQ(log.lines().filter(QStringLiteral("held by another program")).size(), 1);
        EXPECT_EQ(first.read()->products.at(0).values["name"], "Chair");
    }
    // Once the first has gone, the drafts are the next one's.
    const std::optional<Drafts> drafts = store().read();
    ASSERT_TRUE(drafts);
    EXPECT_EQ(drafts->products.at(0).values["name"], "Chair");
}

void writeFile(const QString& path, const QByteArray& content) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
}

// A file that cannot be read is never overwritten nor deleted: it is set aside, and
// what it holds is read like outside input, within a size and a depth.
TEST_F(DraftFiles, AnUnreadableFileIsSetAside) {
    const QByteArray deep = R"({"version": 1, "current": 0, "products": [{"values": {"name": )" +
                            QByteArray(100'000, '[') + QByteArray(100'000, ']') + "}}]}";
    QTemporaryDir elsewhere;
    const QString target = QDir(elsewhere.path()).filePath(QStringLiteral("notes.json"));
    writeFile(target, R"({"version": 1, "current": 0, "products": [{"values": {}}]})");
    // Each case is named by the reason its log line gives.
    const struct {
        const char* name;
        std::function<void(const QString&)> make;
    } cases[] = {
        {"not JSON",
         [](const QString& path) {
             writeFile(path, R"({"version": 1, "current": 0, "products": [{"values": {"na)");
         }},
        {"no valid \"version\"",
         [](const QString& path) {
             writeFile(path, R"({"version": 7, "current": 0, "products": []})");
         }},
        {"no valid \"values\"",
         [](const QString& path) {
             writeFile(path, R"({"version": 1, "current": 0, "products": [{"values": []}]})");
         }},
        {"nested too deeply", [&deep](const QString& path) { writeFile(path, deep); }},
        {"larger than 32 MB",
         [](const QString& path) {
             QFile file(path);
             ASSERT_TRUE(file.open(QIODevice::WriteOnly));
             file.resize(DraftStore::maxFileBytes + 1); // sparse: no disk, no time
         }},
        {"a link", [&target](const QString& path) { QFile::link(target, path); }},
        {"not a plain file",
         [](const QString& path) { ASSERT_EQ(mkfifo(QFile::encodeName(path), 0600), 0); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir place;
        DraftStore drafts(place.path(), company, user);
        c.make(drafts.filePath());
        const qint64 before = QFileInfo(drafts.filePath()).size();
        LogCapture log;
        EXPECT_FALSE(drafts.read());
        EXPECT_FALSE(QFileInfo::exists(drafts.filePath()) ||
                     QFileInfo(drafts.filePath()).isSymLink());
        const QStringList aside =
            QDir(place.path())
                .entryList({QStringLiteral("*.unreadable-*")}, QDir::AllEntries | QDir::System);
        ASSERT_EQ(aside.size(), 1);
        EXPECT_EQ(QFileInfo(QDir(place.path()).filePath(aside[0])).size(), before);
        EXPECT_EQ(log.lines().filter(QStringLiteral("cannot be read")).size(), 1);
        EXPECT_EQ(log.lines().filter(QString::fromUtf8(c.name)).size(), 1);
    }
    EXPECT_TRUE(QFile::exists(target)); // a link's target is left as it was
}

// The values folder holds the store's own files alone: a link in its place, and files
// of other names in it, are never read through nor deleted.
TEST_F(DraftFiles, OnlyTheStoresOwnValueFilesAreReadAndDeleted) {
    QTemporaryDir elsewhere;
    const QString stranger = QString(64, QLatin1Char('c')); // named like a value
    for (const QString& name : {stranger, QStringLiteral("notes.txt")})
        writeFile(QDir(elsewhere.path()).filePath(name), "someone else's");
    const QString values = store().filePath().chopped(5) + QStringLiteral(".values");
    ASSERT_TRUE(QFile::link(elsewhere.path(), values));
    {
        DraftStore writer = store();
        Product chair = product(1, "Chair");
        chair.values["image_1920"] = picture('a');
        writer.write({{1}, {chair}, 0});
        writer.write({{}, {}, 0});
        writer.discard();
    }
    EXPECT_EQ(QDir(elsewhere.path()).entryList(QDir::Files).size(), 2);
    EXPECT_FALSE(QFileInfo(values).isSymLink()); // set aside, the folder made anew

    // In the store's own folder, a file of another name stays, and a value file larger
    // than values are is no value.
    Product chair = product(1, "Chair");
    chair.values["image_1920"] = picture('b');
    {
        DraftStore writer = store();
        writer.write({{1}, {chair}, 0});
    }
    writeFile(QDir(values).filePath(QStringLiteral("notes.txt")), "mine");
    QFile large(QDir(values).filePath(
        valueFiles(store()).filter(QRegularExpression(QStringLiteral("^[0-9a-f]{64}$")))[0]));
    ASSERT_TRUE(large.open(QIODevice::ReadWrite));
    large.resize(DraftStore::maxValueBytes + 1);
    large.close();
    DraftStore reader = store();
    const LogCapture log;
    const std::optional<Drafts> drafts = reader.read();
    ASSERT_TRUE(drafts);
    EXPECT_FALSE(drafts->products[0].values.contains("image_1920"));
    EXPECT_EQ(log.lines().filter(QStringLiteral("larger than 64 MB")).size(), 1);
    reader.discard();
    EXPECT_EQ(QDir(values).entryList(QDir::Files), QStringList{QStringLiteral("notes.txt")});
}

// A vector picture would read the files it names when drawn: a draft comes back
// without it, and says so.
TEST_F(DraftFiles, ADraftComesBackWithoutAVectorPicture) {
    const QByteArray svg = "<?xml version=\"1.0\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\">"
                           "<image href=\"/etc/passwd\"/></svg>";
    Product chair = product(1, "Chair");
    chair.values["image_1920"] = svg.toBase64().toStdString();
    chair.values["image"] =
        (svg + QByteArray(DraftStore::largeValueSize, ' ')).toBase64().toStdString();
    chair.values["description"] = "AAAA"; // Base64 of no picture at all stays
    store().write({{1}, {chair}, 0});
    const LogCapture log;
    const std::optional<Drafts> drafts = store().read();
    ASSERT_TRUE(drafts);
    const Json& values = drafts->products[0].values;
    EXPECT_FALSE(values.contains("image_1920"));
    EXPECT_FALSE(values.contains("image"));
    EXPECT_EQ(values["description"], "AAAA");
    EXPECT_EQ(values["name"], "Chair");
    EXPECT_EQ(log.lines().filter(QStringLiteral("no raster picture")).size(), 2);
}

class KeptProducts : public testing::Test {
protected:
    std::shared_ptr<ProductViewModel> model() {
        return std::make_shared<ProductViewModel>(
            client, Json::parse(R"({"name": {"type": "char"}, "image_1920": {"type": "binary"}})"),
            std::make_shared<BackendRepository>(client), storage);
    }
    std::unique_ptr<ProductDrafts> drafts(std::shared_ptr<ProductViewModel> products) {
        return std::make_unique<ProductDrafts>(
            std::move(products), std::make_shared<DraftStore>(folder.path(), company, user));
    }
    QNetworkAccessManager network;
    FakeSecureStore store;
    BackendApiClient client{network, store, QUrl(QStringLiteral("http://127.0.0.1:1"))};
    SecureStorageService storage{store};
    QTemporaryDir folder;
};

TEST_F(KeptProducts, TheNextVisitFindsTheProductsAsTheyWere) {
    {
        const auto products = model();
        const auto kept = drafts(products);
        EXPECT_EQ(runTask(kept->restore()), 0);
        products->updateField(0, QStringLiteral("name"), "Chair");
        products->updateField(0, QStringLiteral("image_1920"), picture('p'));
        products->addProduct();
        products->updateField(1, QStringLiteral("name"), "Lamp");
        products->addProduct();
        products->updateField(2, QStringLiteral("name"), "Table");
        products->addAttribute(2, QStringLiteral("Size"), {QStringLiteral("L")});
        products->setCurrentProductIndex(1);
        products->removeProduct(0); // saved meanwhile
    }                               // the page goes: what is pending is written

    const auto products = model();
    products->updateField(0, QStringLiteral("name"), "Typed before the drafts came");
    const auto kept = drafts(products);
    EXPECT_EQ(runTask(kept->restore()), 2);
    ASSERT_EQ(products->products().size(), 3U);
    EXPECT_EQ(products->products()[0].values["name"], "Lamp");
    EXPECT_EQ(products->products()[1].values["name"], "Table");
    EXPECT_EQ(*products->products()[1].attribute(QStringLiteral("Size")),
              QStringList{QStringLiteral("L")});
    EXPECT_EQ(products->products()[2].values["name"], "Typed before the drafts came");
    EXPECT_EQ(products->currentProductIndex(), 1); // the current one stood second
    EXPECT_NE(products->products()[0].id, products->products()[2].id);
}

// While the workspace stays open: a change is on disk within about a second, a
// removal too, without waiting for the page to go.
TEST_F(KeptProducts, EachChangeReachesTheDiskWhileTheWorkGoesOn) {
    const auto products = model();
    const auto kept = drafts(products);
    EXPECT_EQ(runTask(kept->restore()), 0);
    const QString path = DraftStore(folder.path(), company, user).filePath();
    const auto fileComesToHold = [&](const char* name, bool held) {
        return QTest::qWaitFor(
            [&] {
                QFile file(path);
                return file.open(QIODevice::ReadOnly) && file.readAll().contains(name) == held;
            },
            3'000);
    };
    products->updateField(0, QStringLiteral("name"), "Chair");
    ASSERT_TRUE(fileComesToHold("\"Chair\"", true));
    products->addProduct();
    products->updateField(1, QStringLiteral("name"), "Lamp");
    ASSERT_TRUE(fileComesToHold("\"Lamp\"", true));
    products->removeProduct(0); // saved
    ASSERT_TRUE(fileComesToHold("\"Chair\"", false));
}

// An empty workspace, cleared or signed out of, leaves nothing to come back.
TEST_F(KeptProducts, ClearingAndSigningOutLeaveNothing) {
    for (const bool signOut : {false, true}) {
        {
            const auto products = model();
            const auto kept = drafts(products);
            runTask(kept->restore());
            products->updateField(0, QStringLiteral("name"), "Chair");
            products->addProduct();
            if (signOut)
                kept->discard();
            else
                products->clearAll();
        }
        const auto products = model();
        EXPECT_EQ(runTask(drafts(products)->restore()), 0) << signOut;
        EXPECT_TRUE(products->isBlank(0));
    }
}

} // namespace
