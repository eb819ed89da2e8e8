/*
 * Runs a row of tool buttons that act on the table behind a data source. A click goes through
 * press, which checks the button and has the focused field written, then through act inside
 * runHandler, and ends in the clicked signal. In the other direction, notices from the data link
 * lead to updateButtons, which works out from the table's state what is enabled. Pictures, hints,
 * buttons and visibility are parallel lists indexed by the Button value, so a change to that enum
 * has to be carried through all of them.
 */
#include "db_navigator.h"

#include "db/table.h"
#include "dialogs.h"
#include "glyphs.h"
#include "handlers.h"
#include "language.h"
#include "typed_value.h"

#include <QToolButton>

namespace kit {

namespace {

glyphs::Glyph glyphOf(DBNavigator::Button button) {
    using G = glyphs::Glyph;
    constexpr G kinds[] = {G::First,  G::Prior, G::Next, G::Last,   G::Insert,
                           G::Delete, G::Edit,  G::Post, G::Cancel, G::Refresh};
    return kinds[button];
}

// The buttons' tooltips in the interface language, in the order of the buttons.
QStringList defaultHints() {
    static const LanguageTexts hints[] = {
        {"Første post", "First record", "Første post", "Första posten", "Erster Datensatz"},
        {"Forrige post", "Prior record", "Forrige post", "Föregående post", "Vorheriger Datensatz"},
        {"Næste post", "Next record", "Neste post", "Nästa post", "Nächster Datensatz"},
        {"Sidste post", "Last record", "Siste post", "Sista posten", "Letzter Datensatz"},
        {"Indsæt post", "Insert record", "Sett inn post", "Infoga post", "Datensatz einfügen"},
        {"Slet post", "Delete record", "Slett post", "Ta bort post", "Datensatz löschen"},
        {"Ret post", "Edit record", "Rediger post", "Redigera post", "Datensatz bearbeiten"},
        {"Gem ændringer", "Post edit", "Lagre endringer", "Spara ändringar",
         "Änderungen speichern"},
        {"Fortryd ændringer", "Cancel edit", "Angre endringer", "Ångra ändringar",
         "Änderungen verwerfen"},
        {"Opdater data", "Refresh data", "Oppdater data", "Uppdatera data", "Daten aktualisieren"},
    };
    QStringList lines;
    for (const LanguageTexts& hint : hints)
        lines << textInInterfaceLanguage(hint);
    return lines;
}

} // namespace

DBNavigator::DBNavigator(QWidget* parent)
    : QWidget(parent)
    , hints_(new StringList(this)) {
    for (int i = 0; i < kButtonCount; ++i) {
        auto* b = new QToolButton(this);
        const auto which = Button(i);
        b->setIcon(QIcon(glyphs::draw(glyphOf(which), palette().color(QPalette::ButtonText))));
        b->setToolButtonStyle(Qt::ToolButtonIconOnly);
        // A click takes the same way as a call from code, so the checks in press hold for both.
        connect(b, &QToolButton::clicked, this, [this, which] { press(which); });
        buttons_.append(b);
        visible_.append(true);
    }
    hints_->setLines(defaultHints());
    // Connected after the first lines are set: the first tooltips come from the direct call below,
    // later edits of the lines arrive through the signal.
    connect(hints_, &StringList::changed, this, &DBNavigator::updateHints);
    updateHints();
    resize(240, 25);
    updateButtons();
}

void DBNavigator::setDataSource(db::DataSource* source) {
    DataLink::setDataSource(source);
    updateButtons();
}

void DBNavigator::setVisibleButtons(const QList<Button>& shown) {
    // Only membership counts. Order and duplicates in the list change nothing, and an empty list
    // hides the whole row.
    for (int i = 0; i < kButtonCount; ++i)
        visible_[i] = shown.contains(Button(i));
    layoutButtons();
}

bool DBNavigator::isButtonVisible(Button b) const {
    return visible_.at(b);
}

bool DBNavigator::isButtonEnabled(Button b) const {
    return buttons_.at(b)->isEnabled();
}

void DBNavigator::press(Button b) {
    // Qt also counts a button as disabled while its parent is, so a disabled navigator ignores
    // press altogether.
    if (!isButtonVisible(b) || !isButtonEnabled(b))
        return;
    // Its buttons take no focus: a value the focused control holds is written first,
    // and one its field refuses is shown again and stops the button.
    if (!commitFocusedValue(window()))
        return;
    // The action runs inside runHandler, so what it throws is raised there; clicked is sent only
    // on a true result.
    if (runHandler([this, b] { act(b); }))
        emit clicked(b);
}

void DBNavigator::act(Button b) {
    db::Table* t = table();
    if (!t)
        return;
    switch (b) {
    case First:
        t->first();
        break;
    case Prior:
        t->prior();
        break;
    case Next:
        t->next();
        break;
    case Last:
        t->last();
        break;
    case Insert:
        t->insert();
        break;
    case Delete:
        // Data that can only be looked at is refused before the user is asked.
        if (t->state() != db::TableState::Insert)
            t->requireWritable();
        // Answering No throws instead of returning, since a plain return would look to press like
        // a finished deletion.
        if (confirmDelete_ && !Dialogs::question(deleteRecordQuestion()))
            throw db::Abort();
        // Sent before the removal, while the row to be deleted is still the current one.
        emit deleting();
        t->remove();
        break;
    case Edit:
        t->edit();
        break;
    case Post:
        // A new row that nothing was written into is dropped, as when the cursor
        // leaves it, rather than stored empty.
        if (t->state() == db::TableState::Insert)
            t->checkBrowseMode();
        else
            t->post();
        break;
    case Cancel:
        t->cancel();
        break;
    case Refresh:
        t->checkBrowseMode();
        break;
    }
}

void DBNavigator::updateButtons() {
    const db::Table* t = table();
    const bool open = t && t->isActive();
    const bool editing = open && t->isEditing();
    const int row = open ? t->recNo() : -1;
    const int rows = open ? t->recordCount() : 0;
    // While editing, all four moves are enabled, even with a single row. Otherwise row 0 turns
    // First and Prior off.
    const bool canLeave = open && (editing || row > 0);
    // With 5 rows, row 4 fails the test 4 < 4, so Next and Last go off. Row -1 stands for no
    // position and gives no way on either.
    const bool canGoOn = open && (editing || (row >= 0 && row < rows - 1));
    buttons_[First]->setEnabled(canLeave);
    buttons_[Prior]->setEnabled(canLeave);
    buttons_[Next]->setEnabled(canGoOn);
    buttons_[Last]->setEnabled(canGoOn);
    buttons_[Insert]->setEnabled(open);
    // Testing open first matters here, because t may be null.
    buttons_[Delete]->setEnabled(open && !t->isEmpty());
    buttons_[Edit]->setEnabled(open && !editing);
    buttons_[Post]->setEnabled(editing);
    buttons_[Cancel]->setEnabled(editing);
    buttons_[Refresh]->setEnabled(open);
}

void DBNavigator::updateHints() {
    for (int i = 0; i < kButtonCount; ++i)
        buttons_[i]->setToolTip(hints_->line(i));
}

void DBNavigator::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    layoutButtons();
}

// The shown buttons share the width; the first ones take the pixels left over.
void DBNavigator::layoutButtons() {
    const int count = int(std::count(visible_.begin(), visible_.end(), true));
    // Leaving early also keeps the division below from dividing by zero.
    if (count == 0) {
        for (QToolButton* b : buttons_)
            b->hide();
        return;
    }
    // A width of 245 with 10 buttons gives 24 each and 5 left over: the first five become 25 wide,
    // the rest 24, and together they fill the 245 exactly.
    const int each = width() / count;
    int extra = width() - each * count;
    int x = 0;
    for (int i = 0; i < kButtonCount; ++i) {
        QToolButton* b = buttons_[i];
        if (!visible_[i]) {
            b->hide();
            continue;
        }
        const int w = each + (extra > 0 ? 1 : 0);
        extra = qMax(0, extra - 1);
        b->setGeometry(x, 0, w, height());
        b->show();
        x += w;
    }
}

} // namespace kit
