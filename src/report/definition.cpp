#include "definition.h"

namespace report {

Item& Band::add(Item item) {
    items_.push_back(std::make_unique<Item>(std::move(item)));
    return *items_.back();
}

Band& Report::addBand(BandKind kind, const QString& name, double height) {
    bands_.push_back(std::make_unique<Band>(kind, name, height));
    return *bands_.back();
}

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

} // namespace report
