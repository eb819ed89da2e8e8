/*
 * Ties a control's enabled state to a data source: every notice the link receives from the table
 * leads to the same check in update().
 */
#include "stored_row_link.h"

#include "db/data_source.h"
#include "db/table.h"

#include <QObject>
#include <QPointer>
#include <QWidget>

namespace journal {
namespace {

class StoredRowLink : public QObject, public db::DataLink {
public:
    StoredRowLink(QWidget* control, db::DataSource* source)
        : QObject(control)
        , control_(control) {
        setDataSource(source);
        // Sets the state at once, without waiting for a first notice.
        update();
    }

    void activeChanged() override { update(); }
    void dataSetChanged() override { update(); }
    void stateChanged() override { update(); }
    bool followsWhileFrozen() const override { return true; }

private:
    void update() {
        const db::Table* t = table();
        if (control_)
            control_->setEnabled(t && t->isActive() && t->state() != db::TableState::Insert &&
                                 !t->isEmpty());
    }

    // Turns null when the widget is destroyed, so update() then does nothing.
    QPointer<QWidget> control_;
};

} // namespace

void enableForStoredRow(QWidget* control, db::DataSource* source) {
    // The control is the link's parent and deletes it.
    new StoredRowLink(control, source);
}

} // namespace journal
