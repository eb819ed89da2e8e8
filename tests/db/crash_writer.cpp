// Appends rows to Planter.db (the fields of the test's plants) in the folder of the alias "Zudev"
// and reports each number on stdout once its post has returned, until it is killed.
#include "db/table.h"

#include <QCoreApplication>
#include <cstdio>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    db::Table plants;
    plants.setDatabaseName("Zudev");
    plants.setTableName("Planter.db");
    plants.addField({"Regnr", db::FieldType::Integer});
    plants.addField({"Plantenavn", db::FieldType::String, 40});
    plants.addField({"Familie", db::FieldType::String});
    plants.addField({"Plantet", db::FieldType::Date});
    plants.addField({"Pris", db::FieldType::Float});
    plants.addField({"Notater", db::FieldType::Memo});
    plants.setPrimaryKey({"Regnr"});
    plants.open();
    for (int n = 1;; ++n) {
        plants.append();
        plants.fieldByName("Regnr").setAsInteger(n);
        plants.fieldByName("Plantenavn").setAsString(QString("Plante nummer %1").arg(n));
        plants.post();
        std::printf("%d\n", n);
        std::fflush(stdout);
    }
}
