#include "sheet.h"

#include "csv.h"
#include "db/locale_forms.h"
#include "kit/language.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QTemporaryFile>
#include <algorithm>
#include <cstdio>
#include <xlsxwriter.h>

namespace exchange {

namespace {

// The longest text a spreadsheet cell holds, in UTF-16 units as spreadsheet programs count.
constexpr qsizetype kLongestCellText = 32767;
// Rows below the header a sheet has room for.
constexpr int kMostRows = LXW_ROW_MAX - 1;

const kit::LanguageTexts kTooManyRows = {
    "et regneark har plads til højst %1 rækker; gem listen som CSV-fil",
    "a spreadsheet holds at most %1 rows; save the list as a CSV file",
    "et regneark har plass til høyst %1 rader; lagre listen som CSV-fil",
    "ett kalkylblad rymmer högst %1 rader; spara listan som CSV-fil",
    "eine Tabelle fasst höchstens %1 Zeilen; speichern Sie die Liste als CSV-Datei"};

// The comma-separated file, in the forms every spreadsheet program reads in any
// locale: dates as ISO dates, numbers and money in their edit form, texts as text cells.
class CsvSheet : public SheetWriter {
public:
    explicit CsvSheet(const QString& path)
        : writer_(path, csv::separatorFor()) {}

    bool open() override { return writer_.open(); }
    void writeHeader(const QStringList& titles) override { writer_.writeRecord(titles); }
    void writeRow(const std::vector<Cell>& cells) override {
        texts_.clear();
        for (const Cell& cell : cells) {
            switch (cell.kind) {
            case Cell::Kind::Text:
                texts_ << csv::textCell(cell.text);
                break;
            case Cell::Kind::Date:
                texts_ << (cell.date.isValid() ? cell.date.toString(Qt::ISODate) : QString());
                break;
            case Cell::Kind::Number:
            case Cell::Kind::Money:
                texts_ << cell.text;
                break;
            }
        }
        writer_.writeRecord(texts_);
    }
    bool commit() override { return writer_.commit(); }
    QString errorString() const override { return writer_.errorString(); }

private:
    csv::Writer writer_;
    QStringList texts_;
};

// A text as a cell holds it: line breaks as spreadsheets write them in a cell (a
// line feed alone), cut to the longest text a cell holds, never between the two
// halves of a pair; `cut` counts a text that was cut.
QByteArray cellText(QString text, int* cut = nullptr) {
    if (text.contains(u'\r')) {
        text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        text.replace(u'\r', u'\n');
    }
    if (text.size() <= kLongestCellText)
        return text.toUtf8();
    if (cut)
        ++*cut;
    qsizetype length = kLongestCellText;
    if (text.at(length - 1).isHighSurrogate())
        --length;
    return QStringView(text).left(length).toUtf8();
}

// The width of a column for a value, in characters: its first line.
int widthOf(const QString& text) {
    const qsizetype lineEnd = text.indexOf(u'\n');
    return int(std::min<qsizetype>(lineEnd < 0 ? text.size() : lineEnd, 200));
}

// The spreadsheet, written in rows as they come so that its memory stays flat: typed
// cells (dates as dates, numbers, money in the locale's currency form), every text a
// string that is never read as a formula, the header row frozen, columns as wide as
// their values.
class XlsxSheet : public SheetWriter {
public:
    XlsxSheet(const QString& path, const QString& sheetName)
        : path_(path)
        , sheetName_(sheetName) {}

    ~XlsxSheet() override {
        if (workbook_)
            workbook_close(workbook_); // writes the temporary file, which then goes
    }

    bool open() override {
        const QFileInfo target(path_);
        temporary_.setFileTemplate(target.absolutePath() + u'/' + target.fileName() +
                                   QStringLiteral(".XXXXXX"));
        if (!temporary_.open()) {
            error_ = temporary_.errorString();
            return false;
        }
        temporary_.close();
        partName_ = QFile::encodeName(temporary_.fileName());
        lxw_workbook_options options{};
        options.constant_memory = LXW_TRUE;
        workbook_ = workbook_new_opt(partName_.constData(), &options);
        if (!workbook_) {
            error_ = QStringLiteral("the spreadsheet could not be started");
            return false;
        }
        const QByteArray name = sheetName_.left(LXW_SHEETNAME_MAX).toUtf8();
        sheet_ = workbook_add_worksheet(workbook_, name.isEmpty() ? nullptr : name.constData());
        header_ = workbook_add_format(workbook_);
        format_set_bold(header_);
        date_ = workbook_add_format(workbook_);
        format_set_num_format_index(date_, 14); // the short date form of the reader's locale
        money_ = workbook_add_format(workbook_);
        const QByteArray moneyForm = currencyNumberFormat().toUtf8();
        format_set_num_format(money_, moneyForm.constData());
        return true;
    }

    void writeHeader(const QStringList& titles) override {
        widths_.assign(size_t(titles.size()), 0);
        for (qsizetype c = 0; c < titles.size(); ++c) {
            note(worksheet_write_string(sheet_, 0, lxw_col_t(c), cellText(titles[c]).constData(),
                                        header_));
            widen(int(c), widthOf(titles[c]) + 2);
        }
        worksheet_freeze_panes(sheet_, 1, 0);
    }

