/*
 * Places child widgets according to the properties they publish, with one helper object for each
 * parent. alignChanged and anchorsChanged create that DockLayout as a child of the parent. Its
 * event filter on the parent and the watched children calls realign, which first lets anchored
 * children follow the parent's change of size and then deals out the free rectangle to the aligned
 * ones.
 */
#include "control.h"

#include <QEvent>
#include <QPointer>
#include <array>

// Docking: the children of a widget that publish an Align other than None share
// out the parent's contents rectangle, Top first, then Bottom, Left, Right and
// Client, each kind in creation order. Anchors: a child anchored to the right or
// bottom edge keeps its distance to it as the parent changes size. Both are kept
// whenever the parent or a docked child changes size or visibility.
namespace kit::dock {

namespace {

Align alignOf(const QObject* child) {
    // A widget without the property gives an invalid value and counts as unaligned, so plain
    // widgets can stand among docked ones.
    const QVariant value = child->property("Align");
    return value.isValid() ? value.value<Align>() : Align::None;
}

Anchors anchorsOf(const QObject* child) {
    const QVariant value = child->property("Anchors");
    return value.isValid() ? value.value<Anchors>() : Anchors(AnchorLeft | AnchorTop);
}

// Moves or stretches an anchored child by the change of its parent's size.
void follow(QWidget* child, QSize change) {
    const Anchors anchors = anchorsOf(child);
    QRect r = child->geometry();
    // When the parent grows by 100, a child 50 wide at x 200 moves to 300 if anchored right only;
    // anchored left and right it stays at 200 and becomes 150 wide.
    if (anchors & AnchorRight) {
        if (anchors & AnchorLeft)
            r.setWidth(r.width() + change.width());
        else
            r.moveLeft(r.left() + change.width());
    }
    if (anchors & AnchorBottom) {
        if (anchors & AnchorTop)
            r.setHeight(r.height() + change.height());
        else
            r.moveTop(r.top() + change.height());
    }
    if (r != child->geometry())
        child->setGeometry(r);
}

class DockLayout : public QObject {
public:
    explicit DockLayout(QWidget* parent)
        : QObject(parent)
        , parent_(parent)
        , size_(parent->size()) {
        // of() finds the helper by this name, so the two literals must agree. The parent owns the
        // helper and deletes it.
        setObjectName(QStringLiteral("_kit_dock"));
        parent->installEventFilter(this);
    }

    static DockLayout* of(QWidget* parent) {
        return parent->findChild<DockLayout*>(QStringLiteral("_kit_dock"),
                                              Qt::FindDirectChildrenOnly);
    }

    void watch(QWidget* child) {
        if (!watched_.contains(child)) {
            watched_.append(child);
            child->installEventFilter(this);
        }
    }

    void realign() {
        // Placing a child sends resize and move events that come back through eventFilter; the
        // flag stops them from starting another pass.
        if (busy_)
            return;
        busy_ = true;
        const QSize change = parent_->size() - size_;
        // Stored at once, so that the next pass moves anchored children only by what has changed
        // since this one.
        size_ = parent_->size();
        if (!change.isNull()) {
            for (QObject* object : parent_->children()) {
                auto* child = qobject_cast<QWidget*>(object);
                if (child && !child->isWindow() && alignOf(child) == Align::None)
                    follow(child, change);
            }
        }
        // In a 400 by 300 parent, a Top child 30 high leaves 400 by 270, a Left child 100 wide
        // then leaves 300 by 270, and Client fills that.
        QRect free = parent_->contentsRect();
        constexpr std::array order{Align::Top, Align::Bottom, Align::Left, Align::Right,
                                   Align::Client};
        for (Align kind : order) {
            for (QObject* object : parent_->children()) {
                auto* child = qobject_cast<QWidget*>(object);
                // isHidden rather than !isVisible: children of a parent not yet shown still get
                // their place.
                if (!child || child->isWindow() || child->isHidden() || alignOf(child) != kind)
                    continue;
                place(child, kind, free);
            }
        }
        busy_ = false;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
        case QEvent::Resize:
        case QEvent::Move:
        case QEvent::Show:
        case QEvent::Hide:
        case QEvent::ChildRemoved:
            // A child whose Align went back to None stays watched, but its events no longer cause
            // a pass.
            if (watched == parent_ || alignOf(watched) != Align::None)
                realign();
            break;
        default:
            break;
        }
        return false;
    }

private:
    static void place(QWidget* child, Align kind, QRect& free) {
        const QSize size = child->size();
        switch (kind) {
        case Align::Top:
            child->setGeometry(free.left(), free.top(), free.width(), size.height());
            free.setTop(free.top() + size.height());
            break;
        case Align::Bottom:
            // QRect::bottom() is the last row inside, hence the + 1: with bottom 299 and height 20
            // the child covers 280 to 299, and the free area then ends at 279.
            child->setGeometry(free.left(), free.bottom() + 1 - size.height(), free.width(),
                               size.height());
            free.setBottom(free.bottom() - size.height());
            break;
        case Align::Left:
            child->setGeometry(free.left(), free.top(), size.width(), free.height());
            free.setLeft(free.left() + size.width());
            break;
        case Align::Right:
            child->setGeometry(free.right() + 1 - size.width(), free.top(), size.width(),
                               free.height());
            free.setRight(free.right() - size.width());
            break;
        case Align::Client:
            // The free rectangle is not reduced, so several Client children lie on top of each
            // other.
            child->setGeometry(free);
            break;
        case Align::None:
            break;
        }
    }

    QWidget* parent_;
    QSize size_; // the parent's size the children were laid out for
    QList<QPointer<QWidget>> watched_;
    bool busy_ = false;
};

} // namespace

void realignTree(QWidget* root) {
    // The root goes first, since its pass may resize the widgets visited below.
    if (DockLayout* layout = DockLayout::of(root))
        layout->realign();
    for (QWidget* child : root->findChildren<QWidget*>()) {
        if (DockLayout* layout = DockLayout::of(child))
            layout->realign();
    }
}

void anchorsChanged(QWidget* child) {
    // Creating the helper records the parent's present size; nothing moves until that size
    // changes.
    if (QWidget* parent = child->parentWidget(); parent && !DockLayout::of(parent))
        new DockLayout(parent);
}

void alignChanged(QWidget* child) {
    QWidget* parent = child->parentWidget();
    if (!parent)
        return;
    DockLayout* layout = DockLayout::of(parent);
    if (!layout)
        layout = new DockLayout(parent);
    layout->watch(child);
    layout->realign();
}

} // namespace kit::dock
