#pragma once

#include <QObject>
#include <QStringList>

namespace kit {

// An object property that holds items reached by index, each item publishing its
// own properties by name (a grid's Columns, a status bar's Panels). The localizer
// reaches item i of collection property P of component C under the key "C.P[i].Name".
class Collection : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    Q_INVOKABLE virtual int count() const = 0;
    Q_INVOKABLE virtual QObject* item(int index) const = 0;
};

// A list of text lines published as an object property (a navigator's Hints, ...);
// by name it is read and written as a whole.
class StringList : public QObject {
    Q_OBJECT
    Q_PROPERTY(QStringList Lines READ lines WRITE setLines NOTIFY changed)
public:
    using QObject::QObject;

    const QStringList& lines() const { return lines_; }
    void setLines(const QStringList& lines);
    Q_INVOKABLE int count() const { return int(lines_.size()); }
    Q_INVOKABLE QString line(int index) const { return lines_.value(index); }
    Q_INVOKABLE void setLine(int index, const QString& text);

signals:
    void changed();

private:
    QStringList lines_;
};

} // namespace kit
