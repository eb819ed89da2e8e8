// Pictures of plants and projects: their paths, loading with the fallback, "Hent
// billede" with its refusals and failures, pictures that outlive their plant, and
// files that are not pictures or are too large to decode.
#include "db/table.h"
#include "kit/db_navigator.h"
#include "kit/handlers.h"
#include "kit/open_dialog.h"
#include "kit/scroll_box.h"
#include "plants/picture_file.h"
#include "reg_fixture.h"

#include <QBuffer>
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
    QString chosenPicture(const QString& name, QSize size, QColor colour) {
        return writePicture(testing_support::makeFolder("chosen-" + name) + "/" + name, size,
                            colour);
    }
    void fetch(const QString& chosen) {
        dialogs->chooseFileNext(chosen);
        QTest::mouseClick(reg->SpeedButton3, Qt::LeftButton);
    }
};

TEST_F(Pictures, PathsAreNamedAfterTheNumberInTheProgramsBillederFolder) {
    const QString folder = os::programFolder() + "Billeder/";
    using plants::PictureKind;
    EXPECT_EQ(plants::picturePath(PictureKind::Plant, "12"), folder + "Plante12.jpg");
    EXPECT_EQ(plants::picturePath(PictureKind::Project, "12"), folder + "Have12.jpg");
    EXPECT_EQ(plants::fallbackPath(PictureKind::Plant), folder + "Plante.jpg");
    EXPECT_EQ(plants::fallbackPath(PictureKind::Project), folder + "Have.jpg");
    EXPECT_EQ(plants::picturePath(PictureKind::Plant, ""), folder + "Plante.jpg");

    EXPECT_EQ(plants::regnrText(plants()), ""); // an empty table has no current record
    EXPECT_EQ(plants::picturePath(PictureKind::Plant, plants()), folder + "Plante.jpg");
    addPlants({"Rose"});
    EXPECT_EQ(plants::regnrText(plants()), "1");
    plants().insert();
    EXPECT_EQ(plants::regnrText(plants()), "2"); // a plant being inserted has its number
    EXPECT_EQ(plants::picturePath(PictureKind::Plant, plants()), folder + "Plante2.jpg");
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
    writePicture(plantPicture(12), QSize(100, 100), Qt::red);
    writePicture(plants::picturePath(plants::PictureKind::Project, "12"), QSize(120, 90), Qt::blue);
    kit::Image image;
    plants::loadWithFallback(image, plants::picturePath(plants::PictureKind::Project, "12"),
                             plants::fallbackPath(plants::PictureKind::Project));
    EXPECT_EQ(shownIn(&image).size, QSize(120, 90));
    plants::loadWithFallback(image, plants::picturePath(plants::PictureKind::Project, "13"),
                             plants::fallbackPath(plants::PictureKind::Project));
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

// Nothing deletes a picture: a deleted plant's file stays, and a number handed out
// again after a new plant was abandoned finds the picture fetched for it.
TEST_F(Pictures, PicturesOutliveTheirPlantsAndAreFoundByAReusedNumber) {
    addPlants({"Rose", "Lilje"});
    writePicture(plantPicture(2), QSize(320, 240), Qt::red);
    open();
    dialogs->answer(kit::Answer::Yes);
    reg->DBNavigator1->press(kit::DBNavigator::Delete);
    EXPECT_EQ(dialogs->texts(MessageIcon::Question).size(), 1);
    EXPECT_EQ(storedPlantCount(), 1);
    EXPECT_TRUE(reg->isVisible());
    EXPECT_EQ(reg->DBEdit1->text(), "Rose"); // the window stays, on the plant now current
    EXPECT_EQ(shownIn(reg->Image1).size, QSize(320, 240)); // not reloaded
    EXPECT_TRUE(QFile::exists(plantPicture(2)));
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

// A file that is not a JPEG picture is copied all the same; showing it fails and
// is reported, the previous picture stays, and later the fallback is shown.
TEST_F(Pictures, AChosenFileThatIsNotAJpegPictureIsReported) {
    addPlants({"Rose"});
    open();
    ASSERT_EQ(shownIn(reg->Image1).size, kFallbackSize);

    const QString folder = testing_support::makeFolder("not-jpeg");
    QImage png(60, 40, QImage::Format_RGB32);
    png.fill(Qt::yellow);
    ASSERT_TRUE(png.save(folder + "/tegning.jpg", "PNG")); // a PNG under a .jpg name
    QFile text(folder + "/noter.jpg");
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("Dette er ikke et billede.\n");
    text.close();

    for (const char* name : {"tegning.jpg", "noter.jpg"}) {
        SCOPED_TRACE(name);
        dialogs->clear();
        fetch(folder + "/" + name);
        EXPECT_EQ(contentsOf(plantPicture(1)), contentsOf(folder + "/" + name));
        const QStringList errors = dialogs->texts(MessageIcon::Error);
        ASSERT_EQ(errors.size(), 1);
        EXPECT_TRUE(errors[0].contains("Plante1.jpg"));
        EXPECT_EQ(shownIn(reg->Image1).size, kFallbackSize);
    }
    reg.reset();
    dialogs->clear();
    open();
    EXPECT_EQ(shownIn(reg->Image1).size, kFallbackSize);
    EXPECT_TRUE(dialogs->messages.empty());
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

    QDir(plants::pictureFolder()).removeRecursively();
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
    fetch(folder + "/huge.jpg"); // fetched: copied, reported, the previous picture stays
    EXPECT_EQ(dialogs->texts(MessageIcon::Error).size(), 1);
    EXPECT_EQ(shownIn(reg->Image1).size, QSize(50, 50));
}

} // namespace
