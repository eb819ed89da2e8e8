// Properties by name as the localizer looks them up: letter case ignored, only the
// design's names (Qt's own lower-case ones are not reached), and each class
// answering for itself, whichever class was asked first.
#include "kit/buttons.h"
#include "kit/label.h"
#include "localize/property_access.h"

#include <gtest/gtest.h>

using localize::findProperty;

namespace {

class Shouting : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString CAPTION READ first)
    Q_PROPERTY(QString Caption READ second)
public:
    QString first() const { return QStringLiteral("first"); }
    QString second() const { return QStringLiteral("second"); }
};

} // namespace

TEST(PropertyAccess, FindsTheDesignNamesOfEachClassIgnoringCase) {
    kit::Label label;
    kit::Button button;
    for (int round = 0; round < 2; ++round) { // the second round answers from what was learnt
        EXPECT_STREQ(findProperty(&label, u"autosize").name(), "AutoSize");
        EXPECT_FALSE(findProperty(&button, u"AutoSize").isValid()); // a button has none
        EXPECT_STREQ(findProperty(&button, u"CAPTION").name(), "Caption");
        EXPECT_STREQ(findProperty(&label, u"Hint").name(), "Hint");
        EXPECT_FALSE(findProperty(&label, u"text").isValid()); // Qt's own
        EXPECT_FALSE(findProperty(&label, u"WindowTitle").isValid());
        EXPECT_FALSE(findProperty(&label, u"").isValid());
        EXPECT_FALSE(findProperty(nullptr, u"Caption").isValid());
    }
    // Of two names that differ only in letter case, the first declared is found.
    Shouting shouting;
    EXPECT_EQ(findProperty(&shouting, u"caption").read(&shouting).toString(), "first");
}

#include "property_access_test.moc"
