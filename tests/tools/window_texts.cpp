/*
 * Reads the texts a window shows through Qt's property system and produces the matching "changed"
 * texts, so the two can be compared key by key. windowTexts takes the property names from the
 * window's localizer and asks the window and each component it owns for them, keying every result
 * by component path and property name. writeChangedCopy works on language files instead, yet marks
 * texts with the same changed function, so both sides agree on the form.
 */
#include "window_texts.h"

#include "kit/collection.h"
#include "kit/component_owner.h"
#include "kit/grid_columns.h"
#include "localize/custom_language_source.h"
#include "localize/form_localizer.h"
#include "localize/language_file.h"
#include "localize/value_codec.h"

#include <QMetaProperty>
#include <QWidget>

namespace tools_test {

namespace {

// The texts of one object's property, or nothing when it has no such property.
std::optional<QStringList> propertyTexts(const QObject* object, const QString& name) {
    const int index = object->metaObject()->indexOfProperty(name.toLatin1().constData());
    if (index < 0)
        return std::nullopt;
    const QMetaProperty property = object->metaObject()->property(index);
    if (property.metaType().id() == QMetaType::QString)
        return QStringList{property.read(object).toString()};
    // For a property that holds no QObject pointer this yields null, both casts below then fail,
    // and the property counts as having no texts.
    const QObject* value = property.read(object).value<QObject*>();
    if (const auto* columns = qobject_cast<const kit::GridColumns*>(value)) {
        QStringList titles;
        for (int i = 0; i < columns->count(); ++i)
            titles << columns->column(i)->title()->caption();
        return titles;
    }
    if (const auto* lines = qobject_cast<const kit::StringList*>(value))
        return lines->lines();
    return std::nullopt;
}

bool blank(const QStringList& texts) {
    // Only a lone blank item counts as blank; a list of two empty titles is kept, so item
    // positions survive.
    return texts.isEmpty() || (texts.size() == 1 && texts.front().trimmed().isEmpty());
}

bool isListKey(const QString& key) {
    return key.endsWith(QStringLiteral(".Columns"), Qt::CaseInsensitive);
}

QString changedValue(const QString& key, const QString& value) {
    if (!isListKey(key))
        return changed(value);
    // Items are marked one by one: A,B becomes «A» and «B», whereas marking the joined value would
    // give «A and B» once split.
    QStringList items = localize::fromCommaText(value);
    for (QString& item : items)
        item = changed(item);
    return localize::toCommaText(items);
}

} // namespace

TQFormLocalizer* localizerOf(QWidget& window) {
    for (QObject* component : kit::componentOwner(&window)->components()) {
        if (auto* localizer = qobject_cast<TQFormLocalizer*>(component))
            return localizer;
    }
    return nullptr;
}

WindowTexts windowTexts(QWidget& window) {
    WindowTexts texts;
    // The window must own a localizer, since the result is dereferenced directly.
    const QStringList names = localizerOf(window)->PropNames();
    QList<QObject*> objects{&window};
    objects << kit::componentOwner(&window)->components();
    for (const QObject* object : objects) {
        // The window's own keys have no prefix; a component's keys start with its path and a dot.
        const QString path =
            object == &window ? QString() : kit::componentPath(object, &window) + u'.';
        for (const QString& name : names) {
            const std::optional<QStringList> found = propertyTexts(object, name);
            if (found && !blank(*found))
                texts.insert(path + name, *found);
        }
    }
    return texts;
}

QString changed(const QString& text) {
    return QStringLiteral("«%1»").arg(text);
}

WindowTexts changed(const WindowTexts& texts) {
    WindowTexts result;
    for (auto it = texts.begin(); it != texts.end(); ++it) {
        QStringList items;
        for (const QString& item : it.value())
            items << changed(item);
        result.insert(it.key(), items);
    }
    return result;
}

void writeChangedCopy(const QString& from, const QString& to) {
    const TQLanguageFile source(from);
    TQLanguageFile copy(to);
    copy.Clear();
    for (const localize::IniSection& section : source.document().sections()) {
        const bool settings = section.name == QStringLiteral("General Settings");
        for (const localize::IniLine& line : section.lines) {
            // Lines that are not entries are left out of the copy.
            if (!line.isEntry)
                continue;
            // Decoding comes first so that the marks enclose the text itself, not its encoded
            // form.
            const QString value = localize::decodeValue(line.value);
            copy.WriteString(section.name.toString(), line.key.toString(),
                             settings ? value : changedValue(line.key.toString(), value));
        }
    }
}

} // namespace tools_test
