#include "template_windows.h"

#include "costs/udgift_form.h"
#include "exchange/kolonne_form.h"
#include "journal/dagbog_form.h"
#include "journal/kalender_form.h"
#include "journal/opgave_form.h"
#include "journal/planter_dagbog_form.h"
#include "overview/oversigt_form.h"
#include "plants/def_form.h"
#include "plants/navne_form.h"
#include "plants/reg_form.h"
#include "projects/have_form.h"
#include "shell/hoved_form.h"

#include <QWidget>

namespace lngtemplate {

namespace {

std::unique_ptr<QWidget> mainWindow(TQCustomLanguageSource*) {
    return std::make_unique<THovedForm>();
}

// A window that its opener creates with the program's language source.
template <class Window> std::unique_ptr<QWidget> withSource(TQCustomLanguageSource* source) {
    return std::make_unique<Window>(source);
}

// One line per window, in the order of the sections in the template. The main
// window comes first: the other windows bind to its language source.
const TemplateWindow kWindows[] = {
    {QStringLiteral("HovedForm"), mainWindow},
    {QStringLiteral("RegForm"), withSource<TRegForm>},
    {QStringLiteral("DefForm"), withSource<TDefForm>},
    {QStringLiteral("NavneForm"), withSource<TNavneForm>},
    {QStringLiteral("OversigtForm"), withSource<TOversigtForm>},
    {QStringLiteral("HaveForm"), withSource<THaveForm>},
    {QStringLiteral("UdgiftForm"), withSource<TUdgiftForm>},
    {QStringLiteral("KolonneForm"), withSource<TKolonneForm>},
    {QStringLiteral("DagbogForm"),
     [](TQCustomLanguageSource* source) -> std::unique_ptr<QWidget> {
         return std::make_unique<TDagbogForm>(source, data::OwnerRef{data::Owner::Garden, 0});
     }},
    {QStringLiteral("OpgaveForm"), withSource<TOpgaveForm>},
    {QStringLiteral("KalenderForm"), withSource<TKalenderForm>},
    {QStringLiteral("PlanterDagbogForm"),
     [](TQCustomLanguageSource* source) -> std::unique_ptr<QWidget> {
         return std::make_unique<TPlanterDagbogForm>(source, std::vector<journal::ShownPlant>{});
     }},
};

} // namespace

std::span<const TemplateWindow> templateWindows() {
    return kWindows;
}

} // namespace lngtemplate
