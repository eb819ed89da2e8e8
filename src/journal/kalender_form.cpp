/*
 * Shows a month calendar with the days of tasks and journal entries marked, and beside it the
 * contents of the chosen day. monthContents gathers one month from the two tables into a map by
 * date; the form keeps that map in month_, draws the marks from it and looks up the chosen day in
 * it, so a click within the month reads no table. Turning the page replaces the map and the marks.
 * The journal tables have to be opened first, which showCalendar does; with them closed the
 * calendar stays without marks.
 */
#include "kalender_form.h"

#include "data/dm.h"
#include "data/journal.h"
#include "db/table.h"
#include "journal_texts.h"
#include "kit/buttons.h"
#include "kit/fonts.h"
#include "kit/handlers.h"
#include "kit/label.h"
#include "kit/month_calendar.h"
#include "kit/window_size.h"
#include "localize/form_localizer.h"
#include "localize/form_resizer.h"

#include <QDateTime>
#include <QLocale>

namespace journal {

std::map<QDate, DayContents> monthContents(const TDM& dm, int year, int month) {
    std::map<QDate, DayContents> days;
    if (!dm.journalOpen())
        return days;
    const QDate first(year, month, 1);
    // daysInMonth() gives the right end for short months and leap years; both ends of the range
    // belong to the month.
    const QDate last(year, month, first.daysInMonth());
    const int language = kit::interfaceLanguage();
    for (const data::StoredTask& task : data::storedTasks(*dm.OpgaverTable)) {
        // A repeating task can give several dates in the month, and its line is then listed under
        // each of them.
        const std::vector<QDate> dates =
            data::occurrencesIn(task.dates.rule, task.dates.due, task.anchor, first, last);
        if (dates.empty())
            continue;
        const QString line =
            task.text + QStringLiteral(" – ") + dm.ownerName(task.ownerCode, task.regnr);
        // An occurrence may have begun before the month. It is then put on the 1st: one from 20
        // April appears on 1 May when May is shown, as the 20th is not a day of that month.
        for (const QDate& date : dates)
            days[std::max(date, first)].tasks << line;
    }
    for (const data::StoredEntry& entry : data::storedEntries(*dm.DagbogTable, first, last)) {
        // Gives "kind: text – owner", or "kind – owner" when the entry has no text.
        QString line = data::journalKindName(entry.kind, language);
        if (!entry.text.isEmpty())
            line += QStringLiteral(": ") + entry.text;
        days[entry.date].entries << line + QStringLiteral(" – ") +
                                        dm.ownerName(entry.ownerCode, entry.regnr);
    }
    return days;
}

} // namespace journal

namespace {

// Shared by the legend and the marks, so that the colour explained below the calendar is the one
// used in it.
const QColor kTaskColour(0, 110, 0);

const kit::LanguageTexts kTasksHeading{
    "Opgaver:", "Tasks:", "Oppgaver:", "Uppgifter:", "Aufgaben:"};
const kit::LanguageTexts kEntriesHeading{"Dagbog:", "Journal:", "Dagbok:", "Dagbok:", "Tagebuch:"};
const kit::LanguageTexts kNothing{"Intet denne dag.", "Nothing on this day.",
                                  "Ingenting denne dagen.", "Inget denna dag.",
                                  "Nichts an diesem Tag."};

} // namespace

const QSize TKalenderForm::kDesignSize(900, 480);

