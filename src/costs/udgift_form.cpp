#include "udgift_form.h"

#include "cost_controls.h"
#include "cost_report.h"
#include "cost_texts.h"
#include "data/dm.h"
#include "data/program_settings.h"
#include "kit/buttons.h"
#include "kit/dialogs.h"
#include "kit/handlers.h"
#include "kit/label.h"
#include "kit/panel.h"
#include "kit/window_size.h"
#include "localize/form_localizer.h"
#include "localize/form_resizer.h"
#include "report/preview_window.h"

#include <QApplication>
#include <QDir>
#include <QSaveFile>
#include <QSettings>
#include <QSignalBlocker>

namespace {

// Where the window keeps its size in the program's settings.
const QString kHeightKey = QStringLiteral("Udgifter/Hoejde");
const QString kWidthKey = QStringLiteral("Udgifter/Bredde");

// The picture saved by "Gem som billede".
constexpr QSize kPictureSize(1600, 1000);

QString text(const kit::LanguageTexts& texts) {
    return kit::textInInterfaceLanguage(texts);
}

} // namespace

const QSize TUdgiftForm::kDesignSize(1032, 770);

TUdgiftForm::TUdgiftForm(TQCustomLanguageSource* source, QWidget* parent)
    : kit::Form(parent) {
    setObjectName(QStringLiteral("UdgiftForm"));
    setCaption(QStringLiteral("Udgifter"));
    setBorderIcons(kit::SystemMenu);
    setPosition(kit::Position::ScreenCenter);

    createControls();
    // The smallest size at which every caption still fits at the smallest font.
    kit::setSmallestShare(this, 0.64, 0.86);
    setTabOrder();
    QFormLocalizer1 = placeFormLocalizer(this, {"Caption", "Hint"}, source);
    FormResizer1 = placeFormResizer(this);

    connectHandlers();
    FormCreate();
}

TUdgiftForm::~TUdgiftForm() = default;

void TUdgiftForm::connectHandlers() {
    // A radio button sends toggled both when it is checked and when it loses the check. Acting
    // only on the checked one gives a single refresh per change of breakdown.
    for (kit::RadioButton* button : {RadioButton1, RadioButton2, RadioButton3, RadioButton4})
        kit::connect(button, &kit::RadioButton::toggled, this, [this, button] {
            if (button->isChecked())
                RadioButtonClick();
        });
    kit::connect(ComboBox1, &QComboBox::currentIndexChanged, this, &TUdgiftForm::ComboBox1Change);
    kit::connect(Button1, &kit::Button::clicked, this, &TUdgiftForm::Button1Click);
    kit::connect(Button2, &kit::Button::clicked, this, &TUdgiftForm::Button2Click);
    kit::connect(Button3, &kit::Button::clicked, this, &TUdgiftForm::Button3Click);
}

// --- window events ---

void TUdgiftForm::FormCreate() {
    FormResizer1->CaptureLayout();
}

void TUdgiftForm::FormShow() {
    const std::unique_ptr<QSettings> settings = data::programSettings();
    kit::restoreWindowSize(this, settings->value(kHeightKey), settings->value(kWidthKey),
                           kHeightKey, kDesignSize);
    sums_ = costs::CostSums::of(*DM->PlanteTable, *DM->HaveTable, *DM->MaterialeTable);
    fillYearChoices();
    {
        const QSignalBlocker quiet(RadioButton1);
        RadioButton1->setChecked(true);
    }
    showView();
    StringGrid1->setFocus();
}

void TUdgiftForm::FormClose(kit::CloseAction&) {
    // As the window manager reports it; a maximised window keeps the size it comes back to.
    const QSize outer = kit::closingWindowSize(this, kHeightKey);
    const std::unique_ptr<QSettings> settings = data::programSettings();
    settings->setValue(kHeightKey, outer.height());
    settings->setValue(kWidthKey, outer.width());
}

void TUdgiftForm::FormResize() {
    // The resizer goes first; keepTextsWhole then corrects the sizes it has set.
    FormResizer1->ResizeControls();
    keepTextsWhole();
}

// Fonts stop shrinking at 8 points while widths keep following the window: the
// breakdown buttons keep room for their captions (the group, the panel and the
// year list grow with them, the table and the chart give way), and the total keeps
// the panel's width and room for its two lines.
void TUdgiftForm::keepTextsWhole() {
    // A caption that needs 180 pixels at x = 10 gives right = 190. The group then becomes at least
    // 190 + 5 = 195 wide, and the panel at least 2 * 10 + 195 = 215 instead of its designed 191.
    int right = 0;
    for (kit::RadioButton* button : {RadioButton1, RadioButton2, RadioButton3, RadioButton4}) {
        button->resize(std::max(button->width(), button->sizeHint().width()), button->height());
        right = std::max(right, button->x() + button->width());
    }
    GroupBox1->resize(std::max(GroupBox1->width(), right + RadioButton1->x() / 2),
                      GroupBox1->height());
    const int panelWidth = std::max(Panel1->width(), 2 * GroupBox1->x() + GroupBox1->width());
    if (panelWidth != Panel1->width()) {
        Panel1->resize(panelWidth, Panel1->height());
        ComboBox1->resize(GroupBox1->width(), ComboBox1->height());
        const int gap = StringGrid1->x() - GroupBox1->x() - GroupBox1->width() - GroupBox1->x();
        const int left = panelWidth + std::max(gap, 2);
        for (QWidget* side : {static_cast<QWidget*>(StringGrid1), static_cast<QWidget*>(Chart1)})
            side->setGeometry(left, side->y(), std::max(0, width() - left), side->height());
    }
    // This comes after the panel may have grown, since the label takes its width from the panel
    // less an equal margin on both sides: 191 - 2 * 10 = 171 at design size.
    Label2->setGeometry(Label2->x(), Label2->y(), Panel1->width() - 2 * Label2->x(),
                        std::max(Label2->height(), 2 * Label2->fontMetrics().lineSpacing() + 4));
}

