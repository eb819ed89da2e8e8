#pragma once

#include <QMetaProperty>
#include <QString>
#include <QStringList>
#include <optional>

// Properties that components publish by name, as the localizer reads and writes
// them: texts, enumerations (flags count as one) and objects.
namespace localize {

enum class PropertyKind { Absent, Text, Enumeration, Object, Other };

// The published property of that name, letter case ignored; invalid when absent.
// Published are the design's names, which begin with a capital ("Caption",
// "Hint", "Font"); Qt's own properties ("text", "font") are not reached by name.
QMetaProperty findProperty(const QObject* object, QStringView name);
PropertyKind kindOf(const QMetaProperty& property);
PropertyKind kindOf(const QObject* object, QStringView name);

QString readText(const QObject* object, const QMetaProperty& property);
void writeText(QObject* object, const QMetaProperty& property, const QString& text);
QObject* readObject(const QObject* object, const QMetaProperty& property);
// Writes an enumeration by its number (false and true for flags).
void writeEnumeration(QObject* object, QStringView name, int value);

// Object properties the localizer treats as a whole.
bool isStringList(const QObject* object);
bool isGridColumns(const QObject* object);
bool isCollection(const QObject* object);
int collectionCount(const QObject* collection);
QObject* collectionItem(const QObject* collection, int index);

QStringList stringListLines(const QObject* list);
void setStringListLines(QObject* list, const QStringList& lines);
// The title captions of a grid's columns.
QStringList columnTitles(const QObject* columns);
// Sets the first titles; extra titles are ignored, missing ones leave the rest.
void setColumnTitles(QObject* columns, const QStringList& titles);

} // namespace localize
