/*
 * Runs the task list window on the shared tables of DM. showList sets a filter for today on
 * OpgaverTable, and the grid shows that table through OpgaverSource. The buttons that change a
 * task follow one path: chosenTask reads the current row's number, a function in data changes the
 * task, and showList filters again and looks the same number up. Printing and exporting start from
 * the same table, while the calendar file is built from DM as a whole. The journal tables must be
 * open before the window is made, which showTaskList sees to.
 */
#include "opgave_form.h"

#include "dagbog_form.h"
#include "data/dm.h"
#include "data/journal.h"
#include "db/table.h"
#include "icalendar.h"
#include "journal_lists.h"
#include "journal_texts.h"
#include "kit/buttons.h"
#include "kit/control_names.h"
#include "kit/db_grid.h"
#include "kit/dialogs.h"
#include "kit/fonts.h"
#include "kit/handlers.h"
#include "kit/label.h"
#include "kit/window_size.h"
#include "localize/form_localizer.h"
#include "localize/form_resizer.h"

#include <QDateTime>
#include <QDir>
#include <QSaveFile>

using journal::texts::text;
namespace texts = journal::texts;

const QSize TOpgaveForm::kDesignSize(876, 560);

// Both ends of the range are included, and nothing marks off today, so overdue tasks pass as well.
// On 20 December with 14 days ahead, the upper end becomes 3 January of the next year, written
// '03-01-' and the year, day first like the lower end.
QString dueFilter(const QDate& today, int daysAhead) {
    // A task done once keeps no date; a date is never before 1900.
    return QStringLiteral("Naeste >= '01-01-1900' and Naeste <= '%1'")
        .arg(today.addDays(daysAhead).toString(QStringLiteral("dd-MM-yyyy")));
}

// The controls must exist before their signals are connected. CaptureLayout comes last, when every
// control stands at its design position, because ResizeControls later works from what was
// captured.
TOpgaveForm::TOpgaveForm(TQCustomLanguageSource* source, QWidget* parent)
    : kit::Form(parent)
    , source_(source) {
    setObjectName(QStringLiteral("OpgaveForm"));
    setCaption(QStringLiteral("Opgaver"));
    setBorderIcons(kit::SystemMenu);
    setPosition(kit::Position::ScreenCenter);
    setClientSize(kDesignSize.width(), kDesignSize.height());

    createControls();
    kit::setSmallestShare(this, 0.7, 0.7);
    // "Columns" is named here because the grid's headings are set as Danish text in createControls
    // and need translating along with the captions.
    QFormLocalizer1 = placeFormLocalizer(this, {"Caption", "Hint", "Columns"}, source);
    FormResizer1 = placeFormResizer(this);

    kit::connect(Button1, &kit::Button::clicked, this, &TOpgaveForm::Button1Click);
    kit::connect(Button2, &kit::Button::clicked, this, &TOpgaveForm::Button2Click);
    kit::connect(Button3, &kit::Button::clicked, this, &TOpgaveForm::Button3Click);
    kit::connect(Button4, &kit::Button::clicked, this, &TOpgaveForm::Button4Click);
    kit::connect(Button5, &kit::Button::clicked, this, &TOpgaveForm::Button5Click);
    kit::connect(Button7, &kit::Button::clicked, this, &TOpgaveForm::Button7Click);
    kit::connect(Button8, &kit::Button::clicked, this, &TOpgaveForm::Button8Click);
    kit::connect(Button6, &kit::Button::clicked, this, [this] { close(); });
    // A double click on a row does the same as "Dagbog", including the check for an empty list.
    kit::connect(DBGrid1, &kit::DBGrid::dblClick, this, &TOpgaveForm::Button4Click);
    FormResizer1->CaptureLayout();
}

TOpgaveForm::~TOpgaveForm() = default;

void TOpgaveForm::createControls() {
    Label1 = add<kit::Label>({.name = "Label1",
                              .at = {10, 10},
                              .text = "Forsinkede opgaver, dagens og de næste 14 dages"});
    Label1->setFont(kit::designFont(QStringLiteral("MS Sans Serif"), 10, kit::Bold));
    DBGrid1 = add<kit::DBGrid>(
        {.name = "DBGrid1", .at = {10, 35, 856, 425}, .source = DM->OpgaverSource});
    // Tasks are changed through the buttons only, so that each change goes through the functions
    // in data and is followed by a new filtering.
    DBGrid1->setReadOnly(true);
    DBGrid1->columns()->add(QStringLiteral("Naeste"), QStringLiteral("Dato"))->setWidth(80);
    DBGrid1->columns()->add(QStringLiteral("Status"), QStringLiteral("Status"))->setWidth(80);
    DBGrid1->columns()->add(QStringLiteral("Opgave"), QStringLiteral("Opgave"))->setWidth(300);
    DBGrid1->columns()
        ->add(QStringLiteral("Hvem"), QStringLiteral("Plante eller anlæg"))
        ->setWidth(220);
    DBGrid1->columns()->add(QStringLiteral("Gentages"), QStringLiteral("Gentages"))->setWidth(140);
    kit::setAccessibleTexts(DBGrid1, {"Opgaver", "Tasks", "Oppgaver", "Uppgifter", "Aufgaben"});

    Button1 = add<kit::Button>({.name = "Button1", .at = {10, 475, 120, 30}, .text = "Udført"});
    Button2 =
        add<kit::Button>({.name = "Button2", .at = {140, 475, 160, 30}, .text = "Udsæt en dag"});
    Button3 =
        add<kit::Button>({.name = "Button3", .at = {310, 475, 160, 30}, .text = "Udsæt en uge"});
    Button4 = add<kit::Button>({.name = "Button4", .at = {480, 475, 120, 30}, .text = "Dagbog"});
    Button5 = add<kit::Button>(
        {.name = "Button5", .at = {10, 515, 160, 30}, .text = "Eksporter kalender"});
    Button7 = add<kit::Button>({.name = "Button7", .at = {180, 515, 120, 30}, .text = "Udskriv"});
    Button8 = add<kit::Button>({.name = "Button8", .at = {310, 515, 120, 30}, .text = "Eksporter"});
    Button6 = add<kit::Button>({.name = "Button6", .at = {746, 515, 120, 30}, .text = "Luk"});

    // The order follows the places on the window, not the button numbers: Button6, "Luk", stands
    // last in the bottom row. Each step links a control to the one before it, so the nine controls
    // take eight calls and the loop starts at 1.
    const QList<QWidget*> order{DBGrid1, Button1, Button2, Button3, Button4,
                                Button5, Button7, Button8, Button6};
    for (qsizetype i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order.at(i - 1), order.at(i));
}

