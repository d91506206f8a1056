#include "document/CMovrekDoc.h"

#include "document/ReportProjectFacts.h"
#include "reports/CRTFWriter.h"
#include "riskdata/MachineData.h"

namespace {

using LimitsMachine = RisksAssessmentSpace::MachineData;

constexpr int LimitsLabelEdge = 3402;
constexpr int LimitsTableEdge = 10206;

struct LimitsField
{
    LimitsMachine::TextField field;
    const char* key;
    const char* label;
};

struct LimitsGroup
{
    const char* key;
    const char* title;
    int (LimitsMachine::*empty)() const;
    std::initializer_list<LimitsField> fields;
    // The modes and the life-cycle headings get more room below them.
    bool widerHeading = false;
};

int limitsConfinedSpacesEmpty(const LimitsMachine& machine)
{
    return machine.GetConfinedSpaces().isEmpty() ? 1 : 0;
}

const LimitsGroup* limitsGroups(std::size_t& count)
{
    static const LimitsGroup groups[] = {
        {"LABEL_REGULANDSTD",
         "Regulation and Standards",
         &LimitsMachine::AreRegulationsAndStandardsEmpty,
         {{LimitsMachine::ApplicableRegulations, "LABEL_APPREGUL", "Applicable regulations"},
          {LimitsMachine::RelevantStandards, "LABEL_RSTD", "Relevant Standards"},
          {LimitsMachine::RelevantTechSpecs, "LABEL_RTSPEC", "Relevant Technical Specifications"},
          {LimitsMachine::RelevantSafetyDataSheets, "LABEL_SAFETYDS", "Relevant Safety Datasheets"}}},
        {"IDC_LIMITSMMA",
         "Modes of Machine Assessment",
         &LimitsMachine::AreMMALimitsEmpty,
         {{LimitsMachine::MMAStartUp, "LABEL_STARUP", "Startup"},
          {LimitsMachine::MMASetupAdjust, "LABEL_SETUPADJ", "Setup / Adjustment"},
          {LimitsMachine::MMAOperationNA, "LABEL_OPERATIONNA", "Operation (Normal / Abnormal)"},
          {LimitsMachine::MMAMaintenanceWLimitedEnergy, "LABEL_MWENERGY", "Maintenance with Limited Energy"},
          {LimitsMachine::MMASanitation, "LABEL_SANITATION", "Sanitation"},
          {LimitsMachine::MMAOthers, "LABEL_OTHERS", "Others"}},
         true},
        {"IDC_LIMITSLMA",
         "Life-cycle of Machine Assessment",
         &LimitsMachine::AreLMALimitsEmpty,
         {{LimitsMachine::LMAInstallation, "LABEL_INSTALLATION", "Installation"},
          {LimitsMachine::LMAStartUp, "LABEL_STARUP", "Startup"},
          {LimitsMachine::LMASetupAdjust, "LABEL_SETUPADJ", "Setup / Adjustment"},
          {LimitsMachine::LMAOperation, "LABEL_OPERATION", "Operation"},
          {LimitsMachine::LMAMaintenancewLimitedEnergy, "LABEL_MWENERGY", "Maintenance with Limited Energy"},
          {LimitsMachine::LMASanitation, "LABEL_SANITATION", "Sanitation"},
          {LimitsMachine::LMADisassembly, "LABEL_DISASSEMBLY", "Disassembly"},
          {LimitsMachine::LMARemovalDisassembly, "LABEL_REMOVDEM", "Removal / Demolition"},
          {LimitsMachine::LMALiftTransportation, "LABEL_LIFTSRANS", "Lift and Transportation"}},
         true},
        {"IDC_LIMITSES",
         "Energy Sources",
         &LimitsMachine::AreEnergySourcesLimitsEmpty,
         {{LimitsMachine::ESElecPowerCircuits, "LABEL_EPOWCIR", "Electrical power circuits"},
          {LimitsMachine::ESElecControlCircuits, "LABEL_ECTRLCIR", "Electrical control circuits"},
          {LimitsMachine::ESPneumaticSupplyFC, "LABEL_PNEUFCOND", "Pneumatic supply feed/condition"},
          {LimitsMachine::ESHydraulicSupplyFC, "LABEL_HYDFCOND", "Hydraulic supply feed/condition"},
          {LimitsMachine::ESVacuum, "LABEL_VACUUM", "Vacuum"},
          {LimitsMachine::ESSteam, "LABEL_STEAM", "Steam"},
          {LimitsMachine::ESWater, "LABEL_WATER", "Water"},
          {LimitsMachine::ESOther, "LABEL_OTHER", "Other"}}},
        {"IDC_LIMITSENV",
         "Environmental Limits",
         &LimitsMachine::AreEnvLimitsEmpty,
         {{LimitsMachine::EnvTemperature, "LABEL_TEMP", "Temperature"},
          {LimitsMachine::EnvHumidity, "LABEL_HUMIDITY", "Humidity"},
          {LimitsMachine::EnvElevation, "LABEL_ELEVATION", "Elevation"},
          {LimitsMachine::EnvRangeOfMovement, "LABEL_MOVRANGE", "Range of movement"},
          {LimitsMachine::EnvExtSpaceRequeriments, "LABEL_EXTSREQ", "External Space Requirements (perimeter/overhead)"},
          {LimitsMachine::EnvCleaningMethMat, "LABEL_CLEANMM", "Cleaning methods and materials"},
          {LimitsMachine::EnvExpAirborneContaminants, "LABEL_EXPACONT", "Exposure to other airborne contaminants"},
          {LimitsMachine::EnvVibrationLevels, "LABEL_VIBLVLS", "Vibration Levels (qualitative estimates)"},
          {LimitsMachine::EnvNoiseLevels, "LABEL_NOISELVLS", "Noise Levels"}}},
        {"IDC_TABEXPUSER",
         "Experience of Use",
         &LimitsMachine::AreExperiencesOfUseEmpty,
         {{LimitsMachine::AccidentsOrIncidents, "LABEL_EXPC1", "Accidents, indicents or malfunction history"},
          {LimitsMachine::DamageHistory, "LABEL_EXPC2", "Damage history to health"},
          {LimitsMachine::ExperienceOfUse, "LABEL_EXPC3", "Experience of Users"},
          {LimitsMachine::ErgonomicPrinciples, "LABEL_EXPERGOP", "Relevant ergonomic principles"}}},
        {"LABEL_CSPACES",
         "Confined Spaces",
         nullptr,
         {{LimitsMachine::ConfinedSpaces, "LABEL_CSPACES", "Confined Spaces"}}},
        {"IDC_LIMITSATQE",
         "Anticipated Training, Qualifications and Experience",
         &LimitsMachine::AreATQELimitsEmpty,
         {{LimitsMachine::ATQEOperators, "LABEL_OPERATORS", "Operators"},
          {LimitsMachine::ATQEMaintenance, "LABEL_MAINTENANCE", "Maintenance"},
          {LimitsMachine::ATQESanitation, "LABEL_SANITATION", "Sanitation"},
          {LimitsMachine::ATQEEngineerTechnician, "LABEL_EGTECH", "Engineer / Technician"},
          {LimitsMachine::ATQESupervision, "LABEL_SUPERV", "Supervision"},
          {LimitsMachine::ATQEOtherPersonnel, "LABEL_OTHERP", "Other personnel"},
          {LimitsMachine::ATQEPhysicalRequeriments, "LABEL_SPHYREQ", "Special physical requirements"}}},
    };
    count = std::size(groups);
    return groups;
}

bool limitsGroupEmpty(const LimitsGroup& group, const LimitsMachine& machine)
{
    return group.empty ? (machine.*group.empty)() != 0 : limitsConfinedSpacesEmpty(machine) != 0;
}

// The label ends in exactly one ":" unless it is empty.
QString limitsLabel(QString label)
{
    if (!label.isEmpty() && !label.endsWith(QLatin1Char(':')))
        label += QLatin1Char(':');
    return label;
}

// Without a section the label stays empty.
QString limitsRowLabel(CMovrekDoc& document, const QString& key, const QString& defaultLabel, const QString& section)
{
    return section.isEmpty() ? QString() : limitsLabel(document.ReportText(section, key, defaultLabel));
}

} // namespace

