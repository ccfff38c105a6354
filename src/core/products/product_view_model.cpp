/*
 * Holds the list of products being edited, with the current one and the last undoable removal, and
 * tells the screens by signals what changed. A change of the list's shape or of the current
 * product takes a snapshot of the ids first, alters the list, puts the current index back in range
 * where needed, and then announces the difference. An edit of one product gives it a new revision
 * before its signals go out. The list holds at least one product whenever a change is announced,
 * because a blank one takes the place of the last one removed. Signing out is here too.
 */
#include "product_view_model.h"

#include "core/api/backend_api_client.h"
#include "core/lists/list_changes.h"
#include "core/storage/secure_storage_service.h"
#include "product_repository.h"

#include <algorithm>

ProductViewModel::ProductViewModel(BackendApiClient& apiClient, Json fieldSchema,
                                   std::shared_ptr<ProductRepository> repository,
                                   SecureStorageService& storageService, QObject* parent)
    : QObject(parent)
    , apiClient_(apiClient)
    , fieldSchema_(fieldSchema.is_object() ? std::move(fieldSchema) : Json::object())
    , repository_(std::move(repository))
    , storageService_(storageService) {
    // Made in the body because newProduct() reads the schema and the repository, which must be set
    // first.
    products_.push_back(newProduct());
}

// A many2one default given as an array is cut to its first element: [7, "Units"] becomes 7. The
// key must be in the schema with an object as its entry, which createEmptyProduct() checks before
// calling.
Json ProductViewModel::extractDefaultValue(const std::string& key, const Json& defaultValue) const {
    const Json& entry = fieldSchema_[key];
    if (entry.value("type", Json()) == "many2one" && defaultValue.is_array() &&
        !defaultValue.empty())
        return defaultValue[0];
    return defaultValue;
}

// Also the yardstick for isBlank() and isFieldUnfilled(), which compare with a fresh result. It
// must therefore give equal values on each call: a time or a counter in here would make untouched
// products look filled.
Product ProductViewModel::createEmptyProduct() const {
    Product product;
    for (const auto& [key, entry] : fieldSchema_.items()) {
        const Json defaultValue = entry.is_object() ? entry.value("defaultValue", Json()) : Json();
        product.values[key] =
            defaultValue.is_null() ? Json() : extractDefaultValue(key, defaultValue);
    }
    // Null counts as missing here, but false and 0 do not, so a schema default of false for
    // sale_ok survives.
    const auto fillIfEmpty = [&product](const char* key, const Json& value) {
        if (!product.values.contains(key) || product.values[key].is_null())
            product.values[key] = value;
    };
    if (repository_->wantsOdooDefaults()) {
        fillIfEmpty("type", "consu");
        fillIfEmpty("sale_ok", true);
        fillIfEmpty("purchase_ok", true);
    }
    fillIfEmpty("active", true);
    return product;
}

// Ids only grow and are not given twice, so code that waited on a save can find its product by id,
// or learn that it is gone.
Product ProductViewModel::newProduct() {
    Product product = createEmptyProduct();
    product.id = ++lastProductId_;
    product.revision = ++lastRevision_;
    return product;
}

std::optional<int> ProductViewModel::indexOfProduct(quint64 id) const {
    const auto found = std::find_if(products_.begin(), products_.end(),
                                    [id](const Product& product) { return product.id == id; });
    if (found == products_.end())
        return std::nullopt;
    return int(found - products_.begin());
}

// An index out of range answers false, so a caller never takes a missing product for one with room
// to fill.
bool ProductViewModel::isFieldUnfilled(int index, const QString& key) const {
    if (!validIndex(index))
        return false;
    const std::string field = key.toStdString();
    const Json value = products_[size_t(index)].values.value(field, Json());
    if (value.is_null() || (value.is_string() && value.get<std::string>().empty()))
        return true;
    // A schema default (a price of 0) is what every new product holds, not typed work.
    return value == createEmptyProduct().values.value(field, Json());
}

void ProductViewModel::announce(int index) {
    Q_EMIT productChanged(products_[size_t(index)].id);
    Q_EMIT changed();
}

namespace {

std::vector<quint64> idsOf(const std::vector<Product>& products) {
    std::vector<quint64> ids;
    ids.reserve(products.size());
    for (const Product& product : products)
        ids.push_back(product.id);
    return ids;
}

} // namespace

// Call it before touching the list: listeners hear the signal while the old list still stands, and
// the ids are read after they have run.
ProductViewModel::ListBefore ProductViewModel::beginListChange() {
    Q_EMIT aboutToChangeList();
    return {idsOf(products_), products_.empty() ? 0 : currentProduct().id};
}

// Needs a list that is not empty, since the current product is read. With ids 1, 2, 3 and 2
// current, removing 2 leaves index 1 on product 3, so productRemoved(2) is followed by
// currentChanged(3).
void ProductViewModel::announceList(const ListBefore& before) {
    const ListChanges changes = listChanges(before.ids, idsOf(products_));
    for (const quint64 id : changes.gone)
        Q_EMIT productRemoved(id);
    for (const std::size_t place : changes.joined)
        Q_EMIT productAdded(products_[place].id);
    if (currentProduct().id != before.current)
        Q_EMIT currentChanged(currentProduct().id);
    Q_EMIT listChanged();
    Q_EMIT changed();
}

