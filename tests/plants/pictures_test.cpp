// Pictures of plants and projects: their paths, loading with the fallback, "Hent
// billede" with its refusals and failures, pictures that outlive their plant, and
// files that are not pictures or are too large to decode.
#include "db/table.h"
#include "kit/db_navigator.h"
#include "kit/handlers.h"
#include "kit/language.h"
#include "kit/open_dialog.h"
#include "kit/scroll_box.h"
#include "plants/picture_file.h"
#include "progressive_jpeg.h"
#include "reg_fixture.h"

#include <QBuffer>
#include <QImageWriter>
#include <QScrollBar>

namespace {

using kit::MessageIcon;

// The colour in the middle of the picture shown, and its size.
struct Shown {
    QSize size;
    QColor colour;
};

Shown shownIn(const kit::Image* image) {
    const QImage picture = image->picture().toImage();
    if (picture.isNull())
        return {};
    return {picture.size(), picture.pixelColor(picture.width() / 2, picture.height() / 2)};
}

bool near(const QColor& a, const QColor& b) {
    return qAbs(a.red() - b.red()) < 12 && qAbs(a.green() - b.green()) < 12 &&
           qAbs(a.blue() - b.blue()) < 12;
}

QByteArray contentsOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

const QSize kFallbackSize(500, 350); // resources/pictures/Plante.jpg and Have.jpg

class Pictures : public RegFormTest {
protected:
    void fetch(const QString& chosen) {
        dialogs->chooseFileNext(chosen);
        QTest::mouseClick(reg->SpeedButton3, Qt::LeftButton);
    }
};

// Fetched pictures live in the data folder (the program folder may belong to
// another user); a picture is looked up there first, then beside the program.
TEST_F(Pictures, PathsAreNamedAfterTheNumberAndFoundInTheDataFolderFirst) {
    using plants::PictureKind;
    const QString program = os::programFolder() + "Billeder/";
    const QString data = folder + "/Billeder/";
    EXPECT_EQ(plants::pictureFileName(PictureKind::Plant, "12"), "Plante12.jpg");
    EXPECT_EQ(plants::pictureFileName(PictureKind::Project, "12"), "Have12.jpg");
    EXPECT_EQ(plants::fallbackPath(PictureKind::Plant), program + "Plante.jpg");
    EXPECT_EQ(plants::fallbackPath(PictureKind::Project), program + "Have.jpg");
    EXPECT_EQ(plants::dataPictureFolder(plants()), data);

    EXPECT_EQ(plants::regnrText(plants()), ""); // an empty table has no current record
    EXPECT_EQ(plants::picturePath(PictureKind::Plant, plants()), program + "Plante.jpg");
    addPlants({"Rose"});
    EXPECT_EQ(plants::regnrText(plants()), "1");
    // No file anywhere: the name a fetch writes.
    EXPECT_EQ(plants::picturePath(PictureKind::Plant, plants()), data + "Plante1.jpg");
    writePicture(program + "Plante1.jpg", QSize(10, 10), Qt::red);
    EXPECT_EQ(plants::picturePath(PictureKind::Plant, plants()), program + "Plante1.jpg");
    writePicture(data + "Plante1.jpg", QSize(10, 10), Qt::blue);
    EXPECT_EQ(plants::picturePath(PictureKind::Plant, plants()), data + "Plante1.jpg");
    EXPECT_EQ(plants::picturePath(PictureKind::Project, *dm->HaveTable), program + "Have.jpg");

    plants().insert();
    EXPECT_EQ(plants::regnrText(plants()), "2"); // a plant being inserted has its number
    EXPECT_EQ(plants::picturePath(PictureKind::Plant, plants()), data + "Plante2.jpg");
    plants().cancel();
    plants().setFilter("Plantenavn = 'Lilje'");
    EXPECT_EQ(plants::regnrText(plants()), "");
    plants().setFilter("");
}

TEST_F(Pictures, ThePlantsOwnPictureOrTheFallbackIsShown) {
    const auto numbers = addPlants({"Rose", "Lilje"});
    writePicture(plantPicture(numbers[0]), QSize(900, 700), Qt::red);

    plants().first();
    open();
    Shown shown = shownIn(reg->Image1);
    EXPECT_EQ(shown.size, QSize(900, 700));
    EXPECT_TRUE(near(shown.colour, Qt::red));
    EXPECT_EQ(reg->Image1->size(), QSize(900, 700)); // at its own size, with scroll bars
    EXPECT_GT(reg->ScrollBox1->horizontalScrollBar()->maximum(), 0);
    EXPECT_GT(reg->ScrollBox1->verticalScrollBar()->maximum(), 0);
    reg.reset();

    plants().last();
    open();
    EXPECT_EQ(shownIn(reg->Image1).size, kFallbackSize);
    EXPECT_TRUE(dialogs->messages.empty());
}

// A project's picture with the same number is another file.
TEST_F(Pictures, ProjectPicturesNeverCollideWithPlantPictures) {
    using plants::PictureKind;
    const QString data = folder + "/Billeder/";
    writePicture(plantPicture(12), QSize(100, 100), Qt::red);
    writePicture(data + plants::pictureFileName(PictureKind::Project, "12"), QSize(120, 90),
                 Qt::blue);
    kit::Image image;
    plants::loadWithFallback(image, data + plants::pictureFileName(PictureKind::Project, "12"),
                             plants::fallbackPath(PictureKind::Project));
    EXPECT_EQ(shownIn(&image).size, QSize(120, 90));
    plants::loadWithFallback(image, data + plants::pictureFileName(PictureKind::Project, "13"),
                             plants::fallbackPath(PictureKind::Project));
    EXPECT_EQ(shownIn(&image).size, kFallbackSize);
    EXPECT_FALSE(near(shownIn(&image).colour, Qt::blue));
}

// Without the fallback picture the load is reported once and the area stays empty;
// the window opens all the same.
TEST_F(Pictures, AMissingFallbackIsReportedAndTheWindowStillOpens) {
    addPlants({"Rose"});
    QFile::remove(plants::fallbackPath(plants::PictureKind::Plant));
    open();
    EXPECT_TRUE(reg->isVisible());
    ASSERT_EQ(dialogs->texts(MessageIcon::Error).size(), 1);
    EXPECT_TRUE(dialogs->texts(MessageIcon::Error)[0].contains("Plante.jpg"));
    EXPECT_TRUE(reg->Image1->picture().isNull());
}

TEST_F(Pictures, HentBilledeReplacesThePictureAndShowsItAtOnce) {
    const auto numbers = addPlants({"Rose"});
    const QString own = writePicture(plantPicture(numbers[0]), QSize(300, 200), Qt::red);
    open();
    ASSERT_TRUE(near(shownIn(reg->Image1).colour, Qt::red));

    const QString chosen = chosenPicture("blomst.jpg", QSize(640, 480), Qt::blue);
    fetch(chosen);
    ASSERT_EQ(dialogs->fileRequests.size(), 1u);
    EXPECT_EQ(dialogs->fileRequests[0].filter, "Billede (*.jpg)");
    EXPECT_EQ(contentsOf(own), contentsOf(chosen));
    EXPECT_EQ(shownIn(reg->Image1).size, QSize(640, 480));
    EXPECT_TRUE(near(shownIn(reg->Image1).colour, Qt::blue));
    EXPECT_TRUE(dialogs->messages.empty());
    EXPECT_EQ(plants().state(), db::TableState::Browse); // nothing to save for a picture

    dialogs->chooseFileNext(""); // cancelled: nothing changes
    QTest::mouseClick(reg->SpeedButton3, Qt::LeftButton);
    EXPECT_EQ(contentsOf(own), contentsOf(chosen));
    EXPECT_TRUE(dialogs->messages.empty());
}

// A garden project's fetched picture goes the same way: into the data folder's
// Billeder/ (an installed program folder belongs to root), where it is found before
// a picture of the same name kept beside the program.
TEST_F(Pictures, AProjectsFetchedPictureLivesInTheDataFolder) {
    using plants::PictureKind;
    db::Table& projects = *dm->HaveTable;
    projects.insert();
    projects.fieldByName("Arbejdet").setAsString("Stenbed");
    projects.post();
    const QString name = plants::pictureFileName(PictureKind::Project, plants::regnrText(projects));
    ASSERT_EQ(name, "Have1.jpg");
    const QString kept = os::programFolder() + "Billeder/" + name;
    writePicture(kept, QSize(10, 10), Qt::red);
    const QString chosen = chosenPicture("stenbed.jpg", QSize(64, 48), Qt::blue);

    dialogs->chooseFileNext(chosen);
    kit::Image image;
    kit::OpenDialog dialog;
    EXPECT_TRUE(plants::fetchPicture(dialog, PictureKind::Project, projects, image, -1));
    const QString fetched = folder + "/Billeder/" + name;
    EXPECT_EQ(contentsOf(fetched), contentsOf(chosen));
    EXPECT_EQ(plants::picturePath(PictureKind::Project, projects), fetched);
    EXPECT_TRUE(near(shownIn(&image).colour, Qt::blue));
    QFile::remove(kept);
}

// Nothing deletes a picture: a deleted plant's file stays, and a number handed out
// again after a new plant was abandoned finds the picture fetched for it. After the
// deletion the window shows the plant now current with that plant's picture (its
// own, or the fallback when it has none).
TEST_F(Pictures, PicturesOutliveTheirPlantsAndAreFoundByAReusedNumber) {
    addPlants({"Rose", "Lilje", "Tulipan"});
    writePicture(plantPicture(1), QSize(100, 80), Qt::green);
    writePicture(plantPicture(3), QSize(320, 240), Qt::red);
    const QSize fallback = QImage(plants::fallbackPath(plants::PictureKind::Plant)).size();
    open();
    struct Step {
        const char* shows; // the plant current after the deletion
        QSize picture;
    };
    for (const Step& step : {Step{"Lilje", fallback}, Step{"Rose", QSize(100, 80)}}) {
        SCOPED_TRACE(step.shows);
        dialogs->answer(kit::Answer::Yes);
        QTest::mouseClick(reg->DBNavigator1->button(kit::DBNavigator::Delete), Qt::LeftButton);
        EXPECT_TRUE(reg->isVisible()); // the window stays, on the plant now current
        EXPECT_EQ(reg->DBEdit1->text(), step.shows);
        EXPECT_EQ(shownIn(reg->Image1).size, step.picture);
    }
    EXPECT_EQ(dialogs->texts(MessageIcon::Question).size(), 2);
    EXPECT_EQ(storedPlantCount(), 1);
    EXPECT_TRUE(QFile::exists(plantPicture(3)));
    EXPECT_TRUE(QFile::exists(plantPicture(1)));
    reg.reset();
    dialogs->clear();

    openOnNewPlant();
    const int number = plants().fieldByName("Regnr").asInteger();
    fetch(chosenPicture("ny.jpg", QSize(200, 150), Qt::blue));
    EXPECT_TRUE(QFile::exists(plantPicture(number)));
    clickLuk(); // no name: abandoned, the number is handed back
    EXPECT_EQ(dialogs->texts(MessageIcon::Information), QStringList{kNoNameDansk});
    EXPECT_TRUE(QFile::exists(plantPicture(number)));
    reg.reset();

    openOnNewPlant();
    EXPECT_EQ(plants().fieldByName("Regnr").asInteger(), number);
    EXPECT_EQ(shownIn(reg->Image1).size, QSize(200, 150));
    EXPECT_TRUE(near(shownIn(reg->Image1).colour, Qt::blue));
}

// The chosen file is checked before it replaces anything: a file that is not a
// picture the program can show leaves the plant's picture as it was, on disk and
// in view, and says why in the window's language.
TEST_F(Pictures, AChosenFileThatCannotBeShownNeverReplacesThePicture) {
    addPlants({"Rose"});
    const QString own = writePicture(plantPicture(1), QSize(300, 200), Qt::red);
    const QByteArray before = contentsOf(own);
    open();
    ASSERT_EQ(shownIn(reg->Image1).size, QSize(300, 200));

    const QString chosen = testing_support::makeFolder("not-jpeg");
    QImage png(60, 40, QImage::Format_RGB32);
    png.fill(Qt::yellow);
    ASSERT_TRUE(png.save(chosen + "/tegning.jpg", "PNG")); // a PNG under a .jpg name
    QFile text(chosen + "/noter.jpg");
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("Dette er ikke et billede.\n");
    text.close();
    QFile stalling(chosen + "/gennemloeb.jpg"); // 8000 x 8000 in 12,000 scans
    ASSERT_TRUE(stalling.open(QIODevice::WriteOnly));
    stalling.write(testing_support::progressiveJpeg(QSize(8000, 8000), 3, 12000));
    stalling.close();

    struct Case {
        const char* file;
        int language;
        QString reason;
    };
    const std::vector<Case> cases{
        {"tegning.jpg", -1, "det er ikke et JPEG-billede.\n\rDet hidtidige billede er uændret."},
        {"noter.jpg", 0, "it is not a JPEG picture.\n\rThe current picture is unchanged."},
        {"gennemloeb.jpg", 3,
         QString::fromUtf8("mehr als 100 Durchgängen gespeichert und bräuchte zu lange zum "
                           "Anzeigen.\n\rDas bisherige Bild bleibt unverändert.")},
        {"mangler.jpg", 2,
         QString::fromUtf8("filen finns inte.\n\rDen nuvarande bilden är "
                           "oförändrad.")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        source->SetActiveLanguage(c.language);
        kit::setInterfaceLanguage(c.language);
        dialogs->clear();
        fetch(chosen + "/" + c.file);
        const QStringList warnings = dialogs->texts(MessageIcon::Warning);
        ASSERT_EQ(warnings.size(), 1);
        EXPECT_TRUE(warnings[0].contains(QDir::toNativeSeparators(chosen + "/" + c.file)));
        EXPECT_TRUE(warnings[0].endsWith(c.reason)) << warnings[0].toStdString();
        EXPECT_EQ(dialogs->messages.size(), 1u);
        EXPECT_EQ(contentsOf(own), before);
        EXPECT_EQ(shownIn(reg->Image1).size, QSize(300, 200));
    }
    kit::setInterfaceLanguage(-1);
    // Nothing was left behind beside the picture.
    EXPECT_EQ(QDir(folder + "/Billeder").entryList(QDir::Files), QStringList{"Plante1.jpg"});
}

// Mend: with no current plant the picture name would be the fallback's, and
// fetching would overwrite the shipped fallback picture.
TEST_F(Pictures, HentBilledeWithoutAPlantIsRefusedInEveryLanguage) {
    const QByteArray plantFallback = contentsOf(plants::fallbackPath(plants::PictureKind::Plant));
    const QByteArray projectFallback =
        contentsOf(plants::fallbackPath(plants::PictureKind::Project));
    const std::vector<std::pair<int, QString>> cases{
        {-1, "Der er ingen plante at hente et billede til!"},
        {0, "There is no plant to fetch a picture for!"},
        {1, "Der er ingen plante at hente et billede til!"},
        {2, "Der er ingen plante at hente et billede til!"},
        {3, QString::fromUtf8("Es gibt keine Pflanze, für die ein Bild geholt werden kann!")},
    };
    open(); // on the empty plants table
    for (const auto& [language, text] : cases) {
        SCOPED_TRACE(language);
        source->SetActiveLanguage(language);
        dialogs->clear();
        QTest::mouseClick(reg->SpeedButton3, Qt::LeftButton);
        EXPECT_EQ(dialogs->texts(MessageIcon::Warning), QStringList{text});
        EXPECT_TRUE(dialogs->fileRequests.empty()); // refused before a file is chosen
    }
    EXPECT_EQ(contentsOf(plants::fallbackPath(plants::PictureKind::Plant)), plantFallback);

    // The same for a garden project, in German and English.
    kit::Image image;
    kit::OpenDialog dialog;
    const std::vector<std::pair<int, QString>> projectCases{
        {0, "There is no garden project to fetch a picture for!"},
        {3, QString::fromUtf8("Es gibt keine Gartenanlage, für die ein Bild geholt werden kann!")},
        {-1, QString::fromUtf8("Der er intet haveanlæg at hente et billede til!")},
    };
    for (const auto& [language, text] : projectCases) {
        dialogs->clear();
        EXPECT_FALSE(plants::fetchPicture(dialog, plants::PictureKind::Project, *dm->HaveTable,
                                          image, language));
        EXPECT_EQ(dialogs->texts(MessageIcon::Warning), QStringList{text});
        EXPECT_TRUE(dialogs->fileRequests.empty());
    }
    EXPECT_EQ(contentsOf(plants::fallbackPath(plants::PictureKind::Project)), projectFallback);
}

// Mend: a missing Billeder folder is made; a copy that still fails is reported with
// the file and the reason, and the previous picture stays.
TEST_F(Pictures, AFailedCopyIsReportedAndAMissingFolderIsMade) {
    addPlants({"Rose", "Lilje"});
    plants().first();
    open();
    const QString chosen = chosenPicture("blomst.jpg", QSize(64, 48), Qt::blue);

    QDir(folder + "/Billeder").removeRecursively();
    fetch(chosen);
    EXPECT_TRUE(dialogs->messages.empty());
    EXPECT_EQ(contentsOf(plantPicture(1)), contentsOf(chosen));
    EXPECT_EQ(shownIn(reg->Image1).size, QSize(64, 48));

    // The picture's name is taken by a folder: the copy cannot replace it.
    plants().last();
    ASSERT_TRUE(QDir().mkpath(plantPicture(2)));
    const std::vector<std::pair<int, QString>> cases{
        {-1, "Billedet %1 kunne ikke kopieres til %2:\n\r"},
        {0, "The picture %1 could not be copied to %2:\n\r"},
        {3, "Das Bild %1 konnte nicht nach %2 kopiert werden:\n\r"},
    };
    const QString other = chosenPicture("anden.jpg", QSize(30, 30), Qt::red);
    for (const auto& [language, start] : cases) {
        SCOPED_TRACE(language);
        source->SetActiveLanguage(language);
        dialogs->clear();
        fetch(other);
        const QStringList warnings = dialogs->texts(MessageIcon::Warning);
        ASSERT_EQ(warnings.size(), 1);
        const QString named =
            start.arg(QDir::toNativeSeparators(other), QDir::toNativeSeparators(plantPicture(2)));
        EXPECT_TRUE(warnings[0].startsWith(named)) << warnings[0].toStdString();
        EXPECT_GT(warnings[0].size(), named.size());         // followed by the reason
        EXPECT_EQ(shownIn(reg->Image1).size, QSize(64, 48)); // the previous picture stays
    }
}

// Mend: a corrupt file or one too large to decode safely counts as a failed load.
TEST_F(Pictures, CorruptOrHugePicturesAreFailedLoads) {
    const QString folder = testing_support::makeFolder("bad");
    QImage small(40, 30, QImage::Format_RGB32);
    small.fill(Qt::green);
    QByteArray jpeg;
    {
        QBuffer buffer(&jpeg);
        buffer.open(QIODevice::WriteOnly);
        ASSERT_TRUE(small.save(&buffer, "JPEG"));
    }
    // The frame header (SOF0) declares 60000 x 60000 pixels: 14 GB decoded.
    QByteArray huge = jpeg;
    const qsizetype sof = huge.indexOf(QByteArray("\xFF\xC0", 2));
    ASSERT_GT(sof, 0);
    huge[sof + 5] = char(0xEA);
    huge[sof + 6] = char(0x60);
    huge[sof + 7] = char(0xEA);
    huge[sof + 8] = char(0x60);
    QByteArray truncated = jpeg.left(20);
    QByteArray garbage(4096, '\x5A');
    garbage.prepend(QByteArray("\xFF\xD8\xFF\xE0", 4));

    const std::vector<std::pair<const char*, QByteArray>> cases{
        {"huge", huge}, {"truncated", truncated}, {"garbage", garbage}, {"empty", {}}};
    for (const auto& [name, bytes] : cases) {
        SCOPED_TRACE(name);
        const QString path = folder + "/" + name + ".jpg";
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        file.close();
        EXPECT_THROW(plants::readPicture(path), kit::Error);

        kit::Image image;
        plants::loadWithFallback(image, path, plants::fallbackPath(plants::PictureKind::Plant));
        EXPECT_EQ(shownIn(&image).size, kFallbackSize);
    }
    // A file past the byte limit is refused before it is read.
    QFile big(folder + "/big.jpg");
    ASSERT_TRUE(big.open(QIODevice::WriteOnly));
    big.write(jpeg);
    ASSERT_TRUE(big.resize(plants::kMaxPictureBytes + 1));
    big.close();
    EXPECT_THROW(plants::readPicture(big.fileName()), kit::Error);

    addPlants({"Rose"});
    open();
    const QString kept = writePicture(folder + "/ok.jpg", QSize(50, 50), Qt::red);
    fetch(kept);
    fetch(folder + "/huge.jpg"); // refused and reported; the fetched picture stays
    EXPECT_EQ(dialogs->texts(MessageIcon::Warning).size(), 1);
    EXPECT_EQ(contentsOf(plantPicture(1)), contentsOf(kept));
    EXPECT_EQ(shownIn(reg->Image1).size, QSize(50, 50));
}

// Scans are counted from the markers alone: stuffed bytes and restart markers
// inside a scan's data are not markers of their own.
TEST(JpegScans, AreCountedFromTheMarkers) {
    auto qtJpeg = [](bool progressive) {
        QImage image(64, 48, QImage::Format_RGB32);
        image.fill(Qt::darkGreen);
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QImageWriter writer(&buffer, "jpeg");
        writer.setProgressiveScanWrite(progressive);
        EXPECT_TRUE(writer.write(image));
        return bytes;
    };
    const QByteArray sos("\xFF\xDA\x00\x08\x01\x01\x00\x00\x3F\x00", 10);
    const QByteArray handMade = QByteArray("\xFF\xD8", 2) + sos +
                                QByteArray("\x12\xFF\x00\x34\xFF\xD3\x56\xFF\xFF", 9) + sos +
                                QByteArray("\x00\xFF\xD9", 3) + sos;
    using testing_support::progressiveJpeg;
    struct Case {
        const char* what;
        QByteArray bytes;
        int expected;
    };
    const std::vector<Case> cases{
        {"baseline", qtJpeg(false), 1},
        {"at the limit", progressiveJpeg(QSize(64, 64), 3, 100), 100},
        {"one past the limit: counting stops", progressiveJpeg(QSize(64, 64), 1, 101), 101},
        {"12,000 scans: counting stops", progressiveJpeg(QSize(8000, 8000), 3, 12000), 101},
        {"stuffing, restarts and fill bytes; nothing after the end", handMade, 2},
        {"cut short in a scan", handMade.left(16), 1},
        {"not a JPEG", QByteArray("GIF89a\xFF\xDA", 8), 0},
        {"empty", QByteArray(), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(plants::jpegScanCount(c.bytes), c.expected);
    }
    const int progressive = plants::jpegScanCount(qtJpeg(true));
    EXPECT_GT(progressive, 1);
    EXPECT_LE(progressive, plants::kMaxJpegScans);
}

// A progressive picture within the scan limit is shown; past it, the file is
// refused before any decoding.
TEST(JpegScans, PicturesPastTheLimitAreRefusedUndecoded) {
    const QString folder = testing_support::makeFolder("scans");
    auto save = [&](const char* name, const QByteArray& bytes) {
        QFile file(folder + "/" + name);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return file.fileName();
    };
    using testing_support::progressiveJpeg;
    const QImage fine = plants::readPicture(save("fine.jpg", progressiveJpeg({640, 480}, 3, 100)));
    EXPECT_EQ(fine.size(), QSize(640, 480));
    EXPECT_EQ(QColor(fine.pixel(320, 240)).value(), 128);

    const QString stalling = save("stalling.jpg", progressiveJpeg({8000, 8000}, 3, 12000));
    try {
        plants::readPicture(stalling);
        ADD_FAILURE() << "the picture of 12,000 scans was decoded";
    } catch (const kit::Error& e) {
        EXPECT_TRUE(e.message().contains("mere end 100 gennemløb")) << e.message().toStdString();
    }
}

} // namespace
