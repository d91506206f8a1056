#include "riskui/CMachineLimitsPages.h"


#include <QDateEdit>

namespace RiskAssessmentUI {

using Kind = CMachineLimitsDlg::FieldKind;
using M = RisksAssessmentSpace::MachineData;

namespace {
constexpr Kind H = Kind::MultiLine;
constexpr Kind OneLine = Kind::OneLine;
} // namespace

// ---------------------------------------------------------------- machine information

const CMachineLimitsDlg::HeightRule CMachineLimitsInfoDlg::Rule{9, 304, 5, 48, 8};

CMachineLimitsInfoDlg::CMachineLimitsInfoDlg(M* data, QWidget* parent)
    : CMachineLimitsDlg(data, parent,
                        {{"IDC_SBUILDER", "Manufacturer", OneLine, M::Manufacturer},
                         {"IDC_SMACHINEDESC", "Machine Description", H, M::Description},
                         {"IDC_SMACHINEMODEL", "Model", H, M::Model},
                         {"IDC_SMACHINESERIALNUM", "Serial Number", OneLine, M::Serial},
                         {"IDC_SMACHINEBUILDDATE", "Manufacture Date", Kind::Date, M::TextFieldCount},
                         {"COL_LOC", "Location", H, M::Location, "RODEDEZAV_UI"},
                         {"LABEL_INTENDEDUSE", "Intended Use", H, M::IntendedUse},
                         {"LABEL_PRODUCTPRO", "Product produced", H, M::ProductProduced},
                         {"LABEL_PRODUCTIN", "Product input", H, M::ProductInput},
                         {"LABEL_PRODUCTOUT", "Product output", H, M::ProductOutput},
                         {"LABEL_PRORATE", "Production rate", H, M::ProductionRate}},
                        Rule)
{
}

void CMachineLimitsInfoDlg::OnInitDialog()
{
    CMachineLimitsDlg::OnInitDialog();
    if (auto* date = qobject_cast<QDateEdit*>(GetStackedCtrl()->GetCtrl(IDC_BUILDDATE))) {
        date->setDisplayFormat(QStringLiteral("MMMM , yyyy"));
        // The stacked control sizes its fields to its width; the date never needs more.
        date->setMaximumWidth(MaxDateWidth);
    }
}

void CMachineLimitsInfoDlg::OnDateTimeChanged(int id)
{
    auto* date = qobject_cast<QDateEdit*>(GetStackedCtrl()->GetCtrl(id));
    if (id != IDC_BUILDDATE || !GetMachineData() || !date)
        return;
    if (!EditAllowed()) {
        UpdateCtrlsFromData();
        return;
    }
    QDateTime built = GetMachineData()->GetManufactureDate();
    if (built.isValid())
        built.setDate(date->date());
    else
        built = QDateTime(date->date(), QTime(0, 0));
    GetMachineData()->SetManufacturerDate(built);
    MarkModified();
}

// ---------------------------------------------------------------- the limits

const CMachineLimitsDlg::HeightRule CMachineLimitsRegulationsDlg::Rule{5, 176, 1, 48, 4};

CMachineLimitsRegulationsDlg::CMachineLimitsRegulationsDlg(M* data, QWidget* parent)
    : CMachineLimitsDlg(data, parent,
                        {{"LABEL_APPREGUL", "Applicable regulations", H, M::ApplicableRegulations},
                         {"LABEL_RSTD", "Relevant Standards", H, M::RelevantStandards},
                         {"LABEL_RTSPEC", "Relevant Technical Specifications", H, M::RelevantTechSpecs},
                         {"LABEL_SAFETYDS", "Relevant Safety Datasheets", H, M::RelevantSafetyDataSheets}},
                        Rule)
{
}

const CMachineLimitsDlg::HeightRule CMachineLimitsModesDlg::Rule{3, 128, 3, 0, 4};

CMachineLimitsModesDlg::CMachineLimitsModesDlg(M* data, QWidget* parent)
    : CMachineLimitsDlg(data, parent,
                        {{"LABEL_STARUP", "Startup", H, M::MMAStartUp},
                         {"LABEL_SETUPADJ", "Setup / Adjustment", H, M::MMASetupAdjust},
                         {"LABEL_OPERATIONNA", "Operation (Normal / Abnormal)", H, M::MMAOperationNA},
                         {"LABEL_MWENERGY", "Maintenance with Limited Energy", H, M::MMAMaintenanceWLimitedEnergy},
                         {"LABEL_SANITATION", "Sanitation", H, M::MMASanitation},
                         {"LABEL_OTHERS", "Others", H, M::MMAOthers}},
                        Rule)
{
}

const CMachineLimitsDlg::HeightRule CMachineLimitsLMADlg::Rule{7, 256, 7, 0, 8};

CMachineLimitsLMADlg::CMachineLimitsLMADlg(M* data, QWidget* parent)
    : CMachineLimitsDlg(data, parent,
                        {{"LABEL_INSTALLATION", "Installation", H, M::LMAInstallation},
                         {"LABEL_STARUP", "Startup", H, M::LMAStartUp},
                         {"LABEL_SETUPADJ", "Setup / Adjustment", H, M::LMASetupAdjust},
                         {"LABEL_OPERATION", "Operation", H, M::LMAOperation},
                         {"LABEL_MWENERGY", "Maintenance with Limited Energy", H, M::LMAMaintenancewLimitedEnergy},
                         {"LABEL_SANITATION", "Sanitation", H, M::LMASanitation},
                         {"LABEL_DISASSEMBLY", "Disassembly", H, M::LMADisassembly},
                         {"LABEL_REMOVDEM", "Removal / Demolition", H, M::LMARemovalDisassembly},
                         {"LABEL_LIFTSRANS", "Lift and transportation", H, M::LMALiftTransportation}},
                        Rule)
{
}

const CMachineLimitsDlg::HeightRule CMachineLimitsEnergyDlg::Rule{6, 224, 6, 0, 7};

CMachineLimitsEnergyDlg::CMachineLimitsEnergyDlg(M* data, QWidget* parent)
    : CMachineLimitsDlg(data, parent,
                        {{"LABEL_EPOWCIR", "Electrical Power circuits", H, M::ESElecPowerCircuits},
                         {"LABEL_ECTRLCIR", "Electrical control circuits", H, M::ESElecControlCircuits},
                         {"LABEL_PNEUFCOND", "Pneumatic supply feed/condition", H, M::ESPneumaticSupplyFC},
                         {"LABEL_HYDFCOND", "Hydraulic supply feed/condition", H, M::ESHydraulicSupplyFC},
                         {"LABEL_VACUUM", "Vacuum", H, M::ESVacuum},
                         {"LABEL_STEAM", "Steam", H, M::ESSteam},
                         {"LABEL_WATER", "Water", H, M::ESWater},
                         {"LABEL_OTHER", "Other", H, M::ESOther}},
                        Rule)
{
}

const CMachineLimitsDlg::HeightRule CMachineLimitsEnvDlg::Rule{6, 208, 2, 48, 5};

CMachineLimitsEnvDlg::CMachineLimitsEnvDlg(M* data, QWidget* parent)
    : CMachineLimitsDlg(data, parent,
                        {{"LABEL_TEMP", "Temperature", OneLine, M::EnvTemperature},
                         {"LABEL_HUMIDITY", "Humidity", OneLine, M::EnvHumidity},
                         {"LABEL_ELEVATION", "Elevation", OneLine, M::EnvElevation},
                         {"LABEL_MOVRANGE", "Range of Movement", H, M::EnvRangeOfMovement},
                         {"LABEL_EXTSREQ", "External Space Requirements (perimeter/overhead)", H,
                          M::EnvExtSpaceRequeriments},
                         {"LABEL_CLEANMM", "Cleaning methods and materials", H, M::EnvCleaningMethMat},
                         {"LABEL_EXPACONT", "Exposure to other airborne contaminants", H,
                          M::EnvExpAirborneContaminants},
                         {"LABEL_VIBLVLS", "Vibration Levels (qualitative estimates)", H, M::EnvVibrationLevels},
                         {"LABEL_NOISELVLS", "Noise Levels", OneLine, M::EnvNoiseLevels}},
                        Rule)
{
}

const CMachineLimitsDlg::HeightRule CMachineExperienceOfUseDlg::Rule{8, 256, 2, 64, 6};

CMachineExperienceOfUseDlg::CMachineExperienceOfUseDlg(M* data, QWidget* parent)
    : CMachineLimitsDlg(data, parent,
                        {{"LABEL_EXPC1", "Accidents, indicents or malfunction history", H, M::AccidentsOrIncidents},
                         {"LABEL_EXPC2", "Damage history to health", H, M::DamageHistory},
                         {"LABEL_EXPC3", "Experience of Users", H, M::ExperienceOfUse},
                         {"LABEL_EXPERGOP", "Relevant ergonomic principles", H, M::ErgonomicPrinciples}},
                        Rule)
{
}

// The one field takes the whole height.
const CMachineLimitsDlg::HeightRule CMachineLimitsConfinedSpacesDlg::Rule{0, DefaultFieldHeight, 0, 0, 1};

CMachineLimitsConfinedSpacesDlg::CMachineLimitsConfinedSpacesDlg(M* data, QWidget* parent)
    : CMachineLimitsDlg(data, parent, {{"LABEL_CSPACES", "Confined Spaces", H, M::ConfinedSpaces}}, Rule)
{
}

const CMachineLimitsDlg::HeightRule CMachineLimitsATQEDlg::Rule{6, 224, 6, 0, 7};

CMachineLimitsATQEDlg::CMachineLimitsATQEDlg(M* data, QWidget* parent)
    : CMachineLimitsDlg(data, parent,
                        {{"LABEL_OPERATORS", "Operators", H, M::ATQEOperators},
                         {"LABEL_MAINTENANCE", "Maintenance", H, M::ATQEMaintenance},
                         {"LABEL_SANITATION", "Sanitation", H, M::ATQESanitation},
                         {"LABEL_EGTECH", "Engineer / Technician", H, M::ATQEEngineerTechnician},
                         {"LABEL_SUPERV", "Supervision", H, M::ATQESupervision},
                         {"LABEL_OTHERP", "Other Personnel", H, M::ATQEOtherPersonnel},
                         {"LABEL_SPHYREQ", "Special Physical Requirements", H, M::ATQEPhysicalRequeriments}},
                        Rule)
{
}

} // namespace RiskAssessmentUI
