// The exported calendar read back by Debian's python3-icalendar: the same events,
// rules and texts; lines folded at 75 octets; the monthly rule expanded as ours.
#include "journal/icalendar.h"
#include "test_home.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <gtest/gtest.h>

namespace {

// Text that is not an ISO date gives an invalid QDate and no failure, so a mistyped date shows up
// only in later comparisons.
QDate d(const char* iso) {
    return QDate::fromString(QString::fromLatin1(iso), Qt::ISODate);
}

// The months matter to the yearly task below, where 11 and 2 mean November to February, a span
// that crosses the new year.
data::RepeatRule rule(data::Repeat kind, int every = 1, int from = 1, int to = 1) {
    data::RepeatRule r;
    r.kind = kind;
    r.every = every;
    r.fromMonth = from;
    r.toMonth = to;
    return r;
}

// The events as python3-icalendar reads them, with the first occurrences of each rule.
const char* const kReader = R"(
import json, sys, icalendar
from dateutil.rrule import rrulestr
cal = icalendar.Calendar.from_ical(open(sys.argv[1], 'rb').read())
out = []
for ev in cal.walk('VEVENT'):
    start = ev.decoded('DTSTART')
    e = {'uid': str(ev['UID']), 'summary': str(ev['SUMMARY']),
         'description': str(ev.get('DESCRIPTION', '')),
         'start': start.isoformat(), 'end': ev.decoded('DTEND').isoformat(), 'rrule': '',
         'dates': [start.isoformat()]}
    if 'RRULE' in ev:
        text = ev['RRULE'].to_ical().decode()
        e['rrule'] = text
        r = rrulestr(text, dtstart=start)
        e['dates'] = [x.date().isoformat() if hasattr(x, 'date') else x.isoformat()
                      for x in r[:4]]
    out.append(e)
print(json.dumps(out))
)";

// With -c the script's own arguments start at sys.argv[1], which is the path. A failed run is
// recorded but does not stop the test: output that is not JSON gives an empty array, so the caller
// must check the size before it indexes.
QJsonArray readBack(const QString& path) {
    QProcess python;
    python.start(QStringLiteral("/usr/bin/python3"),
                 {QStringLiteral("-c"), QString::fromUtf8(kReader), path});
    EXPECT_TRUE(python.waitForFinished(30000));
    EXPECT_EQ(python.exitCode(), 0) << python.readAllStandardError().toStdString();
    return QJsonDocument::fromJson(python.readAllStandardOutput()).array();
}

} // namespace

