#include "control.h"

namespace kit::props {

QString hint(const QWidget* w) {
    return w->toolTip();
}

void setHint(QWidget* w, const QString& hint) {
    w->setToolTip(hint);
}

bool parentFont(const QWidget* w) {
    return !w->testAttribute(Qt::WA_SetFont);
}

void setParentFont(QWidget* w, bool on) {
    if (on == parentFont(w))
        return;
    if (on) {
        w->setFont(QFont());
    } else {
        QFont own = w->font();
        own.setResolveMask(QFont::AllPropertiesResolved);
        w->setFont(own);
    }
}

namespace {

// The resolve bits of one role in every colour group.
quint64 roleBits(QPalette::ColorRole role) {
    quint64 bits = 0;
    for (int group = 0; group < QPalette::NColorGroups; ++group)
        bits |= quint64(1) << (group * QPalette::NColorRoles + role);
    return bits;
}

} // namespace

// A colour set on a control is kept in its palette so that children inherit it,
// as a control's font colour and colour pass to controls placed on it.
QColor fontColor(const QWidget* w) {
    if (!(w->palette().resolveMask() & roleBits(QPalette::WindowText)))
        return {};
    return w->palette().color(QPalette::WindowText);
}

void setFontColor(QWidget* w, const QColor& color) {
    QPalette pal = w->palette();
    for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        if (color.isValid())
            pal.setColor(role, color);
        else
            pal.setResolveMask(pal.resolveMask() & ~roleBits(role));
    }
    w->setPalette(pal); // unresolved roles follow the parent again
}

QColor color(const QWidget* w) {
    if (!w->autoFillBackground())
        return {};
    return w->palette().color(QPalette::Window);
}

void setColor(QWidget* w, const QColor& color) {
    QPalette pal = w->palette();
    if (color.isValid()) {
        pal.setColor(QPalette::Window, color);
        w->setPalette(pal);
    }
    w->setAutoFillBackground(color.isValid());
}

BiDiMode biDiMode(const QWidget* w, BiDiMode stored) {
    if (w->testAttribute(Qt::WA_SetLayoutDirection))
        return stored;
    return w->layoutDirection() == Qt::RightToLeft ? BiDiMode::RightToLeft : BiDiMode::LeftToRight;
}

void setBiDiMode(QWidget* w, BiDiMode mode) {
    w->setLayoutDirection(mode == BiDiMode::LeftToRight ? Qt::LeftToRight : Qt::RightToLeft);
}

bool parentBiDiMode(const QWidget* w) {
    return !w->testAttribute(Qt::WA_SetLayoutDirection);
}

void setParentBiDiMode(QWidget* w, bool on) {
    if (on)
        w->unsetLayoutDirection();
    else if (parentBiDiMode(w))
        w->setLayoutDirection(w->layoutDirection());
}

} // namespace kit::props
