#include "document/CMovrekDoc.h"

#include "reports/CRTFWriter.h"
#include "riskdata/CRiskZone.h"
#include "riskdata/MachineData.h"

#include <QDateTime>

#include <vector>

using namespace RisksAssessmentSpace;

namespace {

constexpr int machineTableWidth = 10206;
// Width of the picture column; the labels end at twice this.
constexpr unsigned machinePictureWidth = 2551;

struct MachineLimitRow
{
    const char* key;
    const char* englishDefault;
    MachineData::TextField field;
};

struct MachineLimitGroup
{
    const char* titleKey;
    const char* titleDefault;
    int (MachineData::*isEmpty)() const;
    std::vector<MachineLimitRow> rows;
};

// The limit groups of an access point's machine, in the order of the machine-limits form. The
// environmental test also covers the cleaning methods, which this table does not print.
const std::vector<MachineLimitGroup>& machineLimitGroups()
{
    using F = MachineData;
    static const std::vector<MachineLimitGroup> groups{
        {"IDC_LIMITSMMA", "Modes of Machine Assessment", &MachineData::AreMMALimitsEmpty,
         {{"LABEL_STARUP", "Startup", F::MMAStartUp},
          {"LABEL_SETUPADJ", "Setup / Adjustment", F::MMASetupAdjust},
          {"LABEL_OPERATIONNA", "Operation (Normal / Abnormal)", F::MMAOperationNA},
          {"LABEL_MWENERGY", "Maintenance with Limited Energy", F::MMAMaintenanceWLimitedEnergy},
          {"LABEL_SANITATION", "Sanitation", F::MMASanitation},
          {"LABEL_OTHERS", "Others", F::MMAOthers}}},
        {"IDC_LIMITSLMA", "Life-cycle of Machine Assessment", &MachineData::AreLMALimitsEmpty,
         {{"LABEL_INSTALLATION", "Installation", F::LMAInstallation},
          {"LABEL_STARUP", "Startup", F::LMAStartUp},
          {"LABEL_SETUPADJ", "Setup / Adjustment", F::LMASetupAdjust},
          {"LABEL_OPERATION", "Operation", F::LMAOperation},
          {"LABEL_MWENERGY", "Maintenance with Limited Energy", F::LMAMaintenancewLimitedEnergy},
          {"LABEL_SANITATION", "Sanitation", F::LMASanitation},
          {"LABEL_DISASSEMBLY", "Disassembly", F::LMADisassembly},
          {"LABEL_REMOVDEM", "Removal / Demolition", F::LMARemovalDisassembly},
          {"LABEL_LIFTSRANS", "Lift and Transportation", F::LMALiftTransportation}}},
        {"IDC_LIMITSATQE", "Anticipated Training, Qualifications and Experience", &MachineData::AreATQELimitsEmpty,
         {{"LABEL_OPERATORS", "Operators", F::ATQEOperators},
          {"LABEL_MAINTENANCE", "Maintenance", F::ATQEMaintenance},
          {"LABEL_SANITATION", "Sanitation", F::ATQESanitation},
          {"LABEL_EGTECH", "Engineer / Technician", F::ATQEEngineerTechnician},
          {"LABEL_SUPERV", "Supervision", F::ATQESupervision},
          {"LABEL_OTHERP", "Other personnel", F::ATQEOtherPersonnel},
          {"LABEL_SPHYREQ", "Special physical requirements", F::ATQEPhysicalRequeriments}}},
        {"IDC_LIMITSENV", "Environmental Limits", &MachineData::AreEnvLimitsEmpty,
         {{"LABEL_TEMP", "Temperature", F::EnvTemperature},
          {"LABEL_HUMIDITY", "Humidity", F::EnvHumidity},
          {"LABEL_ELEVATION", "Elevation", F::EnvElevation},
          {"LABEL_MOVRANGE", "Range of movement", F::EnvRangeOfMovement},
          {"LABEL_EXTSREQ", "External Space Requirements (perimeter/overhead)", F::EnvExtSpaceRequeriments},
          {"LABEL_EXPACONT", "Exposure to other airborne contaminants", F::EnvExpAirborneContaminants},
          {"LABEL_VIBLVLS", "Vibration Levels (qualitative estimates)", F::EnvVibrationLevels},
          {"LABEL_NOISELVLS", "Noise Levels", F::EnvNoiseLevels}}},
        {"IDC_LIMITSES", "Energy Sources", &MachineData::AreEnergySourcesLimitsEmpty,
         {{"LABEL_EPOWCIR", "Electrical power circuits", F::ESElecPowerCircuits},
          {"LABEL_ECTRLCIR", "Electrical control circuits", F::ESElecControlCircuits},
          {"LABEL_PNEUFCOND", "Pneumatic supply feed/condition", F::ESPneumaticSupplyFC},
          {"LABEL_HYDFCOND", "Hydraulic supply feed/condition", F::ESHydraulicSupplyFC},
          {"LABEL_VACUUM", "Vacuum", F::ESVacuum},
          {"LABEL_STEAM", "Steam", F::ESSteam},
          {"LABEL_WATER", "Water", F::ESWater},
          {"LABEL_OTHER", "Other", F::ESOther}}},
        {"LABEL_CSPACES", "Confined Spaces", nullptr, {{"LABEL_CSPACES", "Confined Spaces", F::ConfinedSpaces}}},
    };
    return groups;
}

bool machineGroupIsEmpty(const MachineData& machine, const MachineLimitGroup& group)
{
    if (group.isEmpty)
        return (machine.*group.isEmpty)() != 0;
    return machine.GetText(group.rows.front().field).isEmpty();
}

// Month and year of the build date in local time; both 0 when the date cannot be converted.
QString machineBuildDate(const MachineData& machine)
{
    const QDateTime local = machine.GetManufactureDate().toLocalTime();
    const bool valid = local.isValid();
    return QString::asprintf(" %02d, %04d", valid ? local.date().month() : 0, valid ? local.date().year() : 0);
}

} // namespace

