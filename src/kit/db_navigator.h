#pragma once

#include "collection.h"
#include "control.h"
#include "db/data_source.h"

#include <QList>
#include <QToolButton>

namespace kit {

// A row of buttons that act on a table: move, insert, delete (asking first), edit,
// post, cancel, refresh. The chosen buttons share the navigator's width. Each
// button's tooltip is its line of Hints; the navigator's own Hint shows elsewhere.
class DBNavigator : public QWidget, public Control<DBNavigator>, private db::DataLink {
    Q_OBJECT
    Q_PROPERTY(QObject* Hints READ hintsObject)
    Q_PROPERTY(bool ConfirmDelete READ confirmDelete WRITE setConfirmDelete)
    KIT_CONTROL_PROPERTIES

public:
    enum Button { First, Prior, Next, Last, Insert, Delete, Edit, Post, Cancel, Refresh };
    Q_ENUM(Button)
    static constexpr int kButtonCount = 10;

    explicit DBNavigator(QWidget* parent = nullptr);

    db::DataSource* dataSource() const { return DataLink::dataSource(); }
    void setDataSource(db::DataSource* source);

    // The buttons shown, in the order above.
    void setVisibleButtons(const QList<Button>& buttons);
    bool isButtonVisible(Button button) const;
    bool isButtonEnabled(Button button) const;
    QToolButton* button(Button button) const { return buttons_.at(button); }
    StringList* hints() const { return hints_; }
    bool confirmDelete() const { return confirmDelete_; }
    void setConfirmDelete(bool on) { confirmDelete_ = on; }

    // Does what the button does, as a click would.
    void press(Button button);

signals:
    // A button was clicked and its action done.
    void clicked(kit::DBNavigator::Button button);
    // The user has agreed to delete the current row, which is about to go.
    void deleting();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QObject* hintsObject() const { return hints_; }
    void act(Button button);
    void layoutButtons();
    void updateButtons();
    void updateHints();

    void activeChanged() override { updateButtons(); }
    void dataSetChanged() override { updateButtons(); }
    void recordMoved() override { updateButtons(); }
    void stateChanged() override { updateButtons(); }

    QList<QToolButton*> buttons_;
    QList<bool> visible_;
    StringList* hints_;
    bool confirmDelete_ = true;
};

} // namespace kit
