// Switching the user-interface language with six localized windows open: the main
// window, registration, projects (with its materials panel), overview, plant-name
// catalogue and definitions, all shown, over the large benchmark garden.
//
// Windows: every window of the template writer's table is the real one (today the
// main window THovedForm, the registration window TRegForm and the definitions
// window TDefForm); the projects, overview and plant-name catalogue windows are
// stand-ins built from the design's control tables (stand_in_windows.cpp), and a
// real window replaces its stand-in as soon as it is added to that table.
//
// Languages: the template writer's file (plus the stand-ins' sections, written by
// their own localizers) copied twice with every text changed, as "English.lng" and
// "Norsk.lng" in a temporary working folder, so that the main window's language
// source finds them under its own configuration.
//
// Target: under 20 ms per switch. BM_SwitchBetweenTwoLanguages times the switch
// itself (the source and the six localizers); the ...AndRepaint case adds laying
// out and painting the six windows afterwards, which is what the user waits for.
#include "changed_language.h"
#include "data/dm.h"
#include "garden_generator.h"
#include "kit/component_owner.h"
#include "kit/dialogs.h"
#include "localize/form_localizer.h"
#include "localize/language_file.h"
#include "localize/language_source.h"
#include "stand_in_windows.h"
#include "tools/language_template.h"
#include "tools/template_windows.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QWidget>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <memory>
#include <vector>

namespace {

// A message box would wait for a click that never comes: a scene that shows one is
// broken, so the benchmark stops there.
class NoDialogs : public kit::Dialogs {
protected:
    kit::Answer showMessage(const kit::Message& message) override {
        qFatal("Unexpected message box: %s", qPrintable(message.text));
    }
    QString chooseFile(const kit::FileRequest&) override { qFatal("Unexpected file dialog"); }
};

// The windows of the scene: the real ones, then a stand-in for each design window
// that is not real yet.
std::vector<lngtemplate::TemplateWindow> sceneWindows() {
    std::vector<lngtemplate::TemplateWindow> windows(lngtemplate::templateWindows().begin(),
                                                     lngtemplate::templateWindows().end());
    const std::size_t real = windows.size();
    for (const lngtemplate::TemplateWindow& standIn : bench::standInWindows()) {
        const bool exists =
            std::any_of(windows.begin(), windows.begin() + real,
                        [&](const auto& w) { return w.section == standIn.section; });
        if (!exists)
            windows.push_back(standIn);
    }
    return windows;
}

// Adds the stand-ins' sections to the template, written by their own localizers.
void addStandInSections(const QString& templateFile) {
    TDM dm;
    TQLanguageSource source;
    source.SetLanguages({QStringLiteral("Template=") + templateFile});
    source.SetActiveLanguage(0);
    const std::span<const lngtemplate::TemplateWindow> real = lngtemplate::templateWindows();
    for (const lngtemplate::TemplateWindow& window : sceneWindows()) {
        if (std::any_of(real.begin(), real.end(),
                        [&](const auto& w) { return w.section == window.section; }))
            continue;
        std::unique_ptr<QWidget> form = window.create(&source);
        form->findChild<TQFormLocalizer*>()->SaveToSource();
    }
}

class Scene {
public:
    Scene() {
        bench::benchGardenFolder(bench::GardenSize::fromEnvironment());
        QDir::setCurrent(work_.path());
        lngtemplate::writeLanguageTemplate(QStringLiteral("Template.lng"));
        addStandInSections(QStringLiteral("Template.lng"));
        bench::writeChangedCopy("Template.lng", "English.lng", "EN");
        bench::writeChangedCopy("Template.lng", "Norsk.lng", "NO");

        const std::vector<lngtemplate::TemplateWindow> windows = sceneWindows();
        mainWindow_ = windows.front().create(nullptr);
        dm_ = std::make_unique<TDM>();
        mainWindow_->show(); // opens the tables
        source_ = mainWindow_->findChild<TQLanguageSource*>();
        // The changed copies are the languages, in place of the program's own files.
        source_->SetLanguageFolder(work_.path());
        for (std::size_t i = 1; i < windows.size(); ++i) {
            windows_.push_back(windows[i].create(source_));
            windows_.back()->show();
        }
        QApplication::processEvents();
    }
    // Closed without the main window's close step, which would store its size
    // and language in the shared benchmark garden.
    ~Scene() {
        windows_.clear();
        dm_.reset();
        mainWindow_.reset();
    }