void TOpgaveForm::FormShow() {
    showList();
    DBGrid1->setFocus();
}

void TOpgaveForm::FormResize() {
    FormResizer1->ResizeControls();
}

// Sets the filter anew on each call, so a window left open past midnight moves on to the new day
// at the next action.
void TOpgaveForm::showList(int nr) {
    db::Table& tasks = *DM->OpgaverTable;
    tasks.checkBrowseMode();
    tasks.setFilter(dueFilter(data::localDay(QDateTime::currentDateTime())));
    // With nr 0 there is no task to return to. A task that has moved past the filter's last day is
    // not found either, and in both cases the first row becomes current.
    if (nr == 0 || !tasks.locate(QStringLiteral("Nr"), nr))
        tasks.first();
}

// Callers must stop on 0. The user has already had the message by then, so they add none of their
// own.
int TOpgaveForm::chosenTask() const {
    const db::Table& tasks = *DM->OpgaverTable;
    if (tasks.isEmpty()) {
        kit::Dialogs::information(text(texts::kPickTask));
        return 0;
    }
    return tasks.fieldByName(QStringLiteral("Nr")).asInteger();
}

// The number is kept in nr before the task is marked done, since the current row may be another
// one once the table has changed. showList then needs only the number to find the task again.
void TOpgaveForm::Button1Click() {
    if (const int nr = chosenTask()) {
        data::markTaskDone(*DM, nr, data::localDay(QDateTime::currentDateTime()));
        showList(nr);
    }
}

void TOpgaveForm::Button2Click() {
    if (const int nr = chosenTask()) {
        data::postponeTask(*DM, nr, 1);
        showList(nr);
    }
}

void TOpgaveForm::Button3Click() {
    if (const int nr = chosenTask()) {
        data::postponeTask(*DM, nr, 7);
        showList(nr);
    }
}

// The journal of the chosen task's owner; the list is as it was afterwards.
void TOpgaveForm::Button4Click() {
    const int nr = chosenTask();
    if (nr == 0)
        return;
    // The owner is read from the current row before the journal window opens. A code that
    // ownerFromCode does not know counts as the garden, so there is still a journal to show.
    const db::Table& tasks = *DM->OpgaverTable;
    const data::OwnerRef owner{
        data::ownerFromCode(tasks.fieldByName(QStringLiteral("Ejer")).asString())
            .value_or(data::Owner::Garden),
        tasks.fieldByName(QStringLiteral("Regnr")).asInteger()};
    showJournal(source_, owner);
    showList(nr);
}

// Every task with a date, not only those in the list, so the phone's calendar holds
// the garden's whole year.
void TOpgaveForm::Button5Click() {
    const QString fileName = kit::Dialogs::saveFile({.title = text(texts::kCalendarTitle),
                                                     .filter = text(texts::kCalendarFilter),
                                                     .directory = QDir::homePath(),
                                                     .fileName = text(texts::kCalendarFileName),
                                                     .save = true,
                                                     .defaultSuffix = QStringLiteral("ics")});
    // An empty name means that the dialog was cancelled; nothing is written and no message
    // follows.
    if (fileName.isEmpty())
        return;
    const std::vector<journal::CalendarTask> tasks = journal::calendarTasks(*DM);
    // QSaveFile writes to a temporary file and puts it in place of the chosen one only on commit.
    // If opening, writing or committing fails, an earlier calendar of that name stays as it was.
    QSaveFile file(fileName);
    QString reason;
    // The steps run until one fails, and reason takes that step's error. An empty reason
    // afterwards is what tells success from failure.
    if (!file.open(QIODevice::WriteOnly))
        reason = file.errorString();
    else if (file.write(journal::calendarText(tasks, QDateTime::currentDateTimeUtc())) < 0)
        reason = file.errorString();
    else if (!file.commit())
        reason = file.errorString();
    const QString shown = QDir::toNativeSeparators(fileName);
    // The failure text gets the path and the reason in one arg call, so a percent sign in the path
    // is not taken for a place to fill. In the other text the path goes in last for the same
    // reason.
    if (!reason.isEmpty())
        kit::Dialogs::error(text(texts::kCalendarFailed).arg(shown, reason));
    else
        kit::Dialogs::information(text(texts::kCalendarSaved).arg(tasks.size()).arg(shown));
}

void TOpgaveForm::Button7Click() {
    journal::printList(journal::taskList(*DM->OpgaverTable), this);
}

void TOpgaveForm::Button8Click() {
    journal::exportListAs(journal::taskList(*DM->OpgaverTable), text(texts::kTasksFileName));
}

// The tables are opened first because FormShow filters OpgaverTable and moves to a row as soon as
// the window appears.
void showTaskList(TQCustomLanguageSource* source) {
    DM->openJournalTables();
    kit::showModal<TOpgaveForm>(source);
}
