/*
 * Keeps a scrolled client widget just large enough for the controls placed in it, so that
 * QScrollArea shows scroll bars when they reach beyond the box. An event filter on the client and
 * on its child widgets notices when one is added, removed, moved, resized, shown or hidden, and
 * fitClient then measures them afresh.
 */
#include "scroll_box.h"

#include "image.h"

#include <QChildEvent>
#include <QEvent>
#include <QKeyEvent>

namespace kit {

ScrollBox::ScrollBox(QWidget* parent)
    : QScrollArea(parent) {
    setWidgetResizable(false);
    auto* client = new QWidget;
    setWidget(client);
    client->installEventFilter(this);
    client->resize(0, 0);
}

bool ScrollBox::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::ChildAdded:
        if (auto* child = qobject_cast<QWidget*>(static_cast<QChildEvent*>(event)->child()))
            child->installEventFilter(this);
        fitClient();
        break;
    case QEvent::ChildRemoved:
        fitClient();
        break;
    case QEvent::Resize:
    case QEvent::Move:
    case QEvent::Show:
    case QEvent::Hide:
        // The client's own resizing is the result of fitClient, so it calls for no new measuring.
        if (watched != widget())
            fitClient();
        break;
    default:
        break;
    }
    return QScrollArea::eventFilter(watched, event);
}

void ScrollBox::keyPressEvent(QKeyEvent* event) {
    const bool press = event->modifiers() == Qt::NoModifier &&
                       (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter ||
                        event->key() == Qt::Key_Space);
    const QList<Image*> pictures = widget()->findChildren<Image*>(Qt::FindDirectChildrenOnly);
    if (press && pictures.size() == 1 && pictures.front()->isVisible()) {
        pictures.front()->click();
        return;
    }
    QScrollArea::keyPressEvent(event);
}

// The scrolled area reaches as far as the furthest control.
void ScrollBox::fitClient() {
    QRect extent;
    for (QObject* object : widget()->children()) {
        auto* child = qobject_cast<QWidget*>(object);
        // Tests isHidden, not isVisible, so controls count even before the box itself is on
        // screen.
        if (child && !child->isHidden())
            extent |= child->geometry();
    }
    // QRect's right() is left + width - 1: a control at 10 with width 50 ends at 59, giving 60.
    // Without controls it is -1, giving 0.
    widget()->resize(qMax(0, extent.right() + 1), qMax(0, extent.bottom() + 1));
}

} // namespace kit
