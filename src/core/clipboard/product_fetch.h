#pragma once

#include "extract/extracted_product.h"
#include "extract/json.h"

#include <QCoro/QCoroTask>
#include <QString>

#include <optional>

class ClipboardViewModel;
class PictureDownloader;
class ProductViewModel;
class ScreenContext;

// The workspace's fetch of a copied page address: a progress dialog while it runs,
// then a notice of how the data was found, the values as clipboard entries, and the
// current product filled with them.

// Never fails: a failure shows as a notice while the screen is shown.
QCoro::Task<> handleFetchProductFromUrl(ScreenContext& context, ClipboardViewModel& clipboard,
                                        ProductViewModel& products, PictureDownloader& pictures,
                                        std::optional<Json> crmConnectionInfo, QString url);

// Each value of the product, then each picture that loads, as a new clipboard entry.
QCoro::Task<> addExtractedFieldsToClipboard(ClipboardViewModel& clipboard,
                                            PictureDownloader& pictures, ExtractedProduct product);

// Fills the current product's fields of the schema from the product, and its picture
// field with the first picture that loads.
QCoro::Task<> populateFormFromExtractedProduct(ProductViewModel& products,
                                               PictureDownloader& pictures,
                                               ExtractedProduct product, QString crmType);