    void writeRow(const std::vector<Cell>& cells) override {
        if (row_ >= kMostRows) {
            if (error_.isEmpty())
                error_ =
                    kit::textInInterfaceLanguage(kTooManyRows).arg(QLocale().toString(kMostRows));
            return;
        }
        ++row_;
        for (size_t c = 0; c < cells.size(); ++c)
            write(lxw_col_t(c), cells[c]);
    }

    bool commit() override {
        for (size_t c = 0; c < widths_.size(); ++c)
            worksheet_set_column(sheet_, lxw_col_t(c), lxw_col_t(c),
                                 std::clamp(widths_[c], 8, 60) + 1.0, nullptr);
        const lxw_error closed = workbook_close(workbook_);
        workbook_ = nullptr;
        if (error_.isEmpty() && closed != LXW_NO_ERROR)
            error_ = QString::fromUtf8(lxw_strerror(closed));
        if (!error_.isEmpty())
            return false;
        // The complete file takes the place of the old one in one step.
        if (std::rename(partName_.constData(), QFile::encodeName(path_).constData()) != 0) {
            error_ = QString::fromLocal8Bit(std::strerror(errno));
            return false;
        }
        temporary_.setAutoRemove(false);
        return true;
    }

    QString errorString() const override { return error_; }
    int cutTexts() const override { return cut_; }

private:
    void write(lxw_col_t column, const Cell& cell) {
        switch (cell.kind) {
        case Cell::Kind::Text:
            if (!cell.text.isEmpty()) {
                note(worksheet_write_string(sheet_, row_, column,
                                            cellText(cell.text, &cut_).constData(), nullptr));
                widen(int(column), widthOf(cell.text));
            }
            break;
        case Cell::Kind::Date:
            if (!cell.date.isValid())
                break;
            // Before 1900 a spreadsheet has no dates: the date is written as its text.
            if (cell.date.year() < 1900) {
                const QString iso = cell.date.toString(Qt::ISODate);
                note(worksheet_write_string(sheet_, row_, column, iso.toUtf8().constData(),
                                            nullptr));
            } else {
                lxw_datetime when{cell.date.year(), cell.date.month(), cell.date.day(), 0, 0, 0};
                note(worksheet_write_datetime(sheet_, row_, column, &when, date_));
            }
            widen(int(column), 11);
            break;
        case Cell::Kind::Number:
        case Cell::Kind::Money:
            if (cell.text.isEmpty())
                break;
            note(worksheet_write_number(sheet_, row_, column, cell.number,
                                        cell.kind == Cell::Kind::Money ? money_ : nullptr));
            widen(int(column), widthOf(cell.text) + (cell.kind == Cell::Kind::Money ? 6 : 1));
            break;
        }
    }

    void widen(int column, int width) {
        if (size_t(column) < widths_.size())
            widths_[size_t(column)] = std::max(widths_[size_t(column)], width);
    }

    // The first failure is the one the user is told.
    void note(lxw_error result) {
        if (result != LXW_NO_ERROR && error_.isEmpty())
            error_ = QString::fromUtf8(lxw_strerror(result));
    }

    QString path_;
    QString sheetName_;
    QTemporaryFile temporary_;
    QByteArray partName_;
    lxw_workbook* workbook_ = nullptr;
    lxw_worksheet* sheet_ = nullptr;
    lxw_format* header_ = nullptr;
    lxw_format* date_ = nullptr;
    lxw_format* money_ = nullptr;
    lxw_row_t row_ = 0;
    std::vector<int> widths_;
    QString error_;
    int cut_ = 0;
};

// A text between the quotes of a number format, its own quotes doubled.
QString quotedInFormat(QString text) {
    text.replace(u'"', QStringLiteral("\"\""));
    return u'"' + text + u'"';
}

} // namespace

bool isSpreadsheetName(const QString& path) {
    return path.endsWith(QLatin1String(".xlsx"), Qt::CaseInsensitive);
}

std::unique_ptr<SheetWriter> writerFor(const QString& path, const QString& sheetName) {
    if (isSpreadsheetName(path))
        return std::make_unique<XlsxSheet>(path, sheetName);
    return std::make_unique<CsvSheet>(path);
}

QString currencyNumberFormat() {
    const QLocale locale;
    const int decimals = db::forms::currencyDecimals(locale);
    const QString number =
        QStringLiteral("#,##0") + (decimals > 0 ? u'.' + QString(decimals, u'0') : QString());
    const QString symbol = locale.currencySymbol();
    const QString sample = locale.toCurrencyString(1.0);
    const qsizetype at = symbol.isEmpty() ? -1 : sample.indexOf(symbol);
    const qsizetype digit = sample.indexOf(locale.toString(1));
    if (at < 0 || digit < 0)
        return number;
    if (at < digit) {
        const bool gap = digit > at + symbol.size();
        return quotedInFormat(symbol) + (gap ? QStringLiteral(" ") : QString()) + number;
    }
    const bool gap = at > digit + 1 + (decimals > 0 ? decimals + 1 : 0);
    return number + (gap ? QStringLiteral(" ") : QString()) + quotedInFormat(symbol);
}

} // namespace exchange
