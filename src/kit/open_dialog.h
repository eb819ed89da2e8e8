#pragma once

#include <QObject>
#include <QString>

namespace kit {

// A file-open dialog component. Filter takes the design's form, pairs of a label
// and patterns separated by "|" ("Billede (*.jpg)|*.jpg"); the dialog itself is
// shown through kit::Dialogs.
class OpenDialog : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString Filter READ filter WRITE setFilter)
    Q_PROPERTY(QString Title READ title WRITE setTitle)
    Q_PROPERTY(QString FileName READ fileName WRITE setFileName)
    Q_PROPERTY(QString InitialDir READ initialDir WRITE setInitialDir)

public:
    explicit OpenDialog(QObject* parent = nullptr);

    const QString& filter() const { return filter_; }
    void setFilter(const QString& filter) { filter_ = filter; }
    const QString& title() const { return title_; }
    void setTitle(const QString& title) { title_ = title; }
    const QString& fileName() const { return fileName_; }
    void setFileName(const QString& name) { fileName_ = name; }
    const QString& initialDir() const { return initialDir_; }
    void setInitialDir(const QString& dir) { initialDir_ = dir; }

    // Lets the user choose a file; true with FileName set, false when cancelled.
    bool execute();

    // The filter in Qt's form ("Billede (*.jpg)").
    QString qtFilter() const;

private:
    QString filter_;
    QString title_;
    QString fileName_;
    QString initialDir_;
};

} // namespace kit
