#pragma once

#include "localize/custom_localizer.h"

#include <QStringList>

// A localizer that writes down every call the source makes, in one log shared
// with the test.
class RecordingLocalizer : public TQCustomLocalizer {
public:
    RecordingLocalizer(QObject* owner, const QString& name, QStringList& log)
        : TQCustomLocalizer(owner)
        , log_(log) {
        setObjectName(name);
    }

    void Localize() override { log_ << objectName() + " localize"; }
    void LanguageChanging(int index, bool& allow) override {
        log_ << objectName() + " changing " + QString::number(index);
        allow = refuse ? false : allow;
        TQCustomLocalizer::LanguageChanging(index, allow);
    }
    void LanguageChanged() override {
        log_ << objectName() + " changed";
        TQCustomLocalizer::LanguageChanged();
    }

    bool refuse = false;

private:
    QStringList& log_;
};