void CMovrekDoc::DoPrintMachineLimitRow(CRTFWriter* file, int valueRightEdge, const QString& value, const QString& key,
                                        const QString& defaultLabel, const QString& section, bool split)
{
    DoPrintLabelAndValueRow(file, valueRightEdge, limitsRowLabel(*this, key, defaultLabel, section), value, split);
}

void CMovrekDoc::DoPrintMachineLimitRowMerged(CRTFWriter* file, int lastRightEdge, int firstRightEdge,
                                              int labelRightEdge, int merge, const QString& value, const QString& key,
                                              const QString& defaultLabel, const QString& section, bool split)
{
    if (!file)
        return;
    RTF_PARAGRAPH_FORMAT& paragraph = file->GetParagraphFormat();
    RTF_TABLECELL_FORMAT& cell = file->GetTableCellFormat();
    file->StartTableRow();
    file->WriteRaw("\\trhdr\\trkeep");
    cell.cellWrap = true;
    cell.cellColourIndex = 3;
    file->StartTableCellMerge(firstRightEdge, CRTFWriter::Merge(merge));
    file->EndTableCell();
    file->StartTableCell(labelRightEdge);
    file->StartTableCell(lastRightEdge);
    paragraph.alignment = 2;
    paragraph.bold = false;
    file->StartParagraph(limitsRowLabel(*this, key, defaultLabel, section), false);
    file->EndTableCell();
    paragraph.alignment = 0;
    ReportProjectFacts::WriteLastCell(*this, *file, value, split);
}

