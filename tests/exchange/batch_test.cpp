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
