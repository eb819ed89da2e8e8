// zudev-lngtemplate: writes the language template of Zudev, the file that a new
// language file starts from and that the shipped language files are checked
// against.
#include "language_template.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QTextStream>
#include <exception>

namespace {

const char* const kDescription =
    "Writes a language file holding every translatable text of every window of Zudev\n"
    "in its Danish design form: one section per window and \"General Settings\".\n"
    "It is used to make and check the shipped language files (English.lng, Norsk.lng,\n"
    "Svensk.lng, Deutsch.lng): a new language starts as a copy with translated values,\n"
    "and a shipped file should hold the same sections and keys. No data folder is\n"
    "needed; an existing file of the name given is replaced.";

} // namespace

int main(int argc, char** argv) {
    // The windows are made but never shown, so no display is needed.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("zudev-lngtemplate"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QString::fromUtf8(kDescription));
    parser.addHelpOption();
    parser.addPositionalArgument(QStringLiteral("output"),
                                 QStringLiteral("The language file to write, e.g. Template.lng."));
    parser.process(app);

    QTextStream err(stderr);
    const QStringList arguments = parser.positionalArguments();
    if (arguments.size() != 1) {
        err << "Usage: zudev-lngtemplate <output.lng>   (--help for more)\n";
        return 2;
    }
    try {
        lngtemplate::writeLanguageTemplate(arguments.front());
    } catch (const std::exception& e) {
        err << "zudev-lngtemplate: " << QString::fromStdString(e.what()) << '\n';
        return 1;
    }
    return 0;
}
