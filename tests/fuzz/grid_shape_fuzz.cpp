// What the settings file (Zudev.ini) keeps of a grid, from outside: whatever bytes it
// holds, the grid opens with at least one column, only fields of its table, its
// design columns in their places, an order by one of its fields or none, and
// widths it can show; what it then keeps reads back the same.
#include "db/alias.h"
#include "db/data_source.h"
#include "db/table.h"
#include "fuzz_support.h"
#include "kit/db_grid.h"
#include "kit/grid_shape.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QTemporaryDir>
#include <cstdint>
#include <memory>

namespace {

db::Table* plants = nullptr;
db::DataSource* source = nullptr;

QString settingsPath() {
    return QFileInfo(db::alias::aliasFilePath()).dir().filePath(QStringLiteral("Zudev.ini"));
}

// The settings reader takes a file whose size and time are unchanged to be
// unchanged, so each input's file gets a time of its own.
void writeSettingsFile(QByteArrayView bytes) {
    static qint64 count = 0;
    QFile out(settingsPath());
    check(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
    check(out.write(bytes.data(), bytes.size()) == bytes.size() && out.flush());
    check(out.setFileTime(QDateTime::fromSecsSinceEpoch(1'000'000'000 + count++),
                          QFileDevice::FileModificationTime));
}

struct Shaped {
    std::unique_ptr<kit::DBGrid> grid = std::make_unique<kit::DBGrid>();
    kit::GridShape* shape;

    Shaped() {
        grid->setDataSource(source);
        grid->columns()->add(QStringLiteral("Regnr"), QStringLiteral("Regnr."));
        grid->columns()->add(QStringLiteral("Plantenavn"));
        grid->columns()->add(QStringLiteral("Pris"));
        shape = new kit::GridShape(grid.get(), QStringLiteral("OversigtForm.DBGrid1"));
        shape->restore();
    }
};

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QTemporaryDir home;
    for (const char* variable : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME"})
        qputenv(variable, QFile::encodeName(home.path()));
    static QApplication app(*argc, *argv);
    QDir().mkpath(QFileInfo(settingsPath()).path());
    static db::Table table;
    for (const db::FieldDef& field :
         std::vector<db::FieldDef>{{"Regnr", db::FieldType::Integer},
                                   {"Plantenavn", db::FieldType::String, 30},
                                   {"Pris", db::FieldType::Currency},
                                   {"Notater", db::FieldType::Memo}})
        table.addField(field);
    static db::DataSource plantSource;
    plantSource.setDataSet(&table);
    plants = &table;
    source = &plantSource;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    writeSettingsFile(QByteArrayView(data, qsizetype(size)));
    QStringList shown;
    QString sort;
    bool descending = false;
    {
        Shaped opened;
        const QHeaderView* header = opened.grid->horizontalHeader();
        shown = opened.shape->shownFields();
        check(!shown.isEmpty());
        for (const QString& field : shown)
            check(plants->findField(field) != nullptr);
        check(opened.grid->columns()->column(0)->fieldName() == QLatin1String("Regnr"));
        check(opened.grid->columns()->column(2)->fieldName() == QLatin1String("Pris"));
        for (int i = 0; i < header->count(); ++i)
            check(header->sectionSize(i) >= 0 && header->sectionSize(i) <= 4000);
        sort = opened.grid->sortField();
        check(sort.isEmpty() || plants->findField(sort) != nullptr);
        descending = opened.grid->sortDescending();
        opened.shape->store();
    }
    Shaped again;
    check(again.shape->shownFields() == shown);
    check(again.grid->sortField() == sort);
    check(sort.isEmpty() || again.grid->sortDescending() == descending);
    return 0;
}
