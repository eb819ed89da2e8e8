/*
 * Keeps two records in step: the owner's ordered list and, on the component itself, a property
 * pointing back at the owner. insertComponent and removeComponent change both, and a connection to
 * the destroyed signal drops a component that dies elsewhere. ownerOf reads the property, which
 * lets componentPath climb from owner to owner. The detail functions serve ComponentOwner::add,
 * choosing a widget's parent before it is created and its geometry or menu afterwards.
 */
#include "component_owner.h"

#include "control.h"
#include "menu.h"
#include "scroll_box.h"

#include <QWidget>

namespace kit {

namespace {

// The owner is kept on the component itself so that it needs no registry and goes
// away with the component.
constexpr const char* kOwnerProperty = "_kit_owner";

void setOwnerOf(QObject* component, QObject* owner) {
    // QPointer turns null when the owner is destroyed, so ownerOf then returns nullptr instead of
    // a dangling pointer.
    component->setProperty(kOwnerProperty, QVariant::fromValue(QPointer<QObject>(owner)));
}

} // namespace

ComponentOwner::~ComponentOwner() {
    // The loop walks a copy of the emptied list and disconnects each component before it may be
    // deleted, so no destroyed signal calls forget during the teardown.
    const QList<QObject*> owned = components_;
    components_.clear();
    for (QObject* component : owned) {
        QObject::disconnect(component, &QObject::destroyed, ownerObject(), nullptr);
        setOwnerOf(component, nullptr);
        if (!component->parent())
            delete component;
    }
}

QList<QObject*> ComponentOwner::components() const {
    return components_;
}

QObject* ComponentOwner::findComponent(QStringView name) const {
    if (name.isEmpty())
        return nullptr;
    for (QObject* component : components_) {
        if (component->objectName().compare(name, Qt::CaseInsensitive) == 0)
            return component;
    }
    return nullptr;
}

void ComponentOwner::insertComponent(QObject* component) {
    if (!component || components_.contains(component))
        return;
    // Must run before the new owner is recorded: removeComponent resets the owner property and
    // would otherwise erase the one set below.
    if (ComponentOwner* previous = componentOwner(ownerOf(component)))
        previous->removeComponent(component);
    components_.append(component);
    setOwnerOf(component, ownerObject());
    QObject::connect(component, &QObject::destroyed, ownerObject(),
                     [this, component] { forget(component); });
}

// Only ends the ownership: the component is not deleted, and one without a parent is then the
// caller's to destroy.
void ComponentOwner::removeComponent(QObject* component) {
    if (!components_.contains(component))
        return;
    forget(component);
    QObject::disconnect(component, &QObject::destroyed, ownerObject(), nullptr);
    setOwnerOf(component, nullptr);
}

void ComponentOwner::forget(QObject* component) {
    components_.removeAll(component);
}

int ComponentOwner::componentIndex(const QObject* component) const {
    return int(components_.indexOf(const_cast<QObject*>(component)));
}

void ComponentOwner::setComponentIndex(QObject* component, int index) {
    const int from = componentIndex(component);
    if (from < 0)
        return;
    // With three components, index 7 becomes 2 and -1 becomes 0.
    components_.move(from, qBound(0, index, componentCount() - 1));
}

QObject* ownerOf(const QObject* component) {
    if (!component)
        return nullptr;
    return component->property(kOwnerProperty).value<QPointer<QObject>>().data();
}

ComponentOwner* componentOwner(QObject* object) {
    return dynamic_cast<ComponentOwner*>(object);
}

const ComponentOwner* componentOwner(const QObject* object) {
    return dynamic_cast<const ComponentOwner*>(object);
}

QString componentPath(const QObject* component, const QObject* window) {
    if (!component || !window)
        return {};
    if (component == window)
        return window->objectName();
    QString path = component->objectName();
    if (path.isEmpty())
        return {};
    // For Picture owned by AboutBox1 in the window, the first owner is not the window, so the path
    // grows to "AboutBox1.Picture"; the next one is, and the path is returned without the window's
    // name.
    for (const QObject* owner = ownerOf(component); owner; owner = ownerOf(owner)) {
        if (owner == window)
            return path;
        if (owner->objectName().isEmpty())
            return {};
        path = owner->objectName() + u'.' + path;
    }
    return {};
}

namespace detail {

QWidget* contentParent(QObject* in, ComponentOwner& owner) {
    if (!in)
        return owner.clientWidget();
    if (auto* box = qobject_cast<ScrollBox*>(in))
        return box->client();
    if (auto* other = componentOwner(in))
        return other->clientWidget();
    auto* widget = qobject_cast<QWidget*>(in);
    Q_ASSERT_X(widget, "kit::add", "a control must be placed in a widget");
    return widget;
}

void placeNonVisual(QObject* component, QObject* in) {
    if (!in)
        return;
    if (auto* item = qobject_cast<MenuItem*>(component)) {
        if (auto* menu = qobject_cast<MainMenu*>(in))
            menu->addItem(item);
        else if (auto* parentItem = qobject_cast<MenuItem*>(in))
            parentItem->addItem(item);
    }
}

void applyPlace(QWidget* widget, const Place& place) {
    // A negative width or height keeps the current one: width -1 and height 20 turn a 75 by 25
    // widget into 75 by 20.
    const QSize size(place.width >= 0 ? place.width : widget->width(),
                     place.height >= 0 ? place.height : widget->height());
    // A label given a width in its design row keeps that size instead of fitting its text.
    if (place.width >= 0 && widget->metaObject()->indexOfProperty("AutoSize") >= 0)
        widget->setProperty("AutoSize", false);
    widget->setGeometry(QRect(QPoint(place.left, place.top), size));
    widget->show();
    const QVariant align = widget->property("Align");
    if (align.isValid() && align.value<Align>() != Align::None)
        dock::alignChanged(widget);
}

} // namespace detail
} // namespace kit