// The caller checks the index first. The reference holds only until products_ grows or shrinks.
// One counter serves all products, so two edits never share a revision.
Product& ProductViewModel::edited(int index) {
    Product& product = products_[size_t(index)];
    product.revision = ++lastRevision_;
    return product;
}

void ProductViewModel::restoreProducts(std::vector<Product> restored, int current) {
    if (restored.empty())
        return;
    const ListBefore before = beginListChange();
    // Ids brought along could equal ones already given out, so each restored product gets a new
    // one.
    for (Product& product : restored) {
        product.id = ++lastProductId_;
        product.revision = ++lastRevision_;
    }
    // Whatever was begun meanwhile stays, after them.
    for (int index = 0; index < int(products_.size()); ++index) {
        if (!isBlank(index))
            restored.push_back(std::move(products_[size_t(index)]));
    }
    products_ = std::move(restored);
    // The index counts within the restored products, which come first, so appending others does
    // not shift it. An index of 9 in a list of 3 becomes 2.
    currentProductIndex_ = std::clamp(current, 0, int(products_.size()) - 1);
    announceList(before);
}

void ProductViewModel::addProduct() {
    const ListBefore before = beginListChange();
    products_.push_back(newProduct());
    currentProductIndex_ = int(products_.size()) - 1;
    announceList(before);
}

void ProductViewModel::removeProduct(int index) {
    if (validIndex(index))
        removeProducts({size_t(index)}, true);
}

// The indices must be valid, distinct and ascending. Erasing from the back keeps the remaining
// ones right: {0, 2} of a, b, c takes c, then a, and leaves b.
void ProductViewModel::removeProducts(const std::vector<size_t>& indices, bool undoable) {
    if (indices.empty())
        return;
    const ListBefore before = beginListChange();
    Removal removal{{}, before.current, 0};
    bool tookWork = false;
    for (auto it = indices.rbegin(); it != indices.rend(); ++it) {
        const auto at = products_.begin() + std::ptrdiff_t(*it);
        if (undoable) {
            // Judged before the move below, which empties the product.
            tookWork = tookWork || !isBlank(int(*it));
            // Inserted at the front, so the backward walk still leaves the places ascending, as
            // undoRemoval() needs.
            removal.products.emplace(removal.products.begin(), *it, std::move(*at));
        }
        products_.erase(at);
    }
    const bool emptied = products_.empty();
    keepCurrentInRange();
    if (undoable) {
        // The blank product that keepCurrentInRange() has just put in, remembered so that undo can
        // take it away again; 0 when products were left.
        removal.replacement = emptied ? products_.front().id : 0;
        // Removing only blank products leaves nothing to undo, and an earlier removal is forgotten
        // as well.
        lastRemoval_.reset();
        if (tookWork)
            lastRemoval_ = std::move(removal);
    }
    announceList(before);
}

const Product* ProductViewModel::lastRemovedProduct() const {
    return lastRemoval_ && !lastRemoval_->products.empty() ? &lastRemoval_->products.front().second
                                                           : nullptr;
}

bool ProductViewModel::undoRemoval() {
    if (!lastRemoval_)
        return false;
    // Taken out before any signal, so a listener that asks for undo again finds nothing.
    Removal removal = std::move(*lastRemoval_);
    lastRemoval_.reset();
    const ListBefore before = beginListChange();
    if (const auto blank = indexOfProduct(removal.replacement);
        blank && products_.size() == 1 && isBlank(*blank))
        products_.clear();
    for (auto& [place, product] : removal.products) {
        product.revision = ++lastRevision_;
        // Places are those before the removal and come in ascending order: with b left, a goes to
        // 0 and c to 2, giving a, b, c. If the list has become shorter since, the product goes to
        // the end.
        const size_t at = std::min(place, products_.size());
        products_.insert(products_.begin() + std::ptrdiff_t(at), std::move(product));
    }
    if (const auto current = indexOfProduct(removal.current))
        currentProductIndex_ = *current;
    keepCurrentInRange();
    announceList(before);
    return true;
}

void ProductViewModel::keepCurrentInRange() {
    if (products_.empty()) {
        products_.push_back(newProduct());
        currentProductIndex_ = 0;
    } else if (size_t(currentProductIndex_) >= products_.size()) {
        currentProductIndex_ = int(products_.size()) - 1;
    }
}

void ProductViewModel::setCurrentProductIndex(int index) {
    if (!validIndex(index))
        return;
    // The ids stay the same, so listeners get currentChanged only if another product became
    // current, but listChanged and changed in any case.
    const ListBefore before = beginListChange();
    currentProductIndex_ = index;
    announceList(before);
}

