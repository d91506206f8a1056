#include "document/CMovrekDoc.h"

#include "document/ReportProjectFacts.h"
#include "reports/CRTFWriter.h"
#include "riskdata/MachineData.h"

namespace {

using Machine = RisksAssessmentSpace::MachineData;

constexpr int LimitsLabelEdge = 3402;
constexpr int LimitsTableEdge = 10206;

struct LimitsField
{
    Machine::TextField field;
    const char* key;
    const char* label;
};

struct LimitsGroup
{
    const char* key;
    const char* title;
    int (Machine::*empty)() const;
    std::initializer_list<LimitsField> fields;
    // The modes and the life-cycle headings get more room below them.
    bool widerHeading = false;
};

int limitsConfinedSpacesEmpty(const Machine& machine)
{
    return machine.GetConfinedSpaces().isEmpty() ? 1 : 0;
}

const LimitsGroup* limitsGroups(std::size_t& count)
{
    static const LimitsGroup groups[] = {
        {"LABEL_REGULANDSTD",
         "Regulation and Standards",
         &Machine::AreRegulationsAndStandardsEmpty,
         {{Machine::ApplicableRegulations, "LABEL_APPREGUL", "Applicable regulations"},
          {Machine::RelevantStandards, "LABEL_RSTD", "Relevant Standards"},
          {Machine::RelevantTechSpecs, "LABEL_RTSPEC", "Relevant Technical Specifications"},
          {Machine::RelevantSafetyDataSheets, "LABEL_SAFETYDS", "Relevant Safety Datasheets"}}},
        {"IDC_LIMITSMMA",
         "Modes of Machine Assessment",
         &Machine::AreMMALimitsEmpty,
         {{Machine::MMAStartUp, "LABEL_STARUP", "Startup"},
          {Machine::MMASetupAdjust, "LABEL_SETUPADJ", "Setup / Adjustment"},
          {Machine::MMAOperationNA, "LABEL_OPERATIONNA", "Operation (Normal / Abnormal)"},
          {Machine::MMAMaintenanceWLimitedEnergy, "LABEL_MWENERGY", "Maintenance with Limited Energy"},
          {Machine::MMASanitation, "LABEL_SANITATION", "Sanitation"},
          {Machine::MMAOthers, "LABEL_OTHERS", "Others"}},
         true},
        {"IDC_LIMITSLMA",
         "Life-cycle of Machine Assessment",
         &Machine::AreLMALimitsEmpty,
         {{Machine::LMAInstallation, "LABEL_INSTALLATION", "Installation"},
          {Machine::LMAStartUp, "LABEL_STARUP", "Startup"},
          {Machine::LMASetupAdjust, "LABEL_SETUPADJ", "Setup / Adjustment"},
          {Machine::LMAOperation, "LABEL_OPERATION", "Operation"},
          {Machine::LMAMaintenancewLimitedEnergy, "LABEL_MWENERGY", "Maintenance with Limited Energy"},
          {Machine::LMASanitation, "LABEL_SANITATION", "Sanitation"},
          {Machine::LMADisassembly, "LABEL_DISASSEMBLY", "Disassembly"},
          {Machine::LMARemovalDisassembly, "LABEL_REMOVDEM", "Removal / Demolition"},
          {Machine::LMALiftTransportation, "LABEL_LIFTSRANS", "Lift and Transportation"}},
         true},
        {"IDC_LIMITSES",
         "Energy Sources",
         &Machine::AreEnergySourcesLimitsEmpty,
         {{Machine::ESElecPowerCircuits, "LABEL_EPOWCIR", "Electrical power circuits"},
          {Machine::ESElecControlCircuits, "LABEL_ECTRLCIR", "Electrical control circuits"},
          {Machine::ESPneumaticSupplyFC, "LABEL_PNEUFCOND", "Pneumatic supply feed/condition"},
          {Machine::ESHydraulicSupplyFC, "LABEL_HYDFCOND", "Hydraulic supply feed/condition"},
          {Machine::ESVacuum, "LABEL_VACUUM", "Vacuum"},
          {Machine::ESSteam, "LABEL_STEAM", "Steam"},
          {Machine::ESWater, "LABEL_WATER", "Water"},
          {Machine::ESOther, "LABEL_OTHER", "Other"}}},
        {"IDC_LIMITSENV",
         "Environmental Limits",
         &Machine::AreEnvLimitsEmpty,
         {{Machine::EnvTemperature, "LABEL_TEMP", "Temperature"},
          {Machine::EnvHumidity, "LABEL_HUMIDITY", "Humidity"},
          {Machine::EnvElevation, "LABEL_ELEVATION", "Elevation"},
          {Machine::EnvRangeOfMovement, "LABEL_MOVRANGE", "Range of movement"},
          {Machine::EnvExtSpaceRequeriments, "LABEL_EXTSREQ", "External Space Requeriments (perimeter/overhead)"},
          {Machine::EnvCleaningMethMat, "LABEL_CLEANMM", "Cleaning methods and materials"},
          {Machine::EnvExpAirborneContaminants, "LABEL_EXPACONT", "Exposure to other airborne contaminants"},
          {Machine::EnvVibrationLevels, "LABEL_VIBLVLS", "Vibration Levels (qualitative estimates)"},
          {Machine::EnvNoiseLevels, "LABEL_NOISELVLS", "Noise Levels"}}},
        {"IDC_TABEXPUSER",
         "Experience of Use",
         &Machine::AreExperiencesOfUseEmpty,
         {{Machine::AccidentsOrIncidents, "LABEL_EXPC1", "Accidents, indicents or malfunction history"},
          {Machine::DamageHistory, "LABEL_EXPC2", "Damage history to health"},
          {Machine::ExperienceOfUse, "LABEL_EXPC3", "Experience of Users"},
          {Machine::ErgonomicPrinciples, "LABEL_EXPERGOP", "Relevant ergonomic principles"}}},
        {"LABEL_CSPACES",
         "Confined Spaces",
         nullptr,
         {{Machine::ConfinedSpaces, "LABEL_CSPACES", "Confined Spaces"}}},
        {"IDC_LIMITSATQE",
         "Anticipated Training, Qualifications and Experience",
         &Machine::AreATQELimitsEmpty,
         {{Machine::ATQEOperators, "LABEL_OPERATORS", "Operators"},
          {Machine::ATQEMaintenance, "LABEL_MAINTENANCE", "Maintenance"},
          {Machine::ATQESanitation, "LABEL_SANITATION", "Sanitation"},
          {Machine::ATQEEngineerTechnician, "LABEL_EGTECH", "Engineer / Technician"},
          {Machine::ATQESupervision, "LABEL_SUPERV", "Supervision"},
          {Machine::ATQEOtherPersonnel, "LABEL_OTHERP", "Other personnel"},
          {Machine::ATQEPhysicalRequeriments, "LABEL_SPHYREQ", "Special physical requeriments"}}},
    };
    count = std::size(groups);
    return groups;
}

bool limitsGroupEmpty(const LimitsGroup& group, const Machine& machine)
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
