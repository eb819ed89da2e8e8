// Many posts as one transaction, as the import stores plants: committed they are all
// in the file, undone none is, and the table shows what the file holds either way.
// New rows take their place among the rows in view as a full refresh would put them.
#include "db/table.h"
#include "exchange_fixture.h"

namespace {

QStringList names(const db::Table& table) {
    QStringList result;
    for (int row = 0; row < table.rowCount(); ++row)
        result << table.rowDisplayText(row, table.fieldByName("Plantenavn").index());
    return result;
}

} // namespace

TEST_F(ExchangeTest, PostsOfABatchAreStoredTogetherOrNotAtAll) {
    addPlant({{"Plantenavn", "Først"}});
    plants().beginBatch();
    addPlant({{"Plantenavn", "Fortrudt"}});
    addPlant({{"Plantenavn", "Også fortrudt"}});
    EXPECT_EQ(plants().recordCount(), 3);
    plants().rollbackBatch();
    EXPECT_EQ(names(plants()), QStringList{QString::fromUtf8("Først")});

    plants().beginBatch();
    addPlant({{"Plantenavn", "Gemt"}});
    addPlant({{"Plantenavn", "Også gemt"}});
    plants().commitBatch();
    openTables();
    EXPECT_EQ(names(plants()),
              (QStringList{QString::fromUtf8("Først"), "Gemt", QString::fromUtf8("Også gemt")}));
}

TEST_F(ExchangeTest, ANewRowJoinsTheRowsInViewWhereItBelongs) {
    for (const char* name : {"Bregne", "Tulipan", "Rose"})
        addPlant({{"Plantenavn", name}, {"Familie", name[0] == 'T' ? "Liliaceae" : "Rosaceae"}});
    plants().setFilter(QStringLiteral("Familie = 'Rosaceae'"));
    addPlant({{"Plantenavn", "Æble"}, {"Familie", "Rosaceae"}});
    addPlant({{"Plantenavn", "Lilje"}, {"Familie", "Liliaceae"}});
    EXPECT_EQ(names(plants()), (QStringList{"Bregne", "Rose", QString::fromUtf8("Æble")}));
    plants().setFiltered(false);
    plants().setFiltered(true);
    EXPECT_EQ(names(plants()), (QStringList{"Bregne", "Rose", QString::fromUtf8("Æble")}));
}

namespace {

// Every value the plants table shows, a row per line.
QStringList everyField(const db::Table& table) {
    QStringList fields;
    for (int f = 0; f < table.fieldCount(); ++f)
        fields << table.field(f).fieldName();
    QStringList rows;
    for (int row = 0; row < table.rowCount(); ++row) {
        QStringList values;
        for (int f = 0; f < table.fieldCount(); ++f)
            values << table.rowDisplayText(row, f);
        rows << values.join(u'|');
    }
    return rows;
}

} // namespace

TEST_F(ExchangeTest, RowsAppendedInABatchShowWhatTheFileHolds) {
    addPlant({{"Plantenavn", "Først"}});
    std::vector<QVariant> values(std::size_t(plants().fieldCount()));
    const auto set = [&](const char* field, const QString& text) {
        const db::Field& f = plants().fieldByName(field);
        ASSERT_EQ(db::convert::parse(f.dataType(), text, values[std::size_t(f.index())]),
                  db::convert::Fit::Fits);
    };
    plants().beginBatch();
    for (int n : {7, 5}) {
        std::fill(values.begin(), values.end(), QVariant());
        set("Regnr", QString::number(n));
        set("Plantenavn", QString::fromUtf8("Rødbøg %1").arg(n));
        set("Antal", "2,125");
        set("Pris", "-1234,5678");
        set("Plantet", "05-04-2010");
        set("Notater", "To\r\nlinjer");
        plants().appendInBatch(values);
    }
    // Shown once stored; a key the table holds is refused at once.
    EXPECT_EQ(plants().recordCount(), 1);
    std::fill(values.begin(), values.end(), QVariant());
    set("Regnr", "1");
    set("Plantenavn", "Dublet");
    EXPECT_THROW(plants().appendInBatch(values), db::EngineError);
    plants().commitBatch();
    const QStringList shown = everyField(plants());
    ASSERT_EQ(shown.size(), 3);
    EXPECT_EQ(plants().fieldByName("Regnr").asInteger(), 5); // the last one appended
    openTables();
    EXPECT_EQ(everyField(plants()), shown);
    EXPECT_EQ(names(plants()),
              (QStringList{QString::fromUtf8("Først"), QString::fromUtf8("Rødbøg 5"),
                           QString::fromUtf8("Rødbøg 7")}));

    // Two rows of one batch with one key: the second is refused, and the batch undone
    // stores neither.
    plants().beginBatch();
    for (const char* name : {"En", "To"}) {
        std::fill(values.begin(), values.end(), QVariant());
        set("Regnr", "9");
        set("Plantenavn", name);
        if (name[0] == 'E')
            plants().appendInBatch(values);
        else
            EXPECT_THROW(plants().appendInBatch(values), db::EngineError);
    }
    plants().rollbackBatch();
    EXPECT_EQ(everyField(plants()), shown);
    openTables();
    EXPECT_EQ(everyField(plants()), shown);
}

TEST_F(ExchangeTest, APostBetweenAppendsOfABatchKeepsEveryRow) {
    std::vector<QVariant> values(std::size_t(plants().fieldCount()));
    const int regnr = plants().fieldByName("Regnr").index();
    const int name = plants().fieldByName("Plantenavn").index();
    const auto appendPlant = [&](int number, const char* plant) {
        std::fill(values.begin(), values.end(), QVariant());
        values[std::size_t(regnr)] = number;
        values[std::size_t(name)] = QString::fromLatin1(plant);
        plants().appendInBatch(values);
    };
    plants().beginBatch();
    appendPlant(10, "Ahorn");
    addPlant({{"Plantenavn", "Birk"}}); // numbered 1 by the data module
    appendPlant(11, "Eg");
    plants().commitBatch();
    openTables();
    EXPECT_EQ(names(plants()), (QStringList{"Birk", "Ahorn", "Eg"}));
}
