#pragma once

#include "extract/extracted_product.h"
#include "extract/json.h"

#include <QCoro/QCoroTask>
#include <QString>
#include <QStringList>

#include <optional>

class ClipboardViewModel;
class PictureDownloader;
class ProductViewModel;
class ScreenContext;

// The workspace's fetch of a copied page address: a progress dialog while the page is
// read, then the values as clipboard entries, the current product filled with them
// and a notice of how they were found; the page's pictures arrive afterwards.

// A page that made a product in this session already is fetched again, into a new
// product, only when the user says so. Never fails: a failure shows as a notice while
// the screen is shown.
QCoro::Task<> handleFetchProductFromUrl(ScreenContext& context, ClipboardViewModel& clipboard,
                                        ProductViewModel& products, PictureDownloader& pictures,
                                        std::optional<Json> crmConnectionInfo, QString url);

// Each distinct readable value of the product as a new text entry of the clipboard:
// no structured-data keywords, no JSON, not the page's own address.
void addExtractedTextsToClipboard(ClipboardViewModel& clipboard, const ExtractedProduct& product);

// Fills the current product's fields (form_filling::fillFields) from the page at
// `address`, then its picture field with the first of the page's pictures that loads; no
// clipboard entries.
QCoro::Task<> populateFormFromExtractedProduct(ScreenContext& context, ProductViewModel& products,
                                               PictureDownloader& pictures,
                                               ExtractedProduct product, QString crmType,
                                               QString address);

// Downloads the first ten pictures, a few at a time; each that loads becomes a clipboard
// entry (without a clipboard, none), and the first also goes into the picture field of the product
// `productId` unless a picture is there already (`products` may be null, or go meanwhile). Ends
// when the screen goes.
QCoro::Task<> loadFetchedPictures(ScreenContext& context, ClipboardViewModel* clipboard,
                                  ProductViewModel* products, PictureDownloader& pictures,
                                  QStringList addresses, std::optional<quint64> productId,
                                  std::optional<QString> pictureField);