// Keys outside the schema are ignored here, while updateProduct() takes any key for the current
// product.
void ProductViewModel::updateField(int index, const QString& key, const Json& value) {
    const std::string field = key.toStdString();
    if (!validIndex(index) || !fieldSchema_.contains(field))
        return;
    Json& values = edited(index).values;
    values[field] = value;
    const quint64 id = products_[size_t(index)].id;
    // The purchase unit follows the unit only while it is empty: setting uom_id to 1 fills both,
    // and a later 5 leaves uom_po_id at 1.
    if (field == "uom_id" && !value.is_null()) {
        const Json purchase = values.value("uom_po_id", Json());
        const bool empty =
            purchase.is_null() || (purchase.is_string() && purchase.get<std::string>().empty());
        if (empty) {
            values["uom_po_id"] = value;
            Q_EMIT fieldChanged(id, QStringLiteral("uom_po_id"));
        }
    }
    Q_EMIT fieldChanged(id, key);
    announce(index);
}

void ProductViewModel::updateProduct(const QString& key, const Json& value) {
    if (!validIndex(currentProductIndex_))
        return;
    Product& product = edited(currentProductIndex_);
    product.values[key.toStdString()] = value;
    Q_EMIT fieldChanged(product.id, key);
    announce(currentProductIndex_);
}

void ProductViewModel::setFoundValues(std::map<QString, std::vector<FoundValue>> found) {
    if (!validIndex(currentProductIndex_))
        return;
    edited(currentProductIndex_).foundValues = std::move(found);
    announce(currentProductIndex_);
}

// Values are merged into an attribute of exactly the same name, keeping their order: Red, Blue
// plus Blue, Green gives Red, Blue, Green.
void ProductViewModel::addAttribute(int index, const QString& name, const QStringList& values) {
    if (!validIndex(index))
        return;
    Attributes& attributes = edited(index).attributes;
    const auto existing = std::find_if(attributes.begin(), attributes.end(),
                                       [&name](const auto& entry) { return entry.first == name; });
    if (existing == attributes.end()) {
        attributes.emplace_back(name, values);
    } else {
        for (const QString& value : values) {
            if (!existing->second.contains(value))
                existing->second.append(value);
        }
    }
    announce(index);
}

// Attributes already there win, and then the variants are left alone too, so the two always come
// from the same source here.
void ProductViewModel::fillAttributesFromVariants(int index, const ProductOptions& options,
                                                  const std::vector<ProductVariant>& variants) {
    if (!validIndex(index) || options.empty() || !products_[size_t(index)].attributes.empty())
        return;
    Product& product = edited(index);
    product.attributes.assign(options.begin(), options.end());
    product.variants = variants;
    announce(index);
}

void ProductViewModel::removeAttributeByName(int index, const QString& name) {
    if (!validIndex(index))
        return;
    Attributes& attributes = products_[size_t(index)].attributes;
    const auto found = std::find_if(attributes.begin(), attributes.end(),
                                    [&name](const auto& entry) { return entry.first == name; });
    if (found == attributes.end())
        return;
    // Called only for the new revision, and only once the name is found, so a miss does not mark
    // the product as edited. The list itself does not move, so the iterator stays valid.
    edited(index);
    attributes.erase(found);
    announce(index);
}

// The first address stays; later ones are ignored.
void ProductViewModel::setSourceAddress(int index, const QString& address) {
    if (!validIndex(index) || !products_[size_t(index)].sourceAddress.isEmpty())
        return;
    edited(index).sourceAddress = address;
    announce(index);
}

// One removal for all, so a single undo brings the whole list back.
void ProductViewModel::clearAll() {
    std::vector<size_t> all(products_.size());
    for (size_t index = 0; index < all.size(); ++index)
        all[index] = index;
    removeProducts(all, true);
}

// Only attributes and values count. A product with nothing but a source address or found values is
// blank, so it is dropped on restore and is not by itself worth an undo.
bool ProductViewModel::isBlank(int index) const {
    if (!validIndex(index))
        return false;
    const Product& product = products_[size_t(index)];
    return product.attributes.empty() && product.values == createEmptyProduct().values;
}

bool ProductViewModel::hasAnyFilledData() const {
    return filledProductCount() > 0;
}

int ProductViewModel::filledProductCount() const {
    int filled = 0;
    for (int index = 0; index < int(products_.size()); ++index)
        filled += isBlank(index) ? 0 : 1;
    return filled;
}

// Returns the flag's new state, which is always false.
bool ProductViewModel::clearAuthError() {
    hasAuthError_ = false;
    return false;
}

QCoro::Task<> ProductViewModel::logout() {
    // A direct CRM destination ends only its own session: the service's ends as well,
    // or the next start would sign the same user in again.
    const bool throughService = repository_->isTroviqueService();
    // A flag carries the failure out of the handler, because C++ does not allow co_await inside a
    // catch block.
    bool ended = true;
    try {
        co_await repository_->logout();
        if (!throughService)
            co_await apiClient_.logout();
    } catch (...) {
        ended = false;
    }
    // When either logout fails, the tokens held here are cleared instead, so the user is signed
    // out on this side even if the server could not be told.
    if (!ended)
        co_await apiClient_.clearTokens();
    co_await storageService_.clearCrmCredentials();
    co_await storageService_.clearShopifyCredentials();
}
