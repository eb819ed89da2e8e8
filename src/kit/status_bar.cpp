/*
 * Switches a status bar between one stretching label and a row of panels, each a handle on a label
 * in the bar. The labels hold the panels' texts and widths, so the handles store neither.
 */
#include "status_bar.h"

#include "dialogs.h"

#include <QLabel>

namespace kit {

StatusPanel::StatusPanel(StatusBar* bar, QLabel* label)
    : QObject(bar)
    , label_(label) {}

QString StatusPanel::text() const {
    return label_->text();
}

void StatusPanel::setText(const QString& text) {
    label_->setText(text);
}

int StatusPanel::width() const {
    // The width is a minimum: a long text may widen the label while this still returns the value
    // set.
    return label_->minimumWidth();
}

void StatusPanel::setWidth(int width) {
    label_->setMinimumWidth(width);
}

void StatusPanel::setShown(bool on) {
    label_->setVisible(on);
}

StatusPanels::StatusPanels(StatusBar* bar)
    : Collection(bar)
    , bar_(bar) {}

StatusPanel* StatusPanels::add(const QString& text, int width) {
    auto* label = new QLabel(text);
    label->setTextFormat(Qt::PlainText);
    label->setMinimumWidth(width);
    bar_->addWidget(label);
    auto* panel = new StatusPanel(bar_, label);
    // A panel added while the simple text is showing starts hidden, until setSimplePanel(false)
    // shows them all.
    panel->setShown(!bar_->simplePanel());
    panels_.append(panel);
    return panel;
}

StatusBar::StatusBar(QWidget* parent)
    : QStatusBar(parent)
    , simpleLabel_(new QLabel(this))
    , panels_(new StatusPanels(this)) {
    simpleLabel_->setTextFormat(Qt::PlainText);
    addWidget(simpleLabel_, 1);
    // Agrees with simplePanel_, which starts false.
    simpleLabel_->hide();
    resize(width(), 19);
    setAlign(Align::Bottom);
}

void StatusBar::setSimpleText(const QString& text) {
    simpleText_ = text;
    // The label gets a converted text, so simpleText_ keeps the one that was set.
    simpleLabel_->setText(displayLineBreaks(text));
}

void StatusBar::setSimplePanel(bool on) {
    simplePanel_ = on;
    simpleLabel_->setVisible(on);
    for (int i = 0; i < panels_->count(); ++i)
        panels_->panel(i)->setShown(!on);
}

} // namespace kit
