// The walk over a window's components that captures the design texts and writes
// the language files.
#include "custom_language_source.h"
#include "form_localizer.h"
#include "kit/component_owner.h"
#include "name_value_lines.h"
#include "property_access.h"
#include "value_codec.h"

using namespace localize;

namespace {

// A component: something placed on a window, as opposed to a sub-object.
bool isComponent(QObject* object) {
    // An object that owns components but has no owner itself also counts; null does not.
    return object && (kit::ownerOf(object) || kit::componentOwner(object));
}

} // namespace

// Lists the window first, then its components depth first, each entered frame followed by its own
// components. Excluding the window drops only the window itself; its components are still listed.
// Without a window the list is empty.
QList<QObject*> TQFormLocalizer::walkedObjects(bool skipExcluded) const {
    QList<QObject*> objects;
    QObject* const win = window();
    if (!win)
        return objects;
    auto excluded = [&](const QObject* object) {
        return skipExcluded && containsLine(excluded_, kit::componentPath(object, win));
    };
    if (!excluded(win))
        objects << win;
    const bool frames = saveOptions_.testFlag(soIncludeFrames);
    auto addComponents = [&](auto& self, const kit::ComponentOwner& owner) -> void {
        for (QObject* component : owner.components()) {
            // The test comes before the descent, so an excluded frame takes everything inside it
            // out of the walk.
            if (excluded(component))
                continue;
            objects << component;
            if (const kit::ComponentOwner* frame = kit::componentOwner(component); frames && frame)
                self(self, *frame);
        }
    };
    if (const kit::ComponentOwner* list = kit::componentOwner(win))
        addComponents(addComponents, *list);
    return objects;
}

void TQFormLocalizer::walk(const QStringList& names, const WalkSink& sink) {
    for (QObject* object : walkedObjects(true))
        handleObject(object, QString(), names, sink);
}

void TQFormLocalizer::SaveToSource() {
    TQCustomLocalizer::SaveToSource();
    SaveSection(ownerName());
}

void TQFormLocalizer::SaveSection(const QString& section) {
    if (!translationActive() || !window())
        return;
    // The null list of originals makes handleObject write to the source.
    walk(propNames_, {nullptr, section.isEmpty() ? ownerName() : section});
}

// Gives "Caption" for the window, "Button1.Caption" for a component and "List1.Items[2].Caption"
// for a collection item whose prefix is "List1.Items[2]". An object without a path from the window
// gives an empty key, which handleObject skips.
QString TQFormLocalizer::keyOf(const QObject* object, const QString& prefix,
                               const QString& name) const {
    if (!prefix.isEmpty())
        return prefix + u'.' + name;
    if (object == window())
        return name;
    const QString path = kit::componentPath(object, window());
    return path.isEmpty() ? QString() : path + u'.' + name;
}

// Follows the dependency lines from name to name, then walks the resulting path from the object.
// With "Hint=Caption" and "Caption=Action.Caption", Hint leads to Caption and on to
// Action.Caption, so the result is the component held in property Action, with its Caption. When a
// segment on the way leads to no component, the property itself is the result.
TQFormLocalizer::Target TQFormLocalizer::resolveDependency(QObject* object,
                                                           const QString& name) const {
    QString path = name;
    QStringList seen{name};
    for (qsizetype at = indexOfName(dependencies_, path); at >= 0;
         at = indexOfName(dependencies_, path)) {
        const QString next = lineValue(dependencies_[at]);
        if (containsLine(seen, next)) {
            path = name; // a circle: the property itself
            break;
        }
        seen << next;
        path = next;
    }
    if (path == name)
        return {object, name};
    const QStringList segments = path.split(u'.');
    QObject* current = object;
    // The last segment names the property, so just the segments before it are read as objects; a
    // path without a dot stays on the same object.
    for (qsizetype i = 0; i + 1 < segments.size(); ++i) {
        const QMetaProperty property = findProperty(current, segments[i]);
        QObject* next =
            kindOf(property) == PropertyKind::Object ? readObject(current, property) : nullptr;
        if (!isComponent(next))
            return {object, name};
        current = next;
    }
    return {current, segments.back()};
}

// nullopt means there is no text to save, while an empty string is a text that soSaveEmpty can
// still let through.
std::optional<QString> TQFormLocalizer::textOf(QObject* object, const QString& name,
                                               const QString& prefix, const QStringList& names,
                                               const WalkSink& sink) {
    const QMetaProperty property = findProperty(object, name);
    const PropertyKind kind = kindOf(property);
    if (kind == PropertyKind::Absent)
        return std::nullopt;
    const QString path = kit::componentPath(object, window());
    if (prefix.isEmpty() && object != window() && path.isEmpty())
        return std::nullopt;
    if (kind == PropertyKind::Text)
        return readText(object, property);
    if (kind != PropertyKind::Object)
        return std::nullopt;

    QObject* value = readObject(object, property);
    if (isStringList(value))
        return toCommaText(stringListLines(value));
    if (isGridColumns(value))
        return toCommaText(columnTitles(value));
    if (!isCollection(value))
        return std::nullopt;
    // The items of any other collection are walked, each under its own key prefix.
    const QString base = prefix.isEmpty() ? path : prefix;
    const QString collection = QString::fromLatin1(property.name());
    const int count = collectionCount(value);
    for (int i = 0; i < count; ++i) {
        const QString itemPrefix = base + u'.' + QStringLiteral("%1[%2]").arg(collection).arg(i);
        handleObject(collectionItem(value, i), itemPrefix, names, sink);
    }
    // The items have been handled by now; the empty result keeps the collection's own key out
    // unless soSaveEmpty is set.
    return QString();
}

void TQFormLocalizer::handleObject(QObject* object, const QString& prefix, const QStringList& names,
                                   const WalkSink& sink) {
    if (!object)
        return;
    for (const QString& name : names) {
        const Target resolved = resolveDependency(object, name);
        const bool viaDependency = resolved.object != object || resolved.property != name;
        std::optional<QString> text =
            textOf(resolved.object, resolved.property, prefix, names, sink);
        if ((!text || text->isEmpty()) && viaDependency &&
            saveOptions_.testFlag(soIgnoreDependencyIfEmpty))
            text = textOf(object, name, prefix, names, sink);
        // A text of blanks alone counts as empty here, yet a text that passes keeps its blanks.
        if (!text || (trimBlanks(*text).isEmpty() && !saveOptions_.testFlag(soSaveEmpty)))
            continue;
        // The key names the walked object and property, even when the text came from elsewhere
        // through a dependency.
        const QString key = keyOf(object, prefix, name);
        if (key.isEmpty())
            continue;
        if (sink.originals) {
            setValueOfName(*sink.originals, key, encodeValue(*text));
            continue;
        }
        TQCustomLanguageSource* const source = Source();
        if (!source)
            return;
        // Chosen again for each text, since event handlers and the items of collections run
        // between writes.
        source->SetSection(sink.section);
        QString value = *text;
        bool allow = true;
        DoPropertySaving(object, name, allow, value);
        // A refusal also ends the remaining names of this object; the walk goes on with the next
        // one.
        if (!allow)
            break;
        source->WriteValue(key, value);
        DoPropertySaved(object, name, value);
    }
}
