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
#include <QNetworkAccessManager>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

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
    DraftStore writer = store();
    writer.write({{1, 2}, {chair, product(2, "Table")}, 1});

    const std::optional<Drafts> drafts = store().read();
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
    QFile file(writer.filePath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_LT(file.size(), DraftStore::largeValueSize);
    EXPECT_EQ(file.permissions() & (QFile::ReadGroup | QFile::ReadOther), QFile::Permissions());
    EXPECT_EQ(QFile(folder.path()).permissions() & (QFile::ReadOther | QFile::ExeOther),
              QFile::Permissions());
    EXPECT_EQ(valueFiles(writer).size(), 1);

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
    std::optional<Drafts> drafts = store().read();
    ASSERT_TRUE(drafts);
    EXPECT_EQ(drafts->products[0].values, chair.values);
    EXPECT_EQ(drafts->products[1].values["name"], "Round table");

    writer.write({{2}, {}, 0}); // the chair was saved
    drafts = store().read();
    ASSERT_TRUE(drafts);
    ASSERT_EQ(drafts->products.size(), 1U);
    EXPECT_EQ(drafts->products[0].values["name"], "Round table");
    EXPECT_EQ(valueFiles(writer).size(), 1);

    writer.discard();
    EXPECT_FALSE(store().read());
    EXPECT_FALSE(QFile::exists(writer.filePath()));
    EXPECT_TRUE(valueFiles(writer).isEmpty());
}

// A file that cannot be read is never overwritten nor deleted: it is set aside.
TEST_F(DraftFiles, AnUnreadableFileIsSetAside) {
    const std::pair<const char*, QByteArray> cases[] = {
        {"cut short", R"({"version": 1, "current": 0, "products": [{"values": {"na)"},
        {"another version", R"({"version": 7, "current": 0, "products": []})"},
        {"another form", R"({"version": 1, "current": 0, "products": [{"values": []}]})"},
    };
    for (const auto& [name, content] : cases) {
        SCOPED_TRACE(name);
        QTemporaryDir place;
        DraftStore drafts(place.path(), company, user);
        QFile file(drafts.filePath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
        file.close();
        LogCapture log;
        EXPECT_FALSE(drafts.read());
        EXPECT_FALSE(QFile::exists(drafts.filePath()));
        const QStringList aside = QDir(place.path()).entryList({QStringLiteral("*.unreadable-*")});
        ASSERT_EQ(aside.size(), 1);
        QFile kept(QDir(place.path()).filePath(aside[0]));
        ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
        EXPECT_EQ(kept.readAll(), content);
        EXPECT_EQ(log.lines().filter(QStringLiteral("cannot be read")).size(), 1);
    }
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