void CMovrekDoc::DoPrintMachineInfoTableResum(CRTFWriter* file, const std::set<long>& accessPointIds)
{
    std::vector<const CRiskZone*> withMachine;
    for (int i = 0; i < AccessPoints.GetCount(); ++i) {
        MachineData machine;
        if (IsReportedAccessPoint(*AccessPoints.GetAt(i), accessPointIds)
            && AccessPoints.GetAt(i)->GetMachineInfo(machine))
            withMachine.push_back(AccessPoints.GetAt(i));
    }
    if (withMachine.empty())
        return;
    RTF_PARAGRAPH_FORMAT& paragraph = file->GetParagraphFormat();
    paragraph.fontSize = 2 * GetReportGlobalFontsize();
    paragraph.fontNumber = 1;
    paragraph.bold = false;
    paragraph.keepTogether = false;
    file->StartParagraph(QString(), true);
    paragraph.paragraphBreak = 0;
    ReportBoxedCellFormat(file, 2);
    RTF_TABLECELL_FORMAT& cell = file->GetTableCellFormat();
    paragraph.tableText = true;
    paragraph.keepTogether = true;

    file->StartTableRow();
    file->StartTableCell(int(machinePictureWidth));
    file->StartTableCell(machineTableWidth);
    paragraph.bold = true;
    paragraph.alignment = 1;
    file->StartParagraph(ReportText(QStringLiteral("REPORT_MSG"), QStringLiteral("LABEL_APOINTIMG"),
                                    QStringLiteral("ACCESS POINT IMAGE")),
                         false);
    file->EndTableCell();
    file->StartParagraph(ReportText(QStringLiteral("REPORT_MSG"), QStringLiteral("LABEL_MACHINEINFO"),
                                    QStringLiteral("MACHINE INFORMATION")),
                         false);
    paragraph.alignment = 0;
    paragraph.colourOn = false;
    paragraph.bold = false;
    cell.cellColourIndex = 3;
    file->EndTableCell();
    file->EndTableRow();
    for (const CRiskZone* point : withMachine)
        DoPrintMachineInfo(file, point, machinePictureWidth);
}

