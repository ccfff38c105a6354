#pragma once

#include "extract/json.h"

#include <QFrame>

#include <array>

class AppLocalizations;
class ElidedLabel;
class PictureDecoder;
class QImage;
class QLabel;
class QToolButton;

// One product of the list: its picture, its name, and a button that removes it.
class ProductCard : public QFrame {
    Q_OBJECT

public:
    explicit ProductCard(QWidget* parent = nullptr);

    // Shows the product, its name in the language of `texts`; its picture follows once
    // decoded.
    void display(const Json& values, bool current, const AppLocalizations& texts, int pictureSide);

    // The name a card shows: title, else name, else (current) "Current product", else
    // "Untitled".
    static QString displayName(const Json& values, bool current, const AppLocalizations& texts);

Q_SIGNALS:
    void chosen();
    void removeRequested();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // The picture, or the placeholder for none, at the card's side.
    void showPicture(const QImage& picture);

    QLabel* picture_;
    ElidedLabel* name_;
    QToolButton* remove_;
    // The values of the picture fields shown now.
    std::array<Json, 3> shownSources_;
    int shownSide_ = 0;
    PictureDecoder* decoder_;
};