// --- choices ---

costs::Grouping TUdgiftForm::grouping() const {
    if (RadioButton2->isChecked())
        return costs::Grouping::Family;
    if (RadioButton3->isChecked())
        return costs::Grouping::PlantDealer;
    if (RadioButton4->isChecked())
        return costs::Grouping::MaterialDealer;
    // Year is also the answer when no button is checked.
    return costs::Grouping::Year;
}

costs::YearChoice TUdgiftForm::yearChoice() const {
    // The "Alle år" entry is added without data, so its variant is invalid and means no limit on
    // the year. The undated entry carries kUndated and passes as an ordinary number.
    const QVariant year = ComboBox1->currentData();
    return year.isValid() ? costs::YearChoice(year.toInt()) : std::nullopt;
}

// "Alle år" first, then the years from the latest back, the undated things last.
void TUdgiftForm::fillYearChoices() {
    // Clearing and refilling the list moves its current index, which would call showView for a
    // half-filled list.
    const QSignalBlocker quiet(ComboBox1);
    ComboBox1->clear();
    ComboBox1->addItem(text(costs::texts::kAllYears));
    // The code relies on ascending years with kUndated, if present, at the back. From 2021, 2022,
    // kUndated the list becomes "Alle år", 2022, 2021 and the undated entry.
    const std::vector<costs::YearSpend> years = sums_.years();
    for (auto y = years.rbegin(); y != years.rend(); ++y) {
        if (y->year != costs::kUndated)
            ComboBox1->addItem(costs::yearText(y->year), y->year);
    }
    if (!years.empty() && years.back().year == costs::kUndated)
        ComboBox1->addItem(costs::yearText(costs::kUndated), costs::kUndated);
    ComboBox1->setCurrentIndex(0);
}

void TUdgiftForm::showView() {
    const costs::Grouping by = grouping();
    // The years are the rows of the yearly breakdown, so a year is chosen only for
    // the others.
    ComboBox1->setEnabled(by != costs::Grouping::Year);
    Label1->setEnabled(by != costs::Grouping::Year);
    // The disabled list keeps its chosen year, so that year is left out here by passing nullopt.
    // It applies again when another breakdown is chosen.
    view_ =
        costs::makeCostView(sums_, by, by == costs::Grouping::Year ? std::nullopt : yearChoice());
    StringGrid1->show(view_);
    Chart1->show(view_);
    Label2->setCaption(text(costs::texts::kTotalCaption).arg(view_.total));
}

void TUdgiftForm::RadioButtonClick() {
    showView();
}

void TUdgiftForm::ComboBox1Change() {
    showView();
}

// --- buttons ---

void TUdgiftForm::Button1Click() {
    // The override cursor holds for the whole application, so it is taken back before the preview
    // opens. The chart is drawn anew at the report's size.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const QImage chart = costs::chartPicture(view_, costs::reportChartSize());
    QApplication::restoreOverrideCursor();
    report::preview(costs::costReport(view_, chart), this);
}

// The chart as a PNG picture where the user chooses; the file is replaced only once
// the new picture is complete.
void TUdgiftForm::Button2Click() {
    const QString fileName = kit::Dialogs::saveFile({.title = text(costs::texts::kSaveTitle),
                                                     .filter = text(costs::texts::kSaveFilter),
                                                     .directory = QDir::homePath(),
                                                     .fileName = text(costs::texts::kSaveFileName),
                                                     .save = true,
                                                     .defaultSuffix = QStringLiteral("png")});
    if (fileName.isEmpty())
        return;
    // The picture is drawn at its own fixed size, so the window's size does not affect it.
    // QSaveFile writes to a temporary file until commit, and a failure before that leaves an
    // existing picture as it was.
    const QImage picture = costs::chartPicture(view_, kPictureSize);
    QSaveFile file(fileName);
    QString reason;
    if (!file.open(QIODevice::WriteOnly))
        reason = file.errorString();
    else if (!picture.save(&file, "PNG"))
        reason = file.errorString().isEmpty() ? QStringLiteral("PNG") : file.errorString();
    else if (!file.commit())
        reason = file.errorString();
    // The first step that fails fills in the reason and skips the steps after it, so an empty
    // reason means the file was committed.
    if (!reason.isEmpty())
        kit::Dialogs::error(
            text(costs::texts::kSaveFailed).arg(QDir::toNativeSeparators(fileName), reason));
}

void TUdgiftForm::Button3Click() {
    close();
}
