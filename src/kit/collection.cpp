/*
 * Stores text lines and then emits changed.
 */
#include "collection.h"

namespace kit {

void StringList::setLines(const QStringList& lines) {
    if (lines_ == lines)
        return;
    lines_ = lines;
    emit changed();
}

void StringList::setLine(int index, const QString& text) {
    if (index < 0)
        return;
    while (lines_.size() <= index)
        lines_.append(QString());
    lines_[index] = text;
    emit changed();
}

} // namespace kit
