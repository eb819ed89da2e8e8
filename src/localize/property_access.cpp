/*
 * Reads and writes properties of QObjects by name, for callers that do not know the classes.
 * findProperty looks the name up in an index of the class, kindOf sorts the result, and the kind
 * tells which read or write function fits. Collections and string lists are reached by casts to
 * the kit types instead. Something missing travels on as an invalid property, Absent or nullptr,
 * which lets the lookups be chained without checks between them.
 */
#include "property_access.h"

#include "kit/collection.h"

#include <QHash>
#include <QMetaObject>
#include <QVariant>
#include <algorithm>

namespace localize {

namespace {

// The published properties of one class by case-folded name; of two names that
// differ only in letter case the first in the class's order is kept.
using PropertyIndex = QHash<QString, int>;

// Returned by value: the copy shares the data cheaply and stays good when a later insert moves the
// entries of the table. That table has no lock, so calls must not overlap between threads.
PropertyIndex propertyIndex(const QMetaObject* meta) {
    // Classes never change while the program runs, so each is indexed once; every
    // language switch looks up each key's property here.
    static QHash<const QMetaObject*, PropertyIndex> indexes;
    auto found = indexes.constFind(meta);
    if (found != indexes.constEnd())
        return *found;
    PropertyIndex index;
    // Counting from 0 takes in inherited properties, base classes first, so an inherited name wins
    // over a later one that differs only in case.
    for (int i = 0; i < meta->propertyCount(); ++i) {
        const QLatin1StringView declared(meta->property(i).name());
        // Names starting with a lower-case letter are left out: "Caption" can be found, QObject's
        // own "objectName" cannot. The empty test must come first, as front() needs a character.
        if (declared.isEmpty() || QChar(declared.front()).isLower())
            continue;
        const QString key = QString(declared).toCaseFolded();
        if (!index.contains(key))
            index.insert(key, i);
    }
    indexes.insert(meta, index);
    return index;
}

} // namespace

QMetaProperty findProperty(const QObject* object, QStringView name) {
    if (!object || name.isEmpty())
        return {};
    const QMetaObject* meta = object->metaObject();
    // The name must be folded just as the index keys are; -1 marks one that is not there.
    const int i = propertyIndex(meta).value(name.toString().toCaseFolded(), -1);
    return i < 0 ? QMetaProperty() : meta->property(i);
}

PropertyKind kindOf(const QMetaProperty& property) {
    if (!property.isValid())
        return PropertyKind::Absent;
    const QMetaType type = property.metaType();
    if (type.id() == QMetaType::QString || type.id() == QMetaType::QChar)
        return PropertyKind::Text;
    // Bool is grouped with the enumerations because writeEnumeration sets both from an int.
    if (property.isEnumType() || type.id() == QMetaType::Bool)
        return PropertyKind::Enumeration;
    if (type.flags() & QMetaType::PointerToQObject)
        return PropertyKind::Object;
    return PropertyKind::Other;
}

PropertyKind kindOf(const QObject* object, QStringView name) {
    return kindOf(findProperty(object, name));
}

QString readText(const QObject* object, const QMetaProperty& property) {
    const QVariant value = property.read(object);
    if (property.metaType().id() == QMetaType::QChar)
        return QString(value.value<QChar>());
    return value.toString();
}

void writeText(QObject* object, const QMetaProperty& property, const QString& text) {
    // A character property takes the first character only, "Yes" giving "Y"; empty text gives the
    // null character.
    if (property.metaType().id() == QMetaType::QChar)
        property.write(object, QVariant::fromValue(text.isEmpty() ? QChar() : text.front()));
    else
        property.write(object, text);
}

QObject* readObject(const QObject* object, const QMetaProperty& property) {
    return property.read(object).value<QObject*>();
}

void writeEnumeration(QObject* object, QStringView name, int value) {
    const QMetaProperty property = findProperty(object, name);
    // An absent property or one of another kind is left alone without an error.
    if (kindOf(property) != PropertyKind::Enumeration)
        return;
    if (property.metaType().id() == QMetaType::Bool) {
        property.write(object, value != 0);
        return;
    }
    QVariant variant(value);
    // The int becomes the property's own enum type first, so that write gets a value of the type
    // it stores.
    variant.convert(property.metaType());
    property.write(object, variant);
}

bool isStringList(const QObject* object) {
    return qobject_cast<const kit::StringList*>(object);
}

namespace {

// The Title object of a column, which carries the caption.
QObject* titleOf(const QObject* column) {
    // A null column is fine: findProperty then gives an invalid property and the result is
    // nullptr.
    const QMetaProperty title = findProperty(column, u"Title");
    return kindOf(title) == PropertyKind::Object ? readObject(column, title) : nullptr;
}

} // namespace

// A grid's column set is known by what it publishes: a collection whose items
// have a Title with a Caption.
bool isGridColumns(const QObject* object) {
    if (!isCollection(object))
        return false;
    // Asked first because an empty grid has no item to examine. For other collections the first
    // item decides, and an empty one gives false.
    if (object->inherits("kit::GridColumns"))
        return true;
    const QObject* title = titleOf(collectionItem(object, 0));
    return kindOf(title, u"Caption") == PropertyKind::Text;
}

bool isCollection(const QObject* object) {
    return qobject_cast<const kit::Collection*>(object);
}

int collectionCount(const QObject* collection) {
    const auto* items = qobject_cast<const kit::Collection*>(collection);
    return items ? items->count() : 0;
}

QObject* collectionItem(const QObject* collection, int index) {
    const auto* items = qobject_cast<const kit::Collection*>(collection);
    // Any index outside 0 to count - 1 gives nullptr, so callers may ask for item 0 of an empty
    // collection.
    if (!items || index < 0 || index >= items->count())
        return nullptr;
    return items->item(index);
}

QStringList stringListLines(const QObject* list) {
    const auto* lines = qobject_cast<const kit::StringList*>(list);
    return lines ? lines->lines() : QStringList();
}

void setStringListLines(QObject* list, const QStringList& lines) {
    if (auto* target = qobject_cast<kit::StringList*>(list))
        target->setLines(lines);
}

QStringList columnTitles(const QObject* columns) {
    QStringList titles;
    const int count = collectionCount(columns);
    for (int i = 0; i < count; ++i) {
        const QObject* title = titleOf(collectionItem(columns, i));
        const QMetaProperty caption = findProperty(title, u"Caption");
        // A column without a text caption still adds an empty string, which keeps titles[i] in
        // step with column i for setColumnTitles.
        titles << (kindOf(caption) == PropertyKind::Text ? readText(title, caption) : QString());
    }
    return titles;
}

void setColumnTitles(QObject* columns, const QStringList& titles) {
    // The shorter side decides: with 5 columns and 3 titles the last two columns keep their
    // captions, and surplus titles are ignored.
    const int count = int(std::min<qsizetype>(collectionCount(columns), titles.size()));
    for (int i = 0; i < count; ++i) {
        QObject* title = titleOf(collectionItem(columns, i));
        const QMetaProperty caption = findProperty(title, u"Caption");
        if (kindOf(caption) == PropertyKind::Text)
            writeText(title, caption, titles[i]);
    }
}

} // namespace localize
