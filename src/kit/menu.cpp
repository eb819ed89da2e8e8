/*
 * Keeps a tree of menu entries beside Qt's own menus: an entry is a QAction that lists its
 * children and points back to the entry or main menu holding it. Adding or removing one changes
 * both the list and the Qt widget, and the destructors clear the links on both sides, since the
 * lists do not own their entries. A click arrives in onTriggered, which settles the mark before it
 * emits clicked. checked_ holds the mark that counts, and the QAction's own state is made to
 * follow it.
 */
#include "menu.h"

#include <QActionGroup>
#include <QMenu>
#include <QMenuBar>
#include <QShortcut>

namespace kit {

// An "&" is skipped and the character after it copied as it is, so "&Fil" gives "Fil" and "A&&B"
// gives "A&B"; an "&" at the very end is dropped.
QString withoutMnemonics(const QString& caption) {
    QString plain;
    plain.reserve(caption.size());
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption.at(i) == u'&' && i + 1 < caption.size())
            ++i;
        else if (caption.at(i) == u'&')
            continue;
        plain += caption.at(i);
    }
    return plain;
}

QChar mnemonicOf(const QString& caption) {
    for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
        if (caption.at(i) != u'&')
            continue;
        if (caption.at(i + 1) != u'&')
            return caption.at(i + 1).toLower();
        // Steps over the second "&" of a pair, which would otherwise pass for a mark: "A&&B&C"
        // gives "c", not "b".
        ++i;
    }
    return {};
}

// --- MainMenu ---

MainMenu::MainMenu(QObject* parent)
    : QObject(parent) {}

// The items may outlive the menu (they are components of the window); they forget it.
MainMenu::~MainMenu() {
    for (MenuItem* item : std::as_const(items_))
        item->parentMenu_ = nullptr;
}

void MainMenu::addItem(MenuItem* item) {
    if (item->parentItem_)
        item->parentItem_->removeItem(item);
    item->parentMenu_ = this;
    items_.append(item);
    if (bar_)
        bar_->addAction(item);
}

QMenuBar* MainMenu::createMenuBar(QWidget* window) {
    // The window counts only when a bar is made. bar_ turns null if Qt deletes the bar, and the
    // next call then builds a new one from items_.
    if (!bar_) {
        bar_ = new QMenuBar(window);
        for (MenuItem* item : items_)
            bar_->addAction(item);
        // Alt on its own is the style's (it marks the bar for the arrow keys); F10
        // opens the first menu, as on the other desktop programs.
        auto* f10 = new QShortcut(QKeySequence(Qt::Key_F10), window);
        connect(f10, &QShortcut::activated, bar_, [bar = bar_.data()] {
            for (QAction* action : bar->actions()) {
                if (action->isVisible() && action->isEnabled() && !action->isSeparator()) {
                    bar->setActiveAction(action);
                    return;
                }
            }
        });
    }
    return bar_;
}

// --- MenuItem ---

MenuItem::MenuItem(QObject* parent)
    : QAction(parent) {
    connect(this, &QAction::triggered, this, &MenuItem::onTriggered);
}

MenuItem::~MenuItem() {
    if (parentItem_)
        parentItem_->items_.removeAll(this);
    if (parentMenu_)
        parentMenu_->items_.removeAll(this);
    // Entries below are let go here, not deleted. The submenu has no Qt parent, so it has to be
    // deleted by hand.
    for (MenuItem* child : std::as_const(items_))
        child->parentItem_ = nullptr;
    delete menu_;
}

void MenuItem::setCaption(const QString& caption) {
    caption_ = caption;
    const bool separator = caption == QLatin1String("-");
    setSeparator(separator);
    // Styles draw a separator's text beside its line, so a separator has none.
    setText(separator ? QString() : caption);
}

void MenuItem::setHint(const QString& hint) {
    hint_ = hint;
    setStatusTip(hint);
}

void MenuItem::setChecked(bool on) {
    checked_ = on;
    // Comes first because an action shows a mark only while it is checkable.
    updateCheckable();
    QAction::setChecked(on);
    if (on && radioItem_) {
        for (MenuItem* other : group()) {
            if (other != this && other->checked_) {
                other->checked_ = false;
                other->QAction::setChecked(false);
            }
        }
    }
}

void MenuItem::setRadioItem(bool on) {
    radioItem_ = on;
    if (on && !radioGroup_) {
        // A group of its own gives the entry the round mark of radio entries; the
        // exclusion within the design's group is kept here.
        radioGroup_ = new QActionGroup(this);
        // The optional form still counts as exclusive for the round mark, but lets the group's
        // single action lose its mark.
        radioGroup_->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
        radioGroup_->addAction(this);
    } else if (!on && radioGroup_) {
        radioGroup_->removeAction(this);
        delete radioGroup_;
        radioGroup_ = nullptr;
    }
    updateCheckable();
}

void MenuItem::setGroupIndex(int index) {
    groupIndex_ = index;
}

void MenuItem::insertItem(int index, MenuItem* item) {
    if (item->parentItem_)
        item->parentItem_->removeItem(item);
    if (!menu_) {
        menu_ = new QMenu;
        setMenu(menu_);
    }
    // Clamped only after the item has left its old parent, which may be this one: moving the first
    // of three entries to index 3 leaves two, so it goes in at 2, the end.
    index = qBound(0, index, itemCount());
    QAction* before = index < itemCount() ? items_.at(index) : nullptr;
    items_.insert(index, item);
    item->parentItem_ = this;
    menu_->insertAction(before, item);
}

void MenuItem::removeItem(MenuItem* item) {
    if (!items_.removeOne(item))
        return;
    item->parentItem_ = nullptr;
    if (menu_)
        menu_->removeAction(item);
}

// Qt has already flipped a checkable action when this runs. Without AutoCheck the flip is undone
// from checked_, so clicking a marked entry leaves it marked until the handler decides.
void MenuItem::onTriggered() {
    if (autoCheck_)
        setChecked(radioItem_ ? true : !checked_);
    else
        QAction::setChecked(checked_);
    emit clicked();
}

void MenuItem::updateCheckable() {
    setCheckable(radioItem_ || checked_ || autoCheck_);
}

const QList<MenuItem*>& MenuItem::siblings() const {
    // Gives the returned reference something lasting to refer to when the entry has no parent.
    static const QList<MenuItem*> none;
    if (parentItem_)
        return parentItem_->items_;
    if (parentMenu_)
        return parentMenu_->items_;
    return none;
}

QList<MenuItem*> MenuItem::group() const {
    QList<MenuItem*> members;
    for (MenuItem* sibling : siblings()) {
        if (sibling->radioItem_ && sibling->groupIndex_ == groupIndex_)
            members.append(sibling);
    }
    return members;
}

} // namespace kit
