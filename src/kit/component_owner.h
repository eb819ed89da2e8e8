#pragma once

#include "place.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <type_traits>

namespace kit {

// The ordered list of components that a window (or another component) owns: every
// control, menu item and non-visual component placed on it, in creation order,
// whatever its visual parent. A component is a QObject whose objectName is its
// design name; it leaves the list by itself when it is destroyed.
class ComponentOwner {
public:
    // self is the window (or component) that owns the list.
    explicit ComponentOwner(QObject* self)
        : self_(self) {}
    ComponentOwner(const ComponentOwner&) = delete;
    ComponentOwner& operator=(const ComponentOwner&) = delete;
    // Components that have no QObject parent are destroyed with their owner; the
    // others go with their parents.
    virtual ~ComponentOwner();

    // The object that owns the components (the window itself).
    QObject* ownerObject() const { return self_; }
    // Where controls go when their design row names no parent.
    virtual QWidget* clientWidget() = 0;

    int componentCount() const { return int(components_.size()); }
    QObject* component(int index) const { return components_.at(index); }
    QList<QObject*> components() const;
    // The component of that name among those owned here, ignoring letter case.
    QObject* findComponent(QStringView name) const;
    template <class T> T* findComponent(QStringView name) const {
        return qobject_cast<T*>(findComponent(name));
    }

    // Appends a component (moving it from a previous owner). Adding one that is
    // already owned here keeps its place.
    void insertComponent(QObject* component);
    void removeComponent(QObject* component);
    int componentIndex(const QObject* component) const;
    // Moves a component to another place in the list (clamped to the list).
    void setComponentIndex(QObject* component, int index);

    // Creates a component from its design row, owned here; see Design in place.h.
    template <class T> T* add(const Design& design);

private:
    void forget(QObject* component);

    QObject* self_;
    QList<QObject*> components_;
};

// The owner of a component, or nullptr.
QObject* ownerOf(const QObject* component);
// The component list of an object that owns components, or nullptr.
ComponentOwner* componentOwner(QObject* object);
const ComponentOwner* componentOwner(const QObject* object);

// The path of a component as seen from a window: the names of its owners below the
// window, each followed by ".", then its own name ("AboutBox1.Picture"). The window's
// own path is its name. Empty when the owner chain does not lead to the window or
// passes a component without a name.
QString componentPath(const QObject* component, const QObject* window);

namespace detail {
QWidget* contentParent(QObject* in, ComponentOwner& owner);
void placeNonVisual(QObject* component, QObject* in);
void applyPlace(QWidget* widget, const Place& place);

template <class T> void setText(T* component, const QString& text) {
    if constexpr (requires { component->setCaption(text); })
        component->setCaption(text);
    else if constexpr (requires { component->setText(text); })
        component->setText(text);
    else
        Q_ASSERT_X(false, "kit::add", "this kind has no caption or text");
}
} // namespace detail

template <class T> T* ComponentOwner::add(const Design& design) {
    T* component;
    if constexpr (std::is_base_of_v<QWidget, T>) {
        component = new T(detail::contentParent(design.in, *this));
    } else {
        component = new T(ownerObject());
    }
    component->setObjectName(design.name);
    insertComponent(component);
    if constexpr (std::is_base_of_v<QWidget, T>) {
        detail::applyPlace(component, design.at);
    } else {
        detail::placeNonVisual(component, design.in);
    }
    if (!design.text.isNull())
        detail::setText(component, design.text);
    if (design.source) {
        if constexpr (requires { component->setDataSource(design.source); })
            component->setDataSource(design.source);
        else
            Q_ASSERT_X(false, "kit::add", "this kind has no data source");
    }
    if (!design.field.isNull()) {
        if constexpr (requires { component->setDataField(design.field); })
            component->setDataField(design.field);
        else
            Q_ASSERT_X(false, "kit::add", "this kind has no data field");
    }
    if (!design.hint.isNull()) {
        if constexpr (requires { component->setHint(design.hint); })
            component->setHint(design.hint);
        else
            Q_ASSERT_X(false, "kit::add", "this kind has no hint");
    }
    return component;
}

} // namespace kit
