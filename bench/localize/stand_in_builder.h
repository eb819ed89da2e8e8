#pragma once

// A few lines per control for the stand-in windows.

#include "data/dm.h"
#include "kit/buttons.h"
#include "kit/date_edit.h"
#include "kit/db_check_box.h"
#include "kit/db_date_edit.h"
#include "kit/db_edit.h"
#include "kit/db_grid.h"
#include "kit/db_lookup_combo_box.h"
#include "kit/db_memo.h"
#include "kit/db_text.h"
#include "kit/edit.h"
#include "kit/form.h"
#include "kit/image.h"
#include "kit/label.h"
#include "kit/open_dialog.h"
#include "kit/panel.h"
#include "kit/scroll_box.h"
#include "localize/custom_language_source.h"
#include "localize/form_localizer.h"

#include <initializer_list>
#include <memory>
#include <utility>

namespace bench {

class StandIn {
public:
    StandIn(const char* name, const char* caption, int width, int height)
        : form_(std::make_unique<kit::Form>()) {
        form_->setObjectName(QString::fromUtf8(name));
        form_->setCaption(QString::fromUtf8(caption));
        form_->setClientSize(width, height);
    }

    kit::Form& form() { return *form_; }

    // Callers pass null for the parent when a control sits directly on the form. A null text
    // becomes an empty QString.
    template <class T>
    T* add(const char* name, QObject* in, kit::Place at, const char* text = nullptr) {
        return form_->add<T>({.name = QString::fromUtf8(name),
                              .in = in,
                              .at = at,
                              .text = text ? QString::fromUtf8(text) : QString()});
    }
    kit::Label* label(const char* name, QObject* in, int left, int top, const char* text) {
        return add<kit::Label>(name, in, {left, top}, text);
    }
    // A bound control of the design: its label above it, the control below.
    template <class T>
    T* field(const char* labelName, const char* text, const char* name, QObject* in, kit::Place at,
             db::DataSource* source, const char* fieldName) {
        // The label shares the control's left edge and starts 15 pixels higher: a control at top
        // 40 gets its label at top 25.
        label(labelName, in, at.left, at.top - 15, text);
        T* control = add<T>(name, in, at);
        control->setDataSource(source);
        control->setDataField(QString::fromUtf8(fieldName));
        return control;
    }
    // A grid; each column is a field with its own title, or with none (the
    // field's name shows).
    kit::DBGrid* grid(const char* name, QObject* in, kit::Place at, db::DataSource* source,
                      std::initializer_list<std::pair<const char*, const char*>> columns) {
        auto* grid = add<kit::DBGrid>(name, in, at);
        grid->setDataSource(source);
        for (const auto& [fieldName, title] : columns)
            grid->columns()->add(QString::fromUtf8(fieldName),
                                 title ? QString::fromUtf8(title) : QString());
        return grid;
    }

    std::unique_ptr<QWidget> finish(const QStringList& propNames, TQCustomLanguageSource* source) {
        // The localizer must be placed before the move, which leaves form_ null. The move is
        // spelled out because form_ is a member, and a return statement does not move members by
        // itself.
        placeFormLocalizer(form_.get(), propNames, source);
        return std::move(form_);
    }

private:
    std::unique_ptr<kit::Form> form_;
};

} // namespace bench
