// The main window's part in the garden journal: the notice of the tasks due in the
// bottom band, kept up to date at midnight, and the entries that open the task list
// and the garden's journal.
#include "data/dm.h"
#include "data/repeat_rules.h"
#include "hoved_form.h"
#include "journal/dagbog_form.h"
#include "journal/due_notice.h"
#include "journal/kalender_form.h"
#include "journal/opgave_form.h"
#include "kit/fonts.h"
#include "kit/handlers.h"
#include "kit/label.h"
#include "kit/menu.h"
#include "kit/panel.h"
#include "localize/language_source.h"

#include <QDateTime>
#include <QShortcut>
#include <QTimer>

void THovedForm::createJournalControls() {
    Label2 = add<kit::Label>({.name = "Label2", .in = BottomPanel, .at = {12, 4, 600, 16}});
    Label2->setAutoSize(false);
    Label2->setFont(kit::designFont(QStringLiteral("MS Sans Serif"), 8, kit::Bold));
    Label2->setCursor(Qt::PointingHandCursor);
    Label2->setCaption(QString());
}

void THovedForm::connectJournalHandlers() {
    kit::connect(Opgaver1, &kit::MenuItem::clicked, this, &THovedForm::Opgaver1Click);
    kit::connect(Dagbog1, &kit::MenuItem::clicked, this, &THovedForm::Dagbog1Click);
    kit::connect(Kalender1, &kit::MenuItem::clicked, this, &THovedForm::Kalender1Click);
    kit::connect(Label2, &kit::Label::clicked, this, &THovedForm::Opgaver1Click);
    auto* ctrlT = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_T), this);
    kit::connect(ctrlT, &QShortcut::activated, this, &THovedForm::Opgaver1Click);
    midnightTimer_ = new QTimer(this);
    midnightTimer_->setSingleShot(true);
    kit::connect(midnightTimer_, &QTimer::timeout, this, [this] { showDueNotice(); });
}

void THovedForm::showDueNotice() {
    if (!midnightTimer_)
        return;
    const QDateTime now = QDateTime::currentDateTime();
    Label2->setCaption(DM ? journal::dueNotice(*DM, data::localDay(now)) : QString());
    // A few seconds past midnight, so the new day has surely begun.
    midnightTimer_->start(int(data::msecsToNextLocalDay(now) + 2000));
}

void THovedForm::scheduleDueNotice() {
    if (noticeScheduled_)
        return;
    noticeScheduled_ = true;
    QTimer::singleShot(0, this, [this] {
        noticeScheduled_ = false;
        kit::runHandler([this] { showDueNotice(); });
    });
}

void THovedForm::Opgaver1Click() {
    // A click on the notice opens the list with the notice as it was.
    try {
        showTaskList(QLanguageSource1);
    } catch (...) {
        showDueNotice();
        throw;
    }
    showDueNotice();
}

void THovedForm::Dagbog1Click() {
    try {
        showJournal(QLanguageSource1, data::OwnerRef{data::Owner::Garden, 0});
    } catch (...) {
        showDueNotice();
        throw;
    }
    showDueNotice();
}

void THovedForm::Kalender1Click() {
    showCalendar(QLanguageSource1);
}
