#include "riskui/measures/CMCReviewRefs.h"

#include "app/CMovrekAppServices.h"
#include "services/IAppInterface.h"
#include "app/LanguageSections.h"
#include "controls/CListBoxST.h"
#include "controls/CListCtrlEx.h"
#include "document/CMovrekDoc.h"
#include "layout/CLayoutElement.h"
#include "platform/ColorRef.h"
#include "platform/NumberText.h"
#include "plcalc/FuncData.h"
#include "plcalc/FuncDataPLGfx.h"
#include "plcalc/FunctionCheck.h"
#include "plcalc/diagram/CPLDiagramData.h"
#include "riskdata/CRiskZone.h"
#include "riskdata/ModeData.h"
#include "riskdata/RiskData.h"
#include "riskui/DialogControls.h"
#include "riskui/measures/MeasureTreeTexts.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QVBoxLayout>

using RisksAssessmentSpace::CRiskZone;
using RisksAssessmentSpace::MCData;
using RisksAssessmentSpace::ModeData;
using RisksAssessmentSpace::RiskData;

namespace RiskAssessmentUI {

QENTAR_IMPLEMENT_DYNAMIC(CMCReviewRefs, CObject)

namespace {
constexpr int ReviewRefsKeyImage = 5;
constexpr int ReviewRefsCloneImage = 0;
const QString ReviewRefsReportSection = QStringLiteral("REPORT_MSG");
const QString ReviewRefsLayoutSection = QStringLiteral("RODEDEZAV_UI");

QLabel* reviewRefsLabel(int id, const char* text, QWidget* parent)
{
    return WithControlId(new QLabel(QString::fromLatin1(text), parent), id);
}

QLineEdit* reviewRefsText(int id, QWidget* parent)
{
    auto* edit = WithControlId(new QLineEdit(parent), id);
    edit->setReadOnly(true);
    return edit;
}

QString reviewRefsHazardText(int hazardIndex, const RiskData& hazard)
{
    return QStringLiteral("%1 - %2").arg(hazardIndex + 1).arg(hazard.GetDescription());
}
} // namespace

int CMCReviewRefs::HazardImage(const RiskData& hazard)
{
    const CMovrekAppServices* services = CMovrekAppServices::Instance();
    if (!services || (!hazard.IsKey() && !hazard.IsClone()))
        return -1;
    return services->GetGridImage(hazard.IsKey() ? ReviewRefsKeyImage : ReviewRefsCloneImage);
}

CMCReviewRefs::CMCReviewRefs(QWidget* parent)
    : QWidget(parent)
    , m_accessPointLabel(reviewRefsLabel(IDC_ACCESSPOINT_LABEL, "Zone / Access point:", this))
    , m_accessPoint(reviewRefsText(IDC_ACCESSPOINT, this))
    , m_taskLabel(reviewRefsLabel(IDC_TASK_LABEL, "Task:", this))
    , m_task(reviewRefsText(IDC_TASK, this))
    , m_modeLabel(reviewRefsLabel(IDC_MODE_LABEL, "Mode / Step:", this))
    , m_mode(reviewRefsText(IDC_MODE, this))
    , m_hazardLabel(reviewRefsLabel(IDC_HAZARD_LABEL, "Hazard:", this))
    , m_hazard(WithControlId(new QPlainTextEdit(this), IDC_HAZARD))
    , m_sharedHazardsLabel(reviewRefsLabel(IDC_SHARED_HAZARDS_LABEL, "MC Shared with:", this))
    , m_sharedHazards(WithControlId(new CustomUICtrls::CListCtrlEx(this), IDC_SHARED_HAZARDS))
    , m_sfNameLabel(reviewRefsLabel(IDC_SF_NAME_LABEL, "SF Name:", this))
    , m_sfName(reviewRefsLabel(IDC_SF_NAME, "", this))
    , m_valueLabels{reviewRefsLabel(IDC_PLR_LABEL, "PLr:", this), reviewRefsLabel(IDC_PL_LABEL, "PL:", this),
                    reviewRefsLabel(IDC_PFH_LABEL, "PFh [1/h]:", this), reviewRefsLabel(IDC_NOP_LABEL, "nop:", this)}
    , m_values{reviewRefsLabel(IDC_PLR, "-", this), reviewRefsLabel(IDC_PL, "-", this),
               reviewRefsLabel(IDC_PFH, "-", this), reviewRefsLabel(IDC_NOP, "-", this)}
    , m_sfSharedLabel(reviewRefsLabel(IDC_SF_SHARED_LABEL, "SF Shared with:", this))
    , m_sfShared(WithControlId(new CustomUICtrls::CListCtrlEx(this), IDC_SF_SHARED))
    , m_componentsLabel(reviewRefsLabel(IDC_COMPONENTS_LABEL, "SF Components:", this))
    , m_inputsHeading(reviewRefsLabel(IDC_INPUTS_HEADING, "INPUTS", this))
    , m_logicHeading(reviewRefsLabel(IDC_LOGIC_HEADING, "LOGIC", this))
    , m_outputsHeading(reviewRefsLabel(IDC_OUTPUTS_HEADING, "OUTPUTS", this))
    , m_inputs(WithControlId(new CustomUICtrls::CListBoxST(this), IDC_INPUTS))
    , m_logic(WithControlId(new CustomUICtrls::CListBoxST(this), IDC_LOGIC))
    , m_outputs(WithControlId(new CustomUICtrls::CListBoxST(this), IDC_OUTPUTS))
{
    setObjectName(QString::number(IDD));
    m_hazard->setReadOnly(true);
    m_hazard->setMaximumHeight(60);

    auto* place = new QGridLayout;
    const std::pair<QLabel*, QWidget*> placeRows[] = {
        {m_accessPointLabel, m_accessPoint}, {m_taskLabel, m_task}, {m_modeLabel, m_mode}, {m_hazardLabel, m_hazard}};
    int row = 0;
    for (const auto& [label, field] : placeRows) {
        place->addWidget(label, row, 0);
        place->addWidget(field, row++, 1);
    }
    auto* values = new QGridLayout;
    values->addWidget(m_sfNameLabel, 0, 0);
    values->addWidget(m_sfName, 0, 1, 1, 7);
    for (int index = 0; index < 4; ++index) {
        values->addWidget(m_valueLabels[index], 1, 2 * index);
        values->addWidget(m_values[index], 1, 2 * index + 1);
    }
    auto* components = new QGridLayout;
    components->addWidget(m_componentsLabel, 0, 0, 1, 3);
    int column = 0;
    for (QLabel* heading : {m_inputsHeading, m_logicHeading, m_outputsHeading})
        components->addWidget(heading, 1, column++);
    column = 0;
    for (CustomUICtrls::CListBoxST* list : {m_inputs, m_logic, m_outputs})
        components->addWidget(list, 2, column++);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(place);
    layout->addWidget(m_sharedHazardsLabel);
    layout->addWidget(m_sharedHazards, 1);
    layout->addLayout(values);
    layout->addWidget(m_sfSharedLabel);
    layout->addWidget(m_sfShared, 1);
    layout->addLayout(components, 1);
    OnInitDialog();
    showSafetyFunctionPart(false);
}

CMCReviewRefs::~CMCReviewRefs() = default;

void CMCReviewRefs::OnInitDialog()
{
    TranslateStaticCtrls();
    if (CMovrekAppServices* services = CMovrekAppServices::Instance()) {
        for (CustomUICtrls::CListBoxST* list : {m_inputs, m_logic, m_outputs})
            list->SetImageList(&services->GetLayoutElementsImageList());
        const QFont font = services->GetFont();
        for (QLabel* label : {m_accessPointLabel, m_hazardLabel, m_sfName, m_inputsHeading, m_logicHeading,
                              m_outputsHeading, m_valueLabels[0], m_valueLabels[1], m_valueLabels[2], m_valueLabels[3]})
            label->setFont(font);
    }
    prepareList(*m_sharedHazards);
    prepareList(*m_sfShared);
}

void CMCReviewRefs::prepareList(CustomUICtrls::CListCtrlEx& list)
{
    using CustomUICtrls::CListCtrlEx;
    list.setSelectionMode(QAbstractItemView::SingleSelection);
    list.setSelectionBehavior(QAbstractItemView::SelectRows);
    list.setAllColumnsShowFocus(true);
    if (CMovrekAppServices* services = CMovrekAppServices::Instance())
        list.SetSmallImageList(&services->GetGridImageLst());
    list.InsertColumn(ColumnAccessPoint,
                      IAppInterface::TextOf(ReviewRefsReportSection, QStringLiteral("ZONE_LABEL"), QStringLiteral("Access Point")));
    list.InsertColumn(ColumnMode,
                      IAppInterface::TextOf(MovrekUi, QStringLiteral("LABEL_MODEORSTEP"), QStringLiteral("Mode/Step")));
    list.InsertColumn(ColumnHazard, IAppInterface::TextOf(MovrekUi, QStringLiteral("RISK_LABEL"), QStringLiteral("Hazard")));
    list.SetColumnWidthAuto(-1, true);
}

void CMCReviewRefs::TranslateStaticCtrls()
{
    const std::pair<QLabel*, const char*> movrek[] = {
        {m_accessPointLabel, "IDC_STATICZONE"},   {m_modeLabel, "LABEL_MODEORSTEP"},
        {m_hazardLabel, "COL_RISK"},              {m_sharedHazardsLabel, "LABEL_MCSHAREDWITH"},
        {m_sfSharedLabel, "LABEL_SFSHAREDWITH"}};
    for (const auto& [label, key] : movrek)
        TranslateControl(label, MovrekUi, QLatin1String(key));
    TranslateControl(m_taskLabel, ReviewRefsReportSection, QStringLiteral("TASK_LABEL"));
    TranslateControl(m_sfNameLabel, PlUi, QStringLiteral("IDC_STATICFUNCNAME"));
    TranslateControl(m_logicHeading, ReviewRefsLayoutSection, QStringLiteral("PANE_LOGIC"));
    TranslateControl(m_outputsHeading, ReviewRefsLayoutSection, QStringLiteral("PANE_OUTPUTE"));
    TranslateControl(m_inputsHeading, ReviewRefsLayoutSection, QStringLiteral("PANE_INPUTE"));
}

void CMCReviewRefs::SetReferenceData(int accessPointId, ModeData* mode, int hazardIndex, RiskData* hazard, unsigned sfId)
{
    if (!m_document)
        return;
    m_sharedHazards->DeleteAllItems();
    CRiskZone* point = m_document->GetAccesPointById(accessPointId);
    const QString pointText = point ? MeasureTreeTexts::AccessPointLabel(*point) : QString();
    if (point && hazard && hazard->IsKey())
        fillSharedHazards(*point, *hazard);
    m_accessPoint->setText(pointText);
    m_task->clear();
    m_mode->clear();
    m_hazard->clear();
    if (mode) {
        QString name, description, bodyPart;
        if (point && point->GetTaskData(mode->GetTaskId(), name, description, bodyPart))
            m_task->setText(QStringLiteral("%1, %2").arg(name, description));
        if (hazard)
            m_hazard->setPlainText(reviewRefsHazardText(hazardIndex, *hazard));
        m_mode->setText(mode->DisplayText());
    }
    const bool shared = PopulateRefs(point, sfId);
    showSafetyFunctionPart(shared);
}

void CMCReviewRefs::fillSharedHazards(const CRiskZone& point, const RiskData& hazard)
{
    RisksAssessmentSpace::RiskGroup group;
    point.GetRisksByGroup(hazard.GetKeyGroup(), group);
    const QString pointText = MeasureTreeTexts::AccessPointLabel(point);
    const auto add = [&](const ModeData* mode, const RiskData* member, int index) {
        if (mode && member && index >= 0)
            addReferenceRow(*m_sharedHazards, pointText, mode->DisplayText(), index, *member, HazardImage(*member));
    };
    add(group.KeyMode, group.KeyRisk, int(group.KeyIndex));
    for (size_t clone = 0; clone < group.CloneRisks.size(); ++clone)
        add(group.CloneModes[clone], group.CloneRisks[clone], int(group.CloneIndexes[clone]));
    m_sharedHazards->SetColumnWidthAuto(-1, true);
}

int CMCReviewRefs::addReferenceRow(CustomUICtrls::CListCtrlEx& list, const QString& accessPoint, const QString& mode,
                                   int hazardIndex, const RiskData& hazard, int image)
{
    const int row = list.InsertItem(list.GetItemCount(), accessPoint, image, quintptr(&hazard));
    list.SetItemText(row, ColumnMode, mode);
    list.SetItemText(row, ColumnHazard, reviewRefsHazardText(hazardIndex, hazard));
    if (row % 2 == 1)
        list.SetRowColors(row, fromQColor(palette().color(QPalette::ToolTipBase)),
                          fromQColor(palette().color(QPalette::WindowText)));
    return row;
}

bool CMCReviewRefs::PopulateRefs(CRiskZone* accessPoint, unsigned sfId)
{
    m_sfShared->DeleteAllItems();
    // A function that cannot be found shows no levels of the one shown before.
    clearValues();
    m_sfName->clear();
    if (sfId == NoSafetyFunction || !m_document)
        return false;
    std::vector<CRiskZone*> points;
    std::vector<ModeData*> modes;
    std::vector<MCData*> measures;
    std::vector<int> indexes;
    QString name;
    switch (m_document->GetPLCalculationModule()) {
    case CMovrekDoc::StandardPLModel:
        if (!accessPoint)
            return false;
        if (PerformanceLevelCalculation::FuncData* function = accessPoint->GetSFByCode(sfId)) {
            name = function->GetName();
            // The tree keeps a function's PFH only once it has shown it: judged afresh as the tree
            // judges it, which sums it too.
            const char reached = PerformanceLevelCalculation::FunctionCheck::ComputePL(*function).pl;
            showValues(m_document->GetRequiredLevelText(function->GetPLr()), QString(QLatin1Char(reached)),
                       function->GetPFh(), function->GetNop());
        }
        accessPoint->GetMCListForSFId(sfId, modes, measures, indexes, 1);
        points.assign(measures.size(), accessPoint);
        break;
    case CMovrekDoc::PLDiagramModel: {
        PerformanceLevelCalculation::CPLDiagramData& diagram = m_document->GetPLGfxData();
        if (PerformanceLevelCalculation::FuncDataPLGfx* function = diagram.GetSafetyFunctionById(long(sfId))) {
            name = function->GetName();
            showValues(m_document->GetRequiredLevelText(function->GetPLr()),
                       QString(QLatin1Char(diagram.ReachedPL(function))), function->GetPFh(), function->GetNop());
            FillComponentLists(*function);
        }
        m_document->GetMCListForSFId(long(sfId), points, modes, measures, indexes);
        break;
    }
    default:
        return false;
    }
    // The lists come from one walk, but only the positions every list has are read.
    const size_t rows = std::min({points.size(), modes.size(), indexes.size()});
    for (size_t i = 0; i < rows; ++i) {
        const RiskData* hazard = points[i] && modes[i] ? modes[i]->GetAt(indexes[i]) : nullptr;
        if (hazard)
            addReferenceRow(*m_sfShared, MeasureTreeTexts::AccessPointLabel(*points[i]), modes[i]->GetDescription(),
                            indexes[i], *hazard, -1);
    }
    m_sfShared->SetColumnWidthAuto(-1, true);
    m_sfName->setText(name);
    return m_sfShared->GetItemCount() > 0;
}

void CMCReviewRefs::FillComponentLists(const PerformanceLevelCalculation::FuncDataPLGfx& safetyFunction)
{
    for (CustomUICtrls::CListBoxST* list : {m_inputs, m_logic, m_outputs})
        list->ResetContent();
    if (!m_document)
        return;
    LayoutMatrixSpace::CLayoutObjectList elements;
    m_document->GetPLGfxData().GetListOfLayoutElementsForSafety(&safetyFunction, elements);
    const CMovrekAppServices* services = CMovrekAppServices::Instance();
    for (LayoutMatrixSpace::CLayoutObject* object : elements) {
        auto* element = dynamic_cast<LayoutMatrixSpace::CLayoutElement*>(object);
        if (!element)
            continue;
        QString tag;
        element->GetTagId(tag);
        CustomUICtrls::CListBoxST* list = element->IsInput() ? m_inputs : element->IsOutput() ? m_outputs : m_logic;
        list->AddString(QStringLiteral("%1 - %2").arg(tag, element->GetDescription()),
                        services ? services->LayoutElementIdToImgIndex(int(element->GetType())) : -1);
    }
}

void CMCReviewRefs::showValues(const QString& plr, const QString& pl, double pfh, double nop)
{
    m_values[0]->setText(plr);
    m_values[1]->setText(pl);
    m_values[2]->setText(QString::asprintf("%.2e", pfh));
    m_values[3]->setText(NumberText::Shortest(nop));
}

void CMCReviewRefs::clearValues()
{
    for (QLabel* value : m_values)
        value->setText(QStringLiteral("-"));
    for (CustomUICtrls::CListBoxST* list : {m_inputs, m_logic, m_outputs})
        list->ResetContent();
}

void CMCReviewRefs::showSafetyFunctionPart(bool shown)
{
    for (QWidget* control : {static_cast<QWidget*>(m_sfNameLabel), static_cast<QWidget*>(m_sfName),
                             static_cast<QWidget*>(m_sfSharedLabel), static_cast<QWidget*>(m_sfShared)})
        control->setVisible(shown);
    for (int index = 0; index < 4; ++index) {
        m_valueLabels[index]->setVisible(shown);
        m_values[index]->setVisible(shown);
    }
    const bool components = shown && m_document && m_document->GetPLCalculationModule() == CMovrekDoc::PLDiagramModel;
    for (QWidget* control : {static_cast<QWidget*>(m_componentsLabel), static_cast<QWidget*>(m_inputsHeading),
                             static_cast<QWidget*>(m_logicHeading), static_cast<QWidget*>(m_outputsHeading),
                             static_cast<QWidget*>(m_inputs), static_cast<QWidget*>(m_logic),
                             static_cast<QWidget*>(m_outputs)})
        control->setVisible(components);
}

} // namespace RiskAssessmentUI