int CMovrekDoc::DoPrintMachineLimits(CRTFWriter* file, const RisksAssessmentSpace::MachineData& machine, int)
{
    if (!file)
        return 0;
    RTF_PARAGRAPH_FORMAT& paragraph = file->GetParagraphFormat();
    RTF_TABLEROW_FORMAT& row = file->GetTableRowFormat();
    ReportProjectFacts::SetFramedCell(file->GetTableCellFormat(), 2);
    paragraph.paragraphBreak = 0;
    paragraph.tableText = false;
    paragraph.keepTogether = true;
    paragraph.fontNumber = 1;
    paragraph.leftIndent = 0;
    paragraph.fontSize = 2 * GetReportGlobalFontsize();
    file->GetTableCellFormat().cellColourIndex = 3;

    const QString ui = QStringLiteral("MOVREK_UI");
    const int level = GetPrintHeadingStartingLevel();
    if (!GetHeadingIsInTemplate())
        DoPrintTableHeader(file, ReportText(ui, QStringLiteral("LABEL_MACHINELIMITS"), QStringLiteral("Machine Limits:")),
                           level, nullptr, 0);
    int rows = 0;
    bool first = true;
    std::size_t count = 0;
    const LimitsGroup* groups = limitsGroups(count);
    for (std::size_t g = 0; g < count; ++g) {
        const LimitsGroup& group = groups[g];
        if (limitsGroupEmpty(group, machine))
            continue;
        const QString title = ReportText(ui, QString::fromLatin1(group.key), QString::fromLatin1(group.title));
        if (GetPrintAdditionalHeadings()) {
            const int padding = row.cellPaddingRight;
            if (group.widerHeading)
                row.cellPaddingRight = 2 * padding;
            DoPrintTableHeader(file, title, level + 1, nullptr, 0);
            row.cellPaddingRight = padding;
        }
        paragraph.tableText = true;
        paragraph.keepTogether = true;
        if (!GetPrintAdditionalHeadings())
            ReportProjectFacts::WriteTitleRow(*file, LimitsTableEdge, title);
        for (const LimitsField& field : group.fields) {
            const QString value = machine.GetText(field.field);
            if (value.isEmpty())
                continue;
            DoPrintMachineLimitRow(file, LimitsTableEdge, value, QString::fromLatin1(field.key),
                                   QString::fromLatin1(field.label), ui, true);
            ++rows;
        }
        if (!first) {
            paragraph.tableText = false;
            paragraph.keepTogether = false;
            file->StartParagraph(QByteArray(), true, -1, 0);
        }
        first = false;
    }
    paragraph.tableText = false;
    paragraph.keepTogether = false;
    return rows;
}
