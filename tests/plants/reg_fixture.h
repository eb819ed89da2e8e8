#pragma once

#include "kit/buttons.h"
#include "kit/db_edit.h"
#include "kit/image.h"
#include "plants/reg_form.h"
#include "plants_fixture.h"

// The registration window opened on the plants table's current plant, as the main
// window and the overview open it.
class RegFormTest : public PlantsTest {
protected:
    void closeWindows() override { reg.reset(); }

    TRegForm& open() {
        reg = std::make_unique<TRegForm>(source.get());
        reg->show();
        QApplication::processEvents();
        return *reg;
    }

    // "Ny plante" on the main window: a new numbered plant, then the window.
    TRegForm& openOnNewPlant() {
        plants().insert();
        return open();
    }

    void clickLuk() { QTest::mouseClick(reg->SpeedButton2, Qt::LeftButton); }
    void closeBox() { reg->close(); }

    static void type(QWidget* edit, const QString& text) { QTest::keyClicks(edit, text); }
    static void erase(kit::DBEdit* edit) {
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Backspace);
    }

    std::unique_ptr<TRegForm> reg;
};

inline const QString kNoNameDansk = QString::fromUtf8(
    "Du har ikke givet planten et navn!\n\rDin registrering af en ny plante annulleres!");
inline const QString kNoQuantityDansk =
    QString::fromUtf8("Antal mangler!\n\rDin registrering af en ny plante annulleres!");
