#include "layoutui/CPLDataPropertyGrid.h"

#include "services/IAppInterface.h"
#include "app/LanguageSections.h"
#include "document/CMovrekDoc.h"
#include "layout/CIdRefList.h"
#include "layout/CLayoutContainer.h"
#include "layout/CLayoutInputElement.h"
#include "layout/CLayoutOutputElement.h"
#include "layoutui/CMFCPropertyGridNumbers.h"
#include "layoutui/CMFCPropertyGridPropertyEx.h"
#include "plcalc/FuncDataPLGfx.h"
#include "plcalc/RequiredLevel.h"
#include "plcalc/SubsistemaPLGfx.h"
#include "plcalc/diagram/CPLDiagramData.h"
#include "platform/NumberText.h"

#include <set>

using CustomUICtrls::CMFCPropertyGridProperty;
using LayoutMatrixSpace::CIdRefList;
using LayoutMatrixSpace::CLayoutContainer;
using LayoutMatrixSpace::CLayoutElement;
using LayoutMatrixSpace::CLayoutObject;
using PerformanceLevelCalculation::FuncDataPLGfx;
using PerformanceLevelCalculation::PLSubsystemInterface;
using PerformanceLevelCalculation::RequiredLevel;
using PerformanceLevelCalculation::SubsistemaPLGfx;

