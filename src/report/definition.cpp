/*
 * Assembles a report definition: bands are appended to the report and items to a band, in the
 * order of the calls, and that order is kept for printing. The richer helpers build on the plain
 * ones and then adjust the stored item through the reference they get back. Nothing is measured or
 * checked here.
 */
#include "definition.h"

namespace report {

// The item is allocated on its own, so growth of the vector moves pointers and leaves earlier
// references valid.
Item& Band::add(Item item) {
    items_.push_back(std::make_unique<Item>(std::move(item)));
    return *items_.back();
}

Band& Report::addBand(BandKind kind, const QString& name, double height) {
    bands_.push_back(std::make_unique<Band>(kind, name, height));
    return *bands_.back();
}

// Width and height stay 0, which makes layout take them from the text and its font.
Item& Report::addLabel(Band& band, const QString& name, double left, double top,
                       const QString& text) {
    Item item;
    item.kind = Item::Kind::Label;
    item.name = name;
    item.left = left;
    item.top = top;
    item.font = font;
    item.text = text;
    return band.add(std::move(item));
}

Item& Report::addLabel(Band& band, const QString& name, double left, double top,
                       const QString& text, const QFont& font, const QColor& colour) {
    Item& item = addLabel(band, name, left, top, text);
    item.font = font;
    item.colour = colour;
    return item;
}

Item& Report::addCentredLabel(Band& band, const QString& name, double top, const QString& text,
                              const QFont& font, const QColor& colour) {
    Item& item = addLabel(band, name, 0, top, text, font, colour);
    item.acrossBand = true;
    item.alignment = Align::Center;
    return item;
}

// The report's font is copied now; changing it later does not reach items already added.
Item& Report::addField(Band& band, const QString& name, double left, double top, double width,
                       double height, const QString& fieldName, Align alignment) {
    Item item;
    item.kind = Item::Kind::FieldText;
    item.name = name;
    item.left = left;
    item.top = top;
    item.width = width;
    item.height = height;
    item.alignment = alignment;
    item.font = font;
    item.fieldName = fieldName;
    return band.add(std::move(item));
}

// A sum is a right-aligned field turned into another kind, so its field name selects what is added
// up.
Item& Report::addSum(Band& band, const QString& name, double left, double top, double width,
                     double height, const QString& fieldName, const QString& mask) {
    Item& item = addField(band, name, left, top, width, height, fieldName, Align::Right);
    item.kind = Item::Kind::Sum;
    item.widenToFit = true;
    item.mask = mask;
    return item;
}

Item& Report::addPicture(Band& band, const QString& name, double left, double top, double width,
                         double height, const QImage& picture) {
    Item item;
    item.kind = Item::Kind::Picture;
    item.name = name;
    item.left = left;
    item.top = top;
    item.width = width;
    item.height = height;
    item.picture = picture;
    return band.add(std::move(item));
}

} // namespace report