void CMovrekDoc::DoPrintMachineInfo(CRTFWriter* file, const CRiskZone* point, unsigned pictureWidth)
{
    MachineData machine;
    if (!point || !point->GetMachineInfo(machine))
        return;
    const int w = int(pictureWidth);
    RTF_TABLECELL_FORMAT& cell = file->GetTableCellFormat();
    ReportBoxedCellFormat(file, cell.cellColourIndex);
    RTF_PARAGRAPH_FORMAT& paragraph = file->GetParagraphFormat();
    paragraph.fontSize = 2 * GetReportGlobalFontsize() - 3;
    RTF_TABLEROW_FORMAT& row = file->GetTableRowFormat();
    const int padding = row.cellPaddingLeft;
    row.cellPaddingLeft = row.cellPaddingTop = row.cellPaddingRight = row.cellPaddingBottom = 0;

    const QString tag = point->GetAccessPointTag();
    file->StartTableRow();
    file->StartTableCellMerge(w, CRTFWriter::MergeFirst);
    file->StartTableCell(2 * w);
    file->StartTableCell(machineTableWidth);
    AddLinkToAPBookMark(file, point, QStringLiteral("%1 - %2").arg(tag, point->GetDescription()));
    paragraph.alignment = 1;
    DoPrintImageAPFixedWidth(file, pictureWidth, point);
    paragraph.alignment = 0;
    file->EndTableCell();
    paragraph.leftIndent = 70;
    paragraph.rightIndent = 70;
    paragraph.bold = true;
    paragraph.alignment = 2;
    file->StartParagraph(ReportText(QStringLiteral("REPORT_MSG"), QStringLiteral("MODSN_LABEL"),
                                    QStringLiteral("Model and serial num.:")),
                         false);
    file->EndTableCell();
    paragraph.bold = false;
    paragraph.alignment = 0;
    file->StartParagraph(QStringLiteral(" %1 - %2").arg(machine.GetModel(), machine.GetSerialNum()), false);
    file->EndTableCell();
    file->EndTableRow();

    const auto limitRow = [&](const QString& value, const char* key, const char* englishDefault, const char* section,
                              bool split) {
        DoPrintMachineLimitRowMerged(file, machineTableWidth, w, 2 * w, CRTFWriter::MergeNext, value,
                                     QString::fromLatin1(key), QString::fromLatin1(englishDefault),
                                     QString::fromLatin1(section), split);
    };
    limitRow(machine.GetDescription(), "MDESC_LABEL", "Description.", "REPORT_MSG", true);
    limitRow(machine.GetManufacturer(), "FABNAME_LABEL", "Manufacturer name:", "REPORT_MSG", false);
    limitRow(machineBuildDate(machine), "IDC_SMACHINEBUILDDATE", "Build Date:", "MOVREK_UI", false);

    for (const MachineLimitGroup& group : machineLimitGroups()) {
        if (machineGroupIsEmpty(machine, group))
            continue;
        file->StartTableRow();
        file->WriteRaw("\\trhdr");
        file->StartTableCellMerge(w, CRTFWriter::MergeNext);
        cell.cellWrap = true;
        cell.cellColourIndex = 2;
        paragraph.bold = true;
        paragraph.alignment = 0;
        file->StartTableCell(machineTableWidth);
        file->EndTableCell();
        file->StartParagraph(ReportText(QStringLiteral("MOVREK_UI"), QString::fromLatin1(group.titleKey),
                                        QString::fromLatin1(group.titleDefault)),
                             false);
        file->EndTableCell();
        file->EndTableRow();
        for (const MachineLimitRow& limit : group.rows) {
            const QString value = machine.GetText(limit.field);
            if (!value.isEmpty())
                limitRow(value, limit.key, limit.englishDefault, "MOVREK_UI", true);
        }
    }

    paragraph.colourOn = false;
    paragraph.leftIndent = 0;
    paragraph.rightIndent = 0;
    paragraph.bold = false;
    paragraph.fontSize = 2 * GetReportGlobalFontsize();
    cell.cellColourIndex = 3;
    row.cellPaddingLeft = row.cellPaddingTop = row.cellPaddingRight = row.cellPaddingBottom = padding;
}