namespace PropertyPanels {

namespace {

// Rows of the groups as CreatePropertyGroups builds them.
enum : int { HasSubsystemsRow = 0 };
enum : int { EmbeddedInputsRow = 0, EmbeddedOutputsRow = 1, EmbeddedLogicRow = 2 };

CMFCPropertyGridProperty* booleanRow(const char* name, bool value, const char* description)
{
    auto* row = new CMFCPropertyGridPropertyEx(QString::fromLatin1(name), QVariant(value),
                                               QString::fromLatin1(description));
    row->AllowEdit(false);
    return row;
}

CMFCPropertyGridProperty* textRow(const char* name, const QString& value, const char* description)
{
    auto* row = new CMFCPropertyGridProperty(QString::fromLatin1(name), QVariant(value), QString::fromLatin1(description));
    row->AllowEdit(false);
    return row;
}

// A safety figure with every digit it needs: cut to six, the row would read or be copied as
// another figure than the one computed.
CMFCPropertyGridProperty* figureRow(const char* name, double value, const char* description)
{
    return textRow(name, NumberText::Shortest(value), description);
}

template <typename Number>
CMFCPropertyGridProperty* numberRow(const char* name, Number value, const char* description)
{
    auto* row = new CMFCPropertyGridNumbers(QString::fromLatin1(name), QVariant::fromValue(value),
                                            QString::fromLatin1(description));
    row->AllowEdit(false);
    return row;
}

QString letter(char value)
{
    return QString(QChar::fromLatin1(value));
}

// The first row of the group is deleted until none is left.
void removeAllRows(CMFCPropertyGridProperty* group)
{
    while (group && group->GetSubItemsCount() > 0)
        group->RemoveSubItem(group->GetSubItem(0));
}

const PerformanceLevelCalculation::CPLDiagramData* diagramOf(const CMovrekDoc* document)
{
    return document ? &document->GetPLGfxData() : nullptr;
}

} // namespace

CPLDataPropertyGrid::CPLDataPropertyGrid(QWidget* parent) : CBasePropertyGrid(parent)
{
    Create();
}

CPLDataPropertyGrid::~CPLDataPropertyGrid() = default;

bool CPLDataPropertyGrid::Create()
{
    if (m_pPLProps)
        return false;
    EnableHeaderCtrl(false, IAppInterface::TextOf(MovrekUi, QStringLiteral("PROP_PROPIERTY"), QStringLiteral("Property")),
                     IAppInterface::TextOf(PlUi, QStringLiteral("COL_VAL"), QStringLiteral("Value")));
    EnableDescriptionArea(true);
    SetDescriptionRows(2);
    return CreatePropertyGroups();
}

bool CPLDataPropertyGrid::CreatePropertyGroups()
{
    if (m_pPLProps)
        return false;
    m_pPLProps = new CMFCPropertyGridProperty(QStringLiteral("Performance Level Data"));
    AddProperty(m_pPLProps);
    auto* hasSubsystems = booleanRow("Has Subsystems", false, "Type of Subsytem");
    m_pPLProps->AddSubItem(hasSubsystems);
    hasSubsystems->Enable(false);
    m_pSBRefsProps = new CMFCPropertyGridProperty(QStringLiteral("Subsystems Refs."));
    m_pPLProps->AddSubItem(m_pSBRefsProps);
    m_pSFRefsProps = new CMFCPropertyGridProperty(QStringLiteral("Safety Functions Refs."));
    m_pPLProps->AddSubItem(m_pSFRefsProps);

    m_pESDProps = new CMFCPropertyGridProperty(QStringLiteral("Embedded Safety Device Data"));
    AddProperty(m_pESDProps);
    m_pESDProps->AddSubItem(numberRow("Num. Of eI", 0L, "Total count of embedded inputs"));
    m_pESDProps->AddSubItem(numberRow("Num. Of eO", 0L, "Total count of embedded outputs"));
    m_pESDProps->AddSubItem(numberRow("Num. Of eLogic.", 0L, "Total count of embedded logic subsystems"));
    m_pPLProps->Expand(true);
    m_pESDProps->Expand(true);
    return true;
}

bool CPLDataPropertyGrid::SetLayoutElement(CLayoutObject* object, int flags)
{
    if (!dynamic_cast<CLayoutElement*>(object)) {
        UnSelectLayoutElement();
        return false;
    }
    setUpdatesEnabled(false);
    setEnabled(true);
    if (flags & PLRowsFlag)
        m_pPLProps->Show(PopulatePLProps(object));
    if (flags & EmbeddedDeviceRowsFlag)
        m_pESDProps->Show(PopulateESDProps(object));
    m_pSelObject = object;
    CBasePropertyGrid::SetLayoutElement(object, flags);
    setUpdatesEnabled(true);
    viewport()->update();
    return true;
}

bool CPLDataPropertyGrid::PopulatePLProps(CLayoutObject* object)
{
    bool hasReferences = false;
    const auto* element = dynamic_cast<const CLayoutElement*>(object);
    const CIdRefList* references = element ? element->GetSBRefs() : nullptr;
    if (element && element->CouldBeSubsystem() && references && references->IdRefGetcount() > 0) {
        hasReferences = true;
        if (PopulateSubsystems(*references)) {
            EnableGroup(m_pSBRefsProps, true);
            m_pSBRefsProps->Show(true);
        } else {
            EnableGroup(m_pSBRefsProps, false);
        }
        m_pSFRefsProps->Show(PopulateSafetyFunctions(*references));
    } else {
        // The safety functions of the element shown before do not belong to this one.
        RemoveSBs();
        RemoveSFs();
        m_pSBRefsProps->Show(false);
        m_pSFRefsProps->Show(false);
    }
    m_pPLProps->GetSubItem(HasSubsystemsRow)->SetValue(QVariant(hasReferences));
    return hasReferences;
}

bool CPLDataPropertyGrid::PopulateESDProps(CLayoutObject* object)
{
    if (!object || !object->IsESSElement())
        return false;
    const auto& device = static_cast<const CLayoutContainer&>(*object);
    const CIdRefList* references = device.GetSBRefs();
    m_pESDProps->GetSubItem(EmbeddedInputsRow)
        ->SetValue(QVariant::fromValue(long(device.GetCountOfClass(LayoutMatrixSpace::CLayoutInputElement::staticClass()))));
    m_pESDProps->GetSubItem(EmbeddedOutputsRow)
        ->SetValue(QVariant::fromValue(long(device.GetCountOfClass(LayoutMatrixSpace::CLayoutOutputElement::staticClass()))));
    m_pESDProps->GetSubItem(EmbeddedLogicRow)
        ->SetValue(QVariant::fromValue(long(references ? references->IdRefGetcount() : 0)));
    return true;
}

bool CPLDataPropertyGrid::PopulateSubsystems(const CIdRefList& references)
{
    RemoveSBs();
    int added = 0;
    for (long id : references.IdRefGetSet())
        added += PopulateSubsystem(id);
    return added > 0;
}

int CPLDataPropertyGrid::PopulateSubsystem(long id)
{
    const PerformanceLevelCalculation::CPLDiagramData* diagram = diagramOf(GetDocument());
    const SubsistemaPLGfx* subsystem = diagram ? diagram->GetSBById(id) : nullptr;
    if (!subsystem)
        return 0;
    auto* group = new CMFCPropertyGridProperty(QString::asprintf("%02ld - ", id) + subsystem->GetName());
    m_pSBRefsProps->AddSubItem(group);
    const bool direct = subsystem->IsPLDirect() != 0;
    group->AddSubItem(booleanRow("PL is Direct", direct, "PL is specified by the manufacturer or directly"));
    group->AddSubItem(textRow("PL", letter(subsystem->GetPL()), "Performance Level"));
    group->AddSubItem(figureRow("PFhd", subsystem->GetPFh(), "PFh"));
    group->AddSubItem(textRow("Category", letter(subsystem->GetCategoryAsChar()), "Safety Category"));
    group->AddSubItem(figureRow("Mission Time", subsystem->GetMT(), "Mission time in years"));
    group->AddSubItem(figureRow("Shortest M.Time", subsystem->GetShortestMT(), "Shortest Mission time in years"));
    group->AddSubItem(figureRow("CCF Score", subsystem->GetCCF(), "CCF Scoring"));
    if (!direct) {
        const PLSubsystemInterface& figures = *subsystem;
        group->AddSubItem(booleanRow("MTTFd is Direct", figures.IsMTTFdDirect() != 0,
                                     "MTTFd is specified by the manufacturer or directly"));
        group->AddSubItem(figureRow("MTTFd", subsystem->GetMTTFd(), "Mean time to dangerous failure (Years)"));
        group->AddSubItem(figureRow("DCAvg", subsystem->GetDCAvg(), "Average diagnostic coverage"));
    }
    group->Enable(true);
    group->Expand(true);
    return 1;
}

bool CPLDataPropertyGrid::PopulateSafetyFunctions(const CIdRefList& references)
{
    std::set<long> ids;
    if (const PerformanceLevelCalculation::CPLDiagramData* diagram = diagramOf(GetDocument()))
        diagram->GetSafetyFunctionsForSBRefList(&references, ids);
    RemoveSFs();
    int added = 0;
    for (long id : ids)
        added += PopulateSafetyFunction(id);
    return added > 0;
}

int CPLDataPropertyGrid::PopulateSafetyFunction(long id)
{
    const PerformanceLevelCalculation::CPLDiagramData* diagram = diagramOf(GetDocument());
    const FuncDataPLGfx* function = diagram ? diagram->GetSafetyFunctionById(id) : nullptr;
    if (!function)
        return 0;
    auto* group = new CMFCPropertyGridProperty(QString::asprintf("%02ld - ", id) + function->GetName());
    m_pSFRefsProps->AddSubItem(group);
    group->AddSubItem(booleanRow("PLr is Direct", function->IsDirectPLr() != 0,
                                 "PLr is specified directly (no risk assessment)"));
    group->AddSubItem(textRow("PLr", RequiredLevel::Text(function->GetPLr(), diagram->RequiredLevelsAreSIL()),
                              "Required Performance Level"));
    group->AddSubItem(figureRow("PFHd", function->GetPFh(), "Calculated PFHd"));
    group->AddSubItem(figureRow("Nop", function->GetNop(), "Number of operations per Year"));
    group->Expand(true);
    return 1;
}

void CPLDataPropertyGrid::RemoveSBs()
{
    removeAllRows(m_pSBRefsProps);
}

void CPLDataPropertyGrid::RemoveSFs()
{
    removeAllRows(m_pSFRefsProps);
}

void CPLDataPropertyGrid::UnSelectLayoutElement()
{
    m_pSelObject = nullptr;
    RemoveSBs();
    RemoveSFs();
    resetRows();
    CBasePropertyGrid::UnSelectLayoutElement();
}

void CPLDataPropertyGrid::UnSelectIfSelected(const CLayoutObject* object)
{
    if (object && object == m_pSelObject)
        UnSelectLayoutElement();
}

void CPLDataPropertyGrid::resetRows()
{
    m_pPLProps->GetSubItem(HasSubsystemsRow)->SetValue(QVariant(false));
    for (int row : {EmbeddedInputsRow, EmbeddedOutputsRow, EmbeddedLogicRow})
        m_pESDProps->GetSubItem(row)->SetValue(QVariant::fromValue(0L));
}

} // namespace PropertyPanels