TEST(CalendarExport, ReadBackByPythonIcalendarWithTheSameEventsAndRules) {
    // Holds the four characters iCalendar text must escape: comma, semicolon, backslash and line
    // break.
    const QString tricky = QString::fromUtf8("Vand, gød; beskær \\ rosen\nved hækken");
    // Longer than 75 octets, so it has to be folded, and its two-byte letters could be cut by a
    // fold that counts octets alone.
    const QString longText = QString::fromUtf8(
        "Løft georginerne før frosten, læg knoldene i tørv og stil dem køligt og frostfrit i "
        "kælderen til næste forår");
    // The last task has no valid date and must give no event, so six tasks become five events.
    const std::vector<journal::CalendarTask> tasks{
        {1, "Vand krukkerne", "hver 3. dag", rule(data::Repeat::Days, 3), d("2027-07-01"), {}},
        {2, tricky, longText, rule(data::Repeat::Weeks), d("2027-05-03"), {}},
        {3, "Gød", "", rule(data::Repeat::Months), d("2027-01-31"), d("2027-01-31")},
        {4,
         QString::fromUtf8("Dæk bedene"),
         "",
         rule(data::Repeat::Yearly, 1, 11, 2),
         d("2027-11-01"),
         {}},
        {5, QString::fromUtf8("Løft georginer"), "", rule(data::Repeat::Once), d("2027-10-20"), {}},
        {6, "Afsluttet", "", rule(data::Repeat::Once), QDate(), {}},
    };
    const QByteArray text =
        journal::calendarText(tasks, QDateTime(d("2027-01-03"), QTime(22, 30), Qt::UTC));
    // Splitting at the line feed leaves the carriage return on each line, and an empty piece after
    // the last one.
    for (const QByteArray& line : text.split('\n')) {
        if (line.isEmpty())
            continue;
        EXPECT_TRUE(line.endsWith('\r')) << line.toStdString();
        // The limit leaves out the line break, hence one less for the carriage return still
        // attached.
        EXPECT_LE(line.size() - 1, 75) << line.toStdString();
        // Half a character decodes to a replacement character, which encodes to other bytes than
        // those read.
        EXPECT_TRUE(QString::fromUtf8(line).toUtf8() == line) << "a character split by a fold";
    }
    const QString path = testing_support::makeFolder("kalender") + "/Haveopgaver.ics";
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
    // Closing flushes the buffered text before the other process opens the file.
    file.close();

    const QJsonArray events = readBack(path);
    // Stops the test here, since the loop below reads five events by position.
    ASSERT_EQ(events.size(), 5);
    struct Expected {
        const char* uid;
        QString summary;
        const char* start;
        // DTEND is exclusive: a one-day event on 1 July ends on 2 July, and November to February
        // ends on 1 March.
        const char* end;
        const char* rrule;
        // The reader lists at most four occurrences; an event without a rule has only its start.
        QStringList dates;
    };
    // For the 31st, BYMONTHDAY lists 28 to 31 and BYSETPOS=-1 takes the last that exists, giving
    // 28 February and 30 April. BYMONTHDAY=31 alone would skip those months.
    const Expected expected[] = {
        {"opgave-1@verdalo.zudev",
         "Vand krukkerne",
         "2027-07-01",
         "2027-07-02",
         "FREQ=DAILY;INTERVAL=3",
         {"2027-07-01", "2027-07-04", "2027-07-07", "2027-07-10"}},
        {"opgave-2@verdalo.zudev",
         tricky,
         "2027-05-03",
         "2027-05-04",
         "FREQ=WEEKLY",
         {"2027-05-03", "2027-05-10", "2027-05-17", "2027-05-24"}},
        {"opgave-3@verdalo.zudev",
         "Gød",
         "2027-01-31",
         "2027-02-01",
         "FREQ=MONTHLY;BYMONTHDAY=28,29,30,31;BYSETPOS=-1",
         {"2027-01-31", "2027-02-28", "2027-03-31", "2027-04-30"}},
        {"opgave-4@verdalo.zudev",
         QString::fromUtf8("Dæk bedene"),
         "2027-11-01",
         "2028-03-01",
         "FREQ=YEARLY",
         {"2027-11-01", "2028-11-01", "2029-11-01", "2030-11-01"}},
        {"opgave-5@verdalo.zudev",
         QString::fromUtf8("Løft georginer"),
         "2027-10-20",
         "2027-10-21",
         "",
         {"2027-10-20"}},
    };
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        const QJsonObject e = events.at(i).toObject();
        const Expected& x = expected[i];
        EXPECT_EQ(e["uid"].toString(), QString::fromLatin1(x.uid));
        EXPECT_EQ(e["summary"].toString(), x.summary);
        EXPECT_EQ(e["start"].toString(), QString::fromLatin1(x.start));
        EXPECT_EQ(e["end"].toString(), QString::fromLatin1(x.end));
        EXPECT_EQ(e["rrule"].toString(), QString::fromLatin1(x.rrule));
        QStringList dates;
        for (const QJsonValue& v : e["dates"].toArray())
            dates << v.toString();
        EXPECT_EQ(dates, x.dates);
    }
    // The folded description must come back whole, with no fold left in it.
    EXPECT_EQ(events.at(1).toObject()["description"].toString(), longText);
}

TEST(CalendarExport, EscapingAndFolding) {
    // A CR LF pair becomes one escaped line break, just as a lone line feed does.
    EXPECT_EQ(journal::escapedText("a,b;c\\d\r\ne\nf"), "a\\,b\\;c\\\\d\\ne\\nf");
    const QByteArray line = "SUMMARY:" + QByteArray(100, 'x');
    const QByteArray folded = journal::foldedLine(line);
    // The name's 8 octets and 67 of the x's fill 75; the other 33 follow the space that marks a
    // continuation.
    EXPECT_EQ(folded, "SUMMARY:" + QByteArray(67, 'x') + "\r\n " + QByteArray(33, 'x') + "\r\n");
    // The rhythm of the 29th and 30th, and an ordinary day.
    EXPECT_EQ(journal::recurrenceRule(rule(data::Repeat::Months, 2), d("2027-01-30")),
              "FREQ=MONTHLY;INTERVAL=2;BYMONTHDAY=28,29,30;BYSETPOS=-1");
    // Every month has a 15th, so one day is enough without BYSETPOS, and an interval of 1 is not
    // written.
    EXPECT_EQ(journal::recurrenceRule(rule(data::Repeat::Months), d("2027-01-15")),
              "FREQ=MONTHLY;BYMONTHDAY=15");
}