TKalenderForm::TKalenderForm(TQCustomLanguageSource* source, QWidget* parent)
    : kit::Form(parent) {
    setObjectName(QStringLiteral("KalenderForm"));
    setCaption(QStringLiteral("Kalender"));
    setBorderIcons(kit::SystemMenu);
    setPosition(kit::Position::ScreenCenter);
    setClientSize(kDesignSize.width(), kDesignSize.height());

    MonthCalendar1 = add<kit::MonthCalendar>({.name = "MonthCalendar1", .at = {10, 10, 500, 380}});
    // Label3 and Label4 are the legend: their bold green and underlined fonts repeat the marks
    // that MonthCalendar1Change sets.
    Label3 =
        add<kit::Label>({.name = "Label3", .at = {10, 400}, .text = "Fed grøn: dage med opgaver"});
    Label3->setFont(kit::designFont(QStringLiteral("MS Sans Serif"), 8, kit::Bold));
    Label3->setFontColor(kTaskColour);
    Label4 = add<kit::Label>({.name = "Label4",
                              .at = {10, 418},
                              .text = "Understreget: dage med noteringer i dagbogen"});
    Label4->setFont(kit::designFont(QStringLiteral("MS Sans Serif"), 8, kit::Underline));
    Label1 = add<kit::Label>({.name = "Label1", .at = {525, 10}});
    Label1->setFont(kit::designFont(QStringLiteral("MS Sans Serif"), 10, kit::Bold));
    // One line for each task and entry of the day.
    Label2 = add<kit::Label>({.name = "Label2", .at = {525, 36}});
    Button1 = add<kit::Button>({.name = "Button1", .at = {770, 440, 120, 30}, .text = "Luk"});

    kit::setSmallestShare(this, 0.8, 0.8);
    QFormLocalizer1 = placeFormLocalizer(this, {"Caption", "Hint"}, source);
    FormResizer1 = placeFormResizer(this);
    kit::connect(Button1, &kit::Button::clicked, this, [this] { close(); });
    // Day and page signals run through kit::runHandler, as they read the database or the loaded
    // month outside the form's own calls.
    QObject::connect(
        MonthCalendar1, &kit::MonthCalendar::dayChosen, this,
        [this](const QDate& day) { kit::runHandler([&] { MonthCalendar1Click(day); }); });
    QObject::connect(MonthCalendar1, &kit::MonthCalendar::pageShown, this,
                     [this](int year, int month) {
                         kit::runHandler([&] { MonthCalendar1Change(year, month); });
                     });
    // The layout is captured last, once the controls stand at their design places; FormResize
    // works from what is captured here.
    FormResizer1->CaptureLayout();
}

TKalenderForm::~TKalenderForm() = default;

void TKalenderForm::FormShow() {
    // The day is taken once, so the page, the selection and the text agree even if midnight passes
    // in between.
    const QDate today = data::localDay(QDateTime::currentDateTime());
    // The month is loaded before the day is selected and described, since MonthCalendar1Click
    // reads month_.
    MonthCalendar1Change(today.year(), today.month());
    MonthCalendar1->setSelectedDate(today);
    MonthCalendar1Click(today);
    MonthCalendar1->setFocus();
}

void TKalenderForm::FormResize() {
    FormResizer1->ResizeControls();
}

void TKalenderForm::MonthCalendar1Change(int year, int month) {
    month_ = journal::monthContents(*DM, year, month);
    // The old marks go first, as the loop below touches just the days that have contents and would
    // leave the others marked.
    MonthCalendar1->clearMarks();
    // A day with both is bold, green and underlined; one with entries alone is underlined and gets
    // an unset colour.
    for (const auto& [day, contents] : month_)
        MonthCalendar1->mark(day, {.bold = !contents.tasks.isEmpty(),
                                   .underline = !contents.entries.isEmpty(),
                                   .color = contents.tasks.isEmpty() ? QColor() : kTaskColour});
}

void TKalenderForm::MonthCalendar1Click(const QDate& day) {
    // A day outside the page shown, such as one of a neighbouring month, has its own month loaded
    // first; otherwise the lookup below would miss it.
    if (day.year() != MonthCalendar1->yearShown() || day.month() != MonthCalendar1->monthShown())
        MonthCalendar1Change(day.year(), day.month());
    Label1->setCaption(MonthCalendar1->locale().toString(day, QLocale::LongFormat));
    const auto at = month_.find(day);
    QStringList lines;
    if (at != month_.end()) {
        // The empty string leaves a blank line between tasks and entries. Without entries it would
        // end the text, and trimmed() below removes it.
        if (!at->second.tasks.isEmpty())
            lines << journal::texts::text(kTasksHeading) << at->second.tasks << QString();
        if (!at->second.entries.isEmpty())
            lines << journal::texts::text(kEntriesHeading) << at->second.entries;
    }
    if (lines.isEmpty())
        lines << journal::texts::text(kNothing);
    Label2->setCaption(lines.join(u'\n').trimmed());
}

void showCalendar(TQCustomLanguageSource* source) {
    // The tables are opened before the form exists, because its first page is read from them as it
    // is shown.
    DM->openJournalTables();
    kit::showModal<TKalenderForm>(source);
}