    TQLanguageSource& source() { return *source_; }

    int windowCount() const { return int(windows_.size()) + 1; }
    int componentCount() const {
        int count = kit::componentOwner(mainWindow_.get())->componentCount();
        for (const auto& window : windows_)
            count += kit::componentOwner(window.get())->componentCount();
        return count;
    }
    // Entries of the open windows' sections in one language file.
    int entryCount() const {
        const TQLanguageFile file(QStringLiteral("English.lng"));
        int count = 0;
        QList<const QWidget*> all{mainWindow_.get()};
        for (const auto& window : windows_)
            all << window.get();
        for (const QWidget* window : all) {
            QStringList entries;
            file.ReadSectionValues(window->objectName(), entries);
            count += int(entries.size());
        }
        return count;
    }

private:
    QTemporaryDir work_;
    std::unique_ptr<QWidget> mainWindow_;
    std::unique_ptr<TDM> dm_;
    std::vector<std::unique_ptr<QWidget>> windows_;
    TQLanguageSource* source_ = nullptr;
};

std::unique_ptr<Scene> theScene;

// Made by the first benchmark that runs, ended by main.
Scene& scene() {
    if (!theScene)
        theScene = std::make_unique<Scene>();
    return *theScene;
}

void report(benchmark::State& state, Scene& s) {
    state.counters["windows"] = s.windowCount();
    state.counters["components"] = s.componentCount();
    state.counters["entries"] = s.entryCount();
}

// The localizers' own work: reading the sections and setting the texts. The
// windows repaint outside the timing.
void BM_SwitchBetweenTwoLanguages(benchmark::State& state) {
    Scene& s = scene();
    s.source().SetActiveLanguage(1);
    QApplication::processEvents();
    int next = 0;
    for (auto _ : state) {
        s.source().SetActiveLanguage(next);
        next = 1 - next;
        state.PauseTiming();
        QApplication::processEvents();
        state.ResumeTiming();
    }
    report(state, s);
}
BENCHMARK(BM_SwitchBetweenTwoLanguages)->Unit(benchmark::kMillisecond);

// What the user waits for: the switch and the windows laid out and painted again.
void BM_SwitchBetweenTwoLanguagesAndRepaint(benchmark::State& state) {
    Scene& s = scene();
    s.source().SetActiveLanguage(1);
    QApplication::processEvents();
    int next = 0;
    for (auto _ : state) {
        s.source().SetActiveLanguage(next);
        next = 1 - next;
        QApplication::processEvents();
    }
    report(state, s);
}
BENCHMARK(BM_SwitchBetweenTwoLanguagesAndRepaint)->Unit(benchmark::kMillisecond);

// Danish and back: capturing the design texts on the way out, restoring them on
// the way back.
void BM_SwitchBetweenDanishAndEnglish(benchmark::State& state) {
    Scene& s = scene();
    s.source().SetActiveLanguage(-1);
    QApplication::processEvents();
    int next = 0;
    for (auto _ : state) {
        s.source().SetActiveLanguage(next);
        next = next == 0 ? -1 : 0;
        QApplication::processEvents();
    }
    report(state, s);
}
BENCHMARK(BM_SwitchBetweenDanishAndEnglish)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    kit::Dialogs::install(std::make_unique<NoDialogs>());
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    theScene.reset();
    return 0;
}
