#include "qt_texts.h"

#include "language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <memory>

namespace kit {

namespace {

struct Catalogues {
    const char* qt;  // Qt's catalogue in the system's translations folder
    const char* own; // ours, compiled into the program
};

// By language index -1..3; English has none.
Catalogues cataloguesOf(int languageIndex) {
    switch (languageIndex) {
    case -1:
        return {"qtbase_da", ":/qt-texts/qt_texts_da.qm"};
    case 1:
        return {"qtbase_nn", ":/qt-texts/qt_texts_nb.qm"};
    case 2:
        return {"qt_sv", ":/qt-texts/qt_texts_sv.qm"};
    case 3:
        return {"qtbase_de", ":/qt-texts/qt_texts_de.qm"};
    default:
        return {nullptr, nullptr};
    }
}

// The translators installed for the present language. Qt asks the one installed
// last first, so ours go in after Qt's.
class QtTexts {
public:
    void follow(int languageIndex) {
        for (auto* translator : {&own_, &qt_}) {
            if (*translator)
                QCoreApplication::removeTranslator(translator->get());
            translator->reset();
        }
        const Catalogues catalogues = cataloguesOf(languageIndex);
        if (!catalogues.qt)
            return;
        qt_ = load(QString::fromLatin1(catalogues.qt),
                   QLibraryInfo::path(QLibraryInfo::TranslationsPath));
        own_ = load(QString::fromLatin1(catalogues.own), {});
    }

private:
    // A catalogue that cannot be read leaves those texts in English; nothing else
    // depends on it.
    static std::unique_ptr<QTranslator> load(const QString& name, const QString& folder) {
        auto translator = std::make_unique<QTranslator>();
        if (!translator->load(name, folder))
            return nullptr;
        QCoreApplication::installTranslator(translator.get());
        return translator;
    }

    std::unique_ptr<QTranslator> qt_;
    std::unique_ptr<QTranslator> own_;
};

} // namespace

void installQtTexts() {
    static QtTexts texts;
    static const bool following = [] {
        QObject::connect(&InterfaceLanguage::instance(), &InterfaceLanguage::changed,
                         [](int languageIndex) { texts.follow(languageIndex); });
        return true;
    }();
    (void)following;
    texts.follow(interfaceLanguage());
}

QLocale interfaceLocale(int languageIndex) {
    switch (languageIndex) {
    case -1:
        return QLocale(QLocale::Danish, QLocale::Denmark);
    case 0:
        return QLocale(QLocale::English, QLocale::UnitedKingdom);
    case 1:
        return QLocale(QLocale::NorwegianBokmal, QLocale::Norway);
    case 2:
        return QLocale(QLocale::Swedish, QLocale::Sweden);
    case 3:
        return QLocale(QLocale::German, QLocale::Germany);
    default:
        return QLocale();
    }
}

} // namespace kit
