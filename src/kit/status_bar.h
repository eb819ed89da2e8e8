/*
 * Declares a status bar that shows either a single text or a list of panels. StatusBar creates the
 * list, code adds panels through panels(), and each panel acts on a label that sits in the bar.
 * Switching simplePanel only changes which labels are visible; texts and widths are kept.
 */
#pragma once

#include "collection.h"
#include "control.h"

#include <QStatusBar>

class QLabel;

namespace kit {

class StatusBar;

// One area of a status bar.
class StatusPanel : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString Text READ text WRITE setText)
    Q_PROPERTY(int Width READ width WRITE setWidth)

public:
    StatusPanel(StatusBar* bar, QLabel* label);

    QString text() const;
    void setText(const QString& text);
    int width() const;
    void setWidth(int width);
    // Driven by the bar's simplePanel state: the next setSimplePanel overrides whatever is set
    // here.
    void setShown(bool on);

private:
    // Belongs to the bar, which takes it over in addWidget; the panel does not delete it.
    QLabel* label_;
};

// The ordered list of a bar's panels; it only grows, so a panel keeps its index.
class StatusPanels : public Collection {
    Q_OBJECT
public:
    explicit StatusPanels(StatusBar* bar);

    int count() const override { return int(panels_.size()); }
    QObject* item(int index) const override { return panel(index); }
    // Null when the index is out of range.
    StatusPanel* panel(int index) const { return panels_.value(index); }
    StatusPanel* add(const QString& text = {}, int width = 50);

private:
    StatusBar* bar_;
    QList<StatusPanel*> panels_;
};

// A bar along the bottom of a window: one plain text area (SimplePanel) or panels.
class StatusBar : public QStatusBar, public Control<StatusBar> {
    Q_OBJECT
    Q_PROPERTY(QString SimpleText READ simpleText WRITE setSimpleText)
    Q_PROPERTY(bool SimplePanel READ simplePanel WRITE setSimplePanel)
    Q_PROPERTY(QObject* Panels READ panelsObject)
    KIT_CONTROL_PROPERTIES

public:
    explicit StatusBar(QWidget* parent = nullptr);

    const QString& simpleText() const { return simpleText_; }
    void setSimpleText(const QString& text);
    bool simplePanel() const { return simplePanel_; }
    void setSimplePanel(bool on);
    StatusPanels* panels() const { return panels_; }

private:
    friend class StatusPanels;
    QObject* panelsObject() const { return panels_; }

    QLabel* simpleLabel_;
    QString simpleText_;
    StatusPanels* panels_;
    bool simplePanel_ = false;
};

} // namespace kit
