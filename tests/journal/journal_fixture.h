/*
 * Opens the journal and task tables on top of the plants fixture and gives tests short access to
 * them, with a helper that stores one task.
 */
#pragma once

#include "data/journal.h"
#include "db/table.h"
#include "plants_fixture.h"

#include <QDateTime>

// The plants fixture with the journal's tables open, as the main window opens them.
class JournalWindowTest : public PlantsTest {
protected:
    void SetUp() override {
        PlantsTest::SetUp();
        dm->openJournalTables();
    }

    static QDate today() { return data::localDay(QDateTime::currentDateTime()); }

    db::Table& journal() { return *dm->DagbogTable; }
    db::Table& tasks() { return *dm->OpgaverTable; }

    // Returns the number from data::addTask, which tests use later to find the task again.
    int addTask(const data::OwnerRef& owner, const QString& text, data::Repeat repeat,
                const QDate& start) {
        data::NewTask task;
        task.owner = owner;
        task.text = text;
        task.rule.kind = repeat;
        task.start = start;
        return data::addTask(tasks(), task);
    }
};
