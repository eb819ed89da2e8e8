// Draws the program's pictures into the folder given on the command line.
#include "draw.h"
#include "pictures.h"

#include <QDir>
#include <QGuiApplication>
#include <cstdio>

using namespace pictures;

// Paints each picture at its fixed size and saves it under a fixed name in the output folder. The
// mock-up comes last because it loads several of these files back, and it ends the program with
// code 1 if one cannot be read.
int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    // Checked after the application object exists, since Qt removes the options it recognises,
    // such as -platform, from argc and argv. What remains is the program name plus one or two
    // folders.
    if (argc < 2 || argc > 3) {
        std::fprintf(stderr, "usage: make-pictures <output folder> [<preview folder>]\n");
        return 2;
    }
    if (argc == 3) {
        setPreviewFolder(QString::fromLocal8Bit(argv[2]));
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    // filePath only joins folder and name; it neither creates the folder nor checks that it
    // exists.
    auto at = [&](const char* name) { return out.filePath(QString::fromLatin1(name)); };

    save(paintBackground(1016, 720), at("baggrund.jpg"), 90);
    save(paintFoxglove(216, 466), at("fingerbol.png"));
    save(paintSmallDecor(120, 45), at("sommerfugl.png"));
    save(paintPlantFallback(500, 350), at("Plante.jpg"));
    save(paintGardenFallback(500, 350), at("Have.jpg"));
    save(paintAboutPicture(96, 200), at("om-verdalo.jpg"));

    const struct {
        Icon icon;
        const char* name;
    } icons[] = {
        {Icon::Overview, "knap-oversigt"},
        {Icon::Registration, "knap-registrering"},
        {Icon::Garden, "knap-haveanlaeg"},
        {Icon::Exit, "knap-afslut"},
    };
    // Qt takes the @2x suffix as the double-density variant of the same picture, so the 64 pixel
    // file must be exactly twice the 32 pixel one.
    for (const auto& icon : icons) {
        const QString name = QString::fromLatin1(icon.name);
        save(paintIcon(icon.icon, 32), out.filePath(name + ".png"));
        save(paintIcon(icon.icon, 64), out.filePath(name + "@2x.png"));
    }

    save(paintCheckMark(24), at("flueben.png"));
    save(paintCheckMark(48), at("flueben@2x.png"));
    const struct {
        ProgramIcon icon;
        const char* name;
    } programIcons[] = {
        {ProgramIcon::Zudev, "ikon-zudev"},
        {ProgramIcon::Setup, "ikon-tindrel-opsaetning"},
    };
    for (const auto& icon : programIcons) {
        for (const int size : {48, 128, 256}) {
            save(paintProgramIcon(icon.icon, size),
                 out.filePath(QStringLiteral("%1-%2.png").arg(QLatin1String(icon.name)).arg(size)));
        }
    }

    // The mock-up reads the pictures just written, as the program would.
    save(paintMainMockup(out.path()), at("mockup-main.png"));
    return 0;
}
