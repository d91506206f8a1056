#pragma once

#include "document/audit/AuditTemplate.h"
#include "document/audit/CAuditMachine.h"
#include "serialization/ISerializableObject.h"

#include <QFont>
#include <QStringList>

#include <optional>

class ExcelWorkbook;

namespace Audit {

// The audit data of a project: one template and the audited machines, which it owns, and
// the fonts the audit pages draw with.
class CAuditDoc : public CObject, public ISerializableObject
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
    std::list<CAuditMachine*> getMachines() { return m_machines.pointers(); }
    const OwnedList<CAuditMachine>& getMachines() const { return m_machines; }
    bool HasMachines() const { return !m_machines.empty(); }
    // Takes ownership; null is refused.
    CAuditMachine* addMachine(CAuditMachine* machine);
    // Appends an empty machine and returns it; the active machine stays.
    CAuditMachine* CreateNewMachine() { return m_machines.append(std::make_unique<CAuditMachine>()); }
    // The active machine, not owned by the caller; null when none.
    CAuditMachine* getMachine() const { return m_activeMachine; }
    // Null for a negative index or one not below the count.
    CAuditMachine* getMachine(int index) const;
    bool SetActiveMachine(CAuditMachine* machine);
    // Names compare without regard to case.
    bool MachineNameExists(const QString& name) const;
    // Deletes the active machine when the list holds it; no machine is active afterwards
    // either way. Whether one was deleted.
    bool DeleteActiveMachine();
    // The machines take the order of the list given when it holds every one of them;
    // otherwise nothing changes. The active machine stays.
    void setMachinesSorted(std::list<CAuditMachine*> sorted);
    // Deletes every machine; no machine is active then.
    void emptyMachines();
    // Empties the active machine's answers and keeps the machine; false without an active
    // machine of the list.
    bool emptyMachineCriterios();

    // The answers of the active machine. Without an active machine these do nothing and
    // give null, false or 0.
    Criterio* addEmptyCriterio();
    // Appends a copy of the answer and returns it.
    Criterio* addCriterio(const Criterio& answer);
    // Deletes that very answer of the active machine; false when it holds no such answer.
    bool RemoveCriterio(Criterio* answer);
    CAuditMachine::CriterioList* getCriterios() const;
    int getCriteriosCount() const;
    // The machines and the template's lists; the template keeps its version.
    void DeleteContents();

    // For every answer of the machine, the scores of the offered answers of its question whose
    // text is the chosen one, each with its personnel value when the answer requires access
    // of personnel; summed in single precision.
    float CalculateTotalScore(const CAuditMachine& machine) const;
    // Whether the machine has questions and every answer of it is one its question offers: an
    // empty answer, or one the template no longer offers, adds nothing to the total.
    bool IsFullyAnswered(const CAuditMachine& machine) const;
    // The range of the template that holds the machine's total; none while a question is
    // unanswered, since nothing added would rank the machine better than its answers can.
    const Priorities* PriorityOf(const CAuditMachine& machine) const;

    const AuditTemplate* getAuditTemplate() const { return &m_template; }
    // The lists of the given template, copied; the version stays.
    void setAuditTemplate(const AuditTemplate& source) { m_template = source; }
    // The same, list by list: priorities, scores, criteria.
    void copyAuditTemplate(const AuditTemplate& source) { m_template.deepCopy(source); }
    // 1 when the document's template equals the one given (its lists; the version takes no part).
    int CompareTemplate(const AuditTemplate& other) const { return m_template == other ? 1 : 0; }
    // The audit pages ask before closing a machine's page; nothing keeps one open.
    bool CloseTab() const { return true; }

    // Machines loaded for viewing beside the project's own; nothing loads any yet.
    void DeleteTempLoadedData() { m_loadedMachines.clear(); }
    // Empties the list, then points to each loaded machine; the count.
    int GetLoadedMachines(std::list<CAuditMachine*>& machines);
    // The answers of the loaded machine at that position become the list, which is left as
    // it was without one; the list's size.
    int GetCriteriosForLoadedTab(unsigned position, std::list<Criterio*>& answers) const;
    // Null without a loaded machine at that position or an answer at that index.
    Criterio* GetCriterioForLoadedTab(unsigned position, int index) const;

    // The element names and their order in XML files.
    int MapMembersOfClassToXML() override;

    // The audit file: the template and the machines, whose pictures go as files into the
    // folder "<base name>_images" beside it (after asking when it is there already). 1 when
    // written; 0, and no file and no new pictures, when cancelled or not written.
    int WriteXML(const QString& path) override;
    // Reads an audit file, its pictures from beside it. 1 when read whole, which replaces the
    // template (lists and version) and the machines, no machine active then; 0, and the
    // audit data as it was, otherwise.
    int ReadXML(const QString& path) override;

    // ---- summaries (CAuditDocSummaries.cpp)
    // The summary workbook: a sheet of all machines named after summarySheet, then one sheet
    // per machine in list order, written into the program's temporary folder and handed to
    // the spreadsheet program. 1 when handed over; 0 when a machine's sheet name is refused
    // (empty, or equal without regard to case to the summary's or an earlier machine's),
    // with that machine's name in invalidName; 2 for a null text or a workbook that cannot
    // be written or handed over, of which no file is left. secondText is not used otherwise.
    int SaveAsXLSSummary(const QString* summarySheet, const QString* secondText, QString& invalidName) const;
    // The workbook of one machine's sheet: 1 when handed over; 0 for a null text or a
    // workbook that cannot be written or handed over.
    int SaveAsXLSMachineSummary(const QString* sheetName, const QString* secondText, const CAuditMachine& machine) const;
    // One line per machine after a header, as UTF-16LE without a byte-order mark, each line
    // ending in CR LF; 1 when written. 0 when the file cannot be written whole: a file there
    // stays as it was.
    int SaveToCSV(const QString& path) const;
    // Appends the fields as one line, separated by ";": the first always quoted, the others
    // unless they hold only digits and points; 0 for null fields.
    static int saveRowCSV(QStringList& lines, const QStringList* fields);

    // The audit section of a project file: the template, then the machines. A section that
    // cannot be read whole leaves the audit data as it was; one that is read replaces the
    // machines and the template's lists, and no machine is active then.
    void Serialize(CArchive& ar) override;
    // Takes what the audit section of a project file gave the other one, as Serialize takes
    // what it reads: the template's lists and the machines, no machine active then.
    void TakeSectionOf(CAuditDoc& read);

private:
    static double defaultScreenScale();
    void takeSection(AuditTemplate& readTemplate, OwnedList<CAuditMachine>& readMachines);
    // ---- summaries (CAuditDocSummaries.cpp)
    // The name of the first machine whose sheet name the workbook would refuse; none when
    // every machine's is taken.
    std::optional<QString> CheckTabsNamesAreValidForExcelExport(const QString* summarySheet) const;

    QFont m_normalFont;
    QFont m_mediumFont;
    CAuditMachine* m_activeMachine = nullptr;
    std::list<CAuditMachine> m_loadedMachines;
    OwnedList<CAuditMachine> m_machines;
    AuditTemplate m_template;
};

} // namespace Audit
