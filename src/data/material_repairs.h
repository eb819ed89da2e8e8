#pragma once

#include <QString>
#include <functional>
#include <optional>

class QObject;

class TDM;

// A material belongs to the project whose Regnr and Arbejdet it carries. Earlier
// versions of the program left materials that no project shows: stored while no
// project was current (no Regnr, no Arbejdet), or kept under a project's old name
// when the project was renamed. These repairs give them their project again.
namespace data {

// The project that takes the materials stored without one.
inline const QString kProjectOfLooseMaterials = QStringLiteral("Materialer uden anlæg");

// What the start-time repair did.
struct MaterialRepairs {
    int renamed = 0;        // materials moved to their project's present name
    int withoutProject = 0; // materials without a project, now under kProjectOfLooseMaterials
    int project = 0;        // the number of that project, when withoutProject > 0
};

// Gives every material that carries the number `regnr` under another name than
// `name` that name, so the project with that number lists it again (Regnr is
// unique among projects). A material whose line the project lists already (the
// same material, dealer and price) stays as it is. A pending material is settled
// first; the materials table is read again afterwards. Returns how many moved.
int attachMaterialsOfProject(TDM& dm, int regnr, const QString& name);

// Once at start, after the tables have opened: materials without a project go to
// the project kProjectOfLooseMaterials (a new one, numbered by the counter and not
// planned, unless a project of that name exists), and materials under an older name
// of their project go to its present name. The projects are written before their
// materials. Nothing is done while the data can only be looked at.
MaterialRepairs repairMaterials(TDM& dm);

// Calls `repair` once the projects and the materials hold all their rows: at once
// when they do, else from the event loop after the last of them has been read
// between the program's events, so the start of a large garden does not wait for
// them. Nothing is called once `context` is gone.
void whenMaterialsAreRead(TDM& dm, QObject* context, std::function<void()> repair);

// What to tell the user about a repair, in the language given; nothing when the
// repair moved nothing or the language is unknown.
std::optional<QString> repairNotice(const MaterialRepairs& repairs, int languageIndex);

} // namespace data
