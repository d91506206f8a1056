#pragma once

#include "document/audit/AuditTemplate.h"
#include "document/audit/CAuditMachine.h"

#include <QFont>

namespace Audit {

// The audit data of a project: one template and the audited machines, which it owns, and
// the fonts the audit pages draw with.
class CAuditDoc : public CObject
{
    QENTAR_DECLARE_SERIAL(CAuditDoc)

public:
    // Font heights in pixels at 96 dots per inch (20 and 10 points), before the screen's
    // scale factor: negative, as character heights.
    static constexpr int NormalFontHeight = -27;
    static constexpr int MediumFontHeight = -13;

    // screenScale: GetScreenScaleFactor of the screen the audit is shown on.
    explicit CAuditDoc(double screenScale = defaultScreenScale());
    CAuditDoc(const CAuditDoc&) = delete;
    CAuditDoc& operator=(const CAuditDoc&) = delete;
    ~CAuditDoc() override = default;

    // The system's general font, bold.
    const QFont& GetNormalFont() const { return m_normalFont; }
    // The system's general font, regular weight.
    const QFont& GetMediumFont() const { return m_mediumFont; }
    // A base height times the scale as a float, truncated toward zero.
    static int ScaledFontHeight(int height, double screenScale);

    // The pointers in list order; the machines stay owned here.
    std::list<CAuditMachine*> getMachines() const { return m_machines.pointers(); }
    // Takes ownership; null is refused.
    CAuditMachine* addMachine(CAuditMachine* machine);
    // The active machine, not owned by the caller; null when none.
    CAuditMachine* getMachine() const { return m_activeMachine; }
    bool SetActiveMachine(CAuditMachine* machine);
    // Deletes every machine; no machine is active then.
    void emptyMachines();
    // The machines and the template's lists; the template keeps its version.
    void DeleteContents();

    // For every answer of the machine, the scores of the offered answers of its question whose
    // text is the chosen one, each with its personnel value when the answer requires access
    // of personnel; summed in single precision.
    float CalculateTotalScore(const CAuditMachine& machine) const;

    const AuditTemplate* getAuditTemplate() const { return &m_template; }
    // The lists of the given template, copied; the version stays.
    void setAuditTemplate(const AuditTemplate& source) { m_template = source; }

    // The audit section of a project file: the template, then the machines. A section that
    // cannot be read whole leaves the audit data as it was; one that is read replaces the
    // machines and the template's lists, and no machine is active then.
    void Serialize(CArchive& ar) override;

private:
    static double defaultScreenScale();

    QFont m_normalFont;
    QFont m_mediumFont;
    CAuditMachine* m_activeMachine = nullptr;
    OwnedList<CAuditMachine> m_machines;
    AuditTemplate m_template;
};

} // namespace Audit
