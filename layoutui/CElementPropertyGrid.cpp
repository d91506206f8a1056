#include "layoutui/CElementPropertyGrid.h"

#include "app/CQentarLanguageDb.h"
#include "services/IAppInterface.h"
#include "app/LanguageSections.h"
#include "controls/CMFCPropertyGridColorProperty.h"
#include "document/CMovrekDoc.h"
#include "layout/CLayoutContainer.h"
#include "layout/CLayoutESSElement.h"
#include "layout/CLayoutElement.h"
#include "layout/CLayoutIOModule.h"
#include "layout/CLayoutInputElement.h"
#include "layout/CLayoutOutputElement.h"
#include "layout/CLayoutPLC.h"
#include "layout/CLayoutPictogram.h"
#include "layout/CLayoutResetElement.h"
#include "layout/CLayoutTypedElement.h"
#include "layoutui/CComboBoxExProp.h"
#include "layoutui/CChangeTypeDlgProp.h"
#include "layoutui/CMFCPropertyGridChNumber.h"
#include "layoutui/CMFCPropertyGridImage.h"
#include "layoutui/CMFCPropertyGridNumbers.h"
#include "layoutui/CMFCPropertyGridPropertyBase.h"
#include "layoutui/CMFCPropertyGridPropertyEx.h"
#include "riskdata/CRiskZone.h"

#include <climits>

using namespace LayoutMatrixSpace;

namespace PropertyPanels {

namespace {

const QString RodeUi = QStringLiteral("RODEDEZAV_UI");

// Rows of the general group.
enum GenericRow { MatrixRow, ZoneRow, DescriptionRow, LocationRow, ReferenceRow, ManufacturerRow, TypeRow,
                  UserCodeRow, ExclusionRow };
// Rows of the graphic group.
enum GraphicRow { XRow, YRow, WidthRow, HeightRow, LabelColorRow, BackColorRow, PictureRow };
// Rows of each additional-information subgroup.
enum AddInfoRow { IOModule1Row, IOModule2Row, Channel1Row, Channel2Row, ModuleRow, SlotRow, StopTimeRow,
                  FaultRefRow, FeedbackRefRow, DiscrepancyRow, AutomatismPageRow, ElectricalPageRow,
                  AddInfoRowCount };

constexpr quint32 White = 0xFFFFFF;

// A caption of the language database; trimmed captions lose their trailing colons.
QString propertyCaption(const QString& section, const char* key, const char* english, bool trimmed = false)
{
    QString text = IAppInterface::TextOf(section, QString::fromLatin1(key), QString::fromLatin1(english));
    while (trimmed && text.endsWith(QLatin1Char(':')))
        text.chop(1);
    return text;
}

CElementPropertyGrid::ElementTypeNames languageTypeNames()
{
    CQentarLanguageDb::ElementTypeNames names;
    GetLanguageDb().GetLayoutElementTypeNamesMap(names);
    return names;
}

// A display row: a number (long) or a text the user cannot change.
CustomUICtrls::CMFCPropertyGridProperty* displayNumberRow(const QString& caption, int value = 0)
{
    auto* row = new CMFCPropertyGridNumbers(caption, QVariant(value));
    row->AllowEdit(false);
    return row;
}

CustomUICtrls::CMFCPropertyGridProperty* displayTextRow(const QString& caption)
{
    auto* row = new CustomUICtrls::CMFCPropertyGridProperty(caption, QVariant(QString()));
    row->AllowEdit(false);
    return row;
}

} // namespace

CElementPropertyGrid::CElementPropertyGrid(QWidget* parent) : CElementPropertyGrid(languageTypeNames(), parent) {}

CElementPropertyGrid::CElementPropertyGrid(ElementTypeNames names, QWidget* parent)
    : CBasePropertyGrid(parent), m_mapElementNames(std::move(names))
{
    Create();
}

CElementPropertyGrid::~CElementPropertyGrid() = default;

bool CElementPropertyGrid::Create()
{
    if (m_pGenericProps)
        return false;
    EnableHeaderCtrl(false, propertyCaption(MovrekUi, "PROP_PROPIERTY", "Property"),
                     propertyCaption(PlUi, "COL_VAL", "Value"));
    EnableDescriptionArea(false);
    SetDescriptionRows(2);
    return CreatePropertyGroups();
}

CustomUICtrls::CMFCPropertyGridProperty* CElementPropertyGrid::addRow(Row* group, Row* row, int propertyId)
{
    group->AddSubItem(row);
    if (propertyId > 0)
        SetLastSubItemToPropIndex(group, propertyId);
    return row;
}

bool CElementPropertyGrid::CreatePropertyGroups()
{
    createGenericGroup();
    createContainerGroup();
    createGraphicGroup();
    createPLCGroup();
    createAdditionalInfoGroup();
    createPLCElementGroup();
    for (int i = 0; i < GetPropertyCount(); ++i)
        GetProperty(i)->Expand(true);
    return true;
}

void CElementPropertyGrid::createGenericGroup()
{
    m_pGenericProps = new CMFCPropertyGridPropertyBase(propertyCaption(MovrekUi, "PROP_ELGENDATA", "General Data"));
    AddProperty(m_pGenericProps);
    Row* group = m_pGenericProps;
    addRow(group, new Row(propertyCaption(RodeUi, "COL_MATRIX", "Matrix Code"), QVariant(0)), 7);
    addRow(group, new CComboBoxExProp(propertyCaption(RodeUi, "COL_ZONE", "Access Point"), QString()), 8);
    addRow(group, new Row(propertyCaption(RodeUi, "LABEL_FUNCDESC", "Functional Description"), QVariant(QString())), 9);
    addRow(group, new Row(propertyCaption(RodeUi, "COL_LOC", "Location"), QVariant(QString())), 10);
    addRow(group, new Row(propertyCaption(RodeUi, "COL_REF", "Reference"), QVariant(QString())), 11);
    addRow(group, new Row(propertyCaption(RodeUi, "COL_MANU", "Manufacturer"), QVariant(QString())), 12);
    addRow(group, new CChangeTypeDlgProp(propertyCaption(RodeUi, "COL_TYPE", "Type"), QVariant(QString())), 13);
    addRow(group, new Row(propertyCaption(RodeUi, "LABEL_USERCODE", "User Code", true), QVariant(QString())), 15);
    addRow(group,
           new CMFCPropertyGridPropertyEx(propertyCaption(RodeUi, "CHECK_EXFROMMATRIX", "Exclude from matrix"),
                                          QVariant(false)),
           14);
}

void CElementPropertyGrid::createContainerGroup()
{
    m_pContainerProps = new Row(propertyCaption(MovrekUi, "PROP_CONTDATA", "Container Data"));
    AddProperty(m_pContainerProps);
    m_pContainerProps->AddSubItem(displayNumberRow(propertyCaption(RodeUi, "LABEL_CONTAINERHDR", "Elements", true)));
    m_pContainerProps->AddSubItem(displayNumberRow(propertyCaption(MovrekUi, "PROP_NUMOFINS", "Inputs")));
    m_pContainerProps->AddSubItem(displayNumberRow(propertyCaption(MovrekUi, "PROP_NUMOFOUTS", "Outputs")));
    m_pContainerProps->AddSubItem(displayNumberRow(propertyCaption(MovrekUi, "PROP_NUMOFIOM", "IO Modules")));
}

void CElementPropertyGrid::createGraphicGroup()
{
    m_pGfxProps = new CMFCPropertyGridPropertyBase(propertyCaption(MovrekUi, "PROP_GFX", "Graphic"));
    AddProperty(m_pGfxProps);
    const struct
    {
        const char* key;
        const char* english;
        int id;
    } boxRows[] = {{"PROP_XPOS", "X", 2}, {"PROP_YPOS", "Y", 3}, {"PROP_WIDTH", "Width", 4},
                   {"PROP_HEIGHT", "Height", 5}};
    for (const auto& box : boxRows)
        addRow(m_pGfxProps, new Row(propertyCaption(MovrekUi, box.key, box.english), QVariant(0)), box.id)
            ->EnableSpinControl(true, 0, INT_MAX);
    const QString otherColour = propertyCaption(RodeUi, "OTHER_COLOR", "Other...");
    auto* label = new CustomUICtrls::CMFCPropertyGridColorProperty(
        propertyCaption(MovrekUi, "IDC_PROPLABELCOLOR", "Label Colour"), White);
    label->EnableOtherButton(otherColour);
    addRow(m_pGfxProps, label, 6);
    auto* background = new CustomUICtrls::CMFCPropertyGridColorProperty(
        propertyCaption(MovrekUi, "IDC_PROPBKGNDCOLOR", "Background Colour"), White);
    background->EnableOtherButton(otherColour);
    addRow(m_pGfxProps, background, 16);
    QString filter;
    if (IAppInterface* app = IAppInterface::instance())
        app->GetFileFilter(filter, QStringLiteral("FILE_FILTER_PIC"));
    addRow(m_pGfxProps,
           new CMFCPropertyGridImage(propertyCaption(MovrekUi, "COL_IMG", "Picture"), true, QString(), QString(), 2,
                                     filter),
           18);
}

void CElementPropertyGrid::createPLCGroup()
{
    m_pPLCProps = new CMFCPropertyGridPropertyBase(propertyCaption(MovrekUi, "PROP_PLCCFGPARAMS", "PLC Configuration"));
    AddProperty(m_pPLCProps);
    addRow(m_pPLCProps, new CComboBoxExProp(propertyCaption(PlUi, "IDC_COLNAME", "Name"), QString()), 17);
    m_pPLCInputProps = new Row(propertyCaption(RodeUi, "LABEL_INPUTPAR", "Parameters", true));
    m_pPLCProps->AddSubItem(m_pPLCInputProps);
    m_pPLCOutputProps = new Row(propertyCaption(RodeUi, "LABEL_OUTPAR", "Feedback Parameters", true));
    m_pPLCProps->AddSubItem(m_pPLCOutputProps);
}

void CElementPropertyGrid::createAdditionalInfoGroup()
{
    m_pAddInfoProps = new Row(propertyCaption(RodeUi, "BT_ADDELINFO", "Additional Information"));
    AddProperty(m_pAddInfoProps);
    const QString captions[AddInfoRowCount] = {
        propertyCaption(MovrekUi, "PROP_IOMOD1", "IO Module 1"),
        propertyCaption(MovrekUi, "PROP_IOMOD2", "IO Module 2"),
        propertyCaption(MovrekUi, "PROP_CHNUM1", "Channel 1"),
        propertyCaption(MovrekUi, "PROP_CHNUM2", "Channel 2"),
        propertyCaption(MovrekUi, "PROP_MODULE", "Module"),
        propertyCaption(MovrekUi, "PROP_SLOT", "Slot"),
        propertyCaption(RodeUi, "LABEL_CSTIME", "Control Stop Time"),
        propertyCaption(RodeUi, "LABEL_CRFAULT", "Component Fault Reference"),
        propertyCaption(RodeUi, "LABEL_FBREFS", "Feedback Reference"),
        propertyCaption(RodeUi, "LABEL_FBDISC", "Feedback Discrepancy Time"),
        propertyCaption(RodeUi, "LABEL_APAGENUM", "Automatism Page"),
        propertyCaption(RodeUi, "LABEL_EPAGENUM", "Electrical Page"),
    };
    m_pAddInfoIOProps = new Row(QStringLiteral("IO"));
    m_pAddInfoFbProps = new Row(propertyCaption(RodeUi, "BT_ADDFBINFO", "Feedback Information"));
    for (Row* group : {m_pAddInfoIOProps, m_pAddInfoFbProps}) {
        m_pAddInfoProps->AddSubItem(group);
        for (int row = 0; row < AddInfoRowCount; ++row) {
            Row* added = nullptr;
            if (row == Channel1Row || row == Channel2Row) {
                added = new CMFCPropertyGridChNumber(captions[row], QVariant(-1));
                added->AllowEdit(false);
            } else if (row == StopTimeRow || row == DiscrepancyRow) {
                added = displayNumberRow(captions[row]);
            } else {
                added = displayTextRow(captions[row]);
            }
            group->AddSubItem(added);
        }
    }
    EnableGroup(m_pAddInfoProps, false);
}

void CElementPropertyGrid::createPLCElementGroup()
{
    m_pPLCElementProps = new Row(propertyCaption(RodeUi, "DLG_CAPELPLCPARAM", "PLC Element Parameters"));
    AddProperty(m_pPLCElementProps);
    m_pPLCElementProps->AddSubItem(displayNumberRow(propertyCaption(RodeUi, "LABEL_MSCT", "MSCT", true)));
    m_pPLCElementProps->AddSubItem(displayNumberRow(propertyCaption(RodeUi, "LABEL_CALLTIME", "Call Time", true)));
}

CComboBoxExProp& CElementPropertyGrid::GetZoneCombo() const
{
    return *static_cast<CComboBoxExProp*>(m_pGenericProps->GetSubItem(ZoneRow));
}

CComboBoxExProp& CElementPropertyGrid::GetPLCCombo() const
{
    return *static_cast<CComboBoxExProp*>(m_pPLCProps->GetSubItem(0));
}

// ---------------------------------------------------------------- showing an element

bool CElementPropertyGrid::SetLayoutElement(CLayoutObject* object, int flags)
{
    if (!object || !object->IsLayoutElement()) {
        UnSelectLayoutElement();
        return GetSelObject() != nullptr;
    }
    // An edit still open belongs to the element shown before; it must not reach this one.
    if (object != GetSelObject())
        EndEditItem(false);
    setUpdatesEnabled(false);
    setEnabled(true);
    if (flags & GenericRowsFlag)
        PopulateGenericProps(object, PLCParametersFlag | AdditionalInfoFlag);
    if (flags & GraphicRowsFlag)
        PopulateGraphicProps(object);
    if (object->IsPLC() && (flags & PLCElementRowsFlag)) {
        m_pPLCElementProps->Show(true);
        AddPLCElementPropierties(static_cast<CLayoutPLC*>(object));
    } else {
        m_pPLCElementProps->Show(false);
    }
    if (flags & ContainerRowsFlag)
        m_pContainerProps->Show(PopulateContainerProps(object));
    SetShownObject(object);
    setUpdatesEnabled(true);
    viewport()->update();
    return true;
}

void CElementPropertyGrid::UnSelectLayoutElement()
{
    m_pLastPopulatedPLC = nullptr;
    EndEditItem(false);
    CBasePropertyGrid::UnSelectLayoutElement();
    if (!m_pGenericProps)
        return;
    RemovePLCInputParameters();
    RemovePLCOutputParameters();
    for (int i = 0; i < GetPropertyCount(); ++i)
        resetRows(GetProperty(i));
    viewport()->update();
}

void CElementPropertyGrid::resetRows(Row* row)
{
    if (!row->IsGroup())
        row->ResetOriginalValue();
    for (int i = 0; i < row->GetSubItemsCount(); ++i)
        resetRows(row->GetSubItem(i));
}

void CElementPropertyGrid::UnSelectIfSelected(const CLayoutObject* object)
{
    if (object && object == GetSelObject())
        UnSelectLayoutElement();
}

void CElementPropertyGrid::UpdateGridPropiertiesContents()
{
    UpdateZones();
    UpdatePLCs();
}

void CElementPropertyGrid::hidePLCAndAdditionalInfo()
{
    m_pPLCProps->Show(false);
    m_pPLCProps->Enable(false);
    ShowAdditionalInformation(false, false);
}

bool CElementPropertyGrid::PopulateGenericProps(CLayoutObject* object, int flags)
{
    Row* group = m_pGenericProps;
    if (!group)
        return false;
    if (!object || !object->IsLayoutElement()) {
        group->GetSubItem(UserCodeRow)->Show(false);
        group->Show(false);
        hidePLCAndAdditionalInfo();
        return true;
    }
    group->Show(true);
    auto* element = static_cast<CLayoutElement*>(object);
    QString accessPoint;
    if (const CMovrekDoc* document = GetDocument())
        document->GetAccessPointName(element->GetAccessPointId(), accessPoint);
    group->GetSubItem(MatrixRow)->SetValue(QVariant(int(element->GetId())));
    group->GetSubItem(ZoneRow)->SetValue(QVariant(accessPoint));
    group->GetSubItem(DescriptionRow)->SetValue(QVariant(element->GetDescription()));
    group->GetSubItem(LocationRow)->SetValue(QVariant(element->GetLocationName()));
    group->GetSubItem(ReferenceRow)->SetValue(QVariant(element->GetProductRef()));
    group->GetSubItem(ManufacturerRow)->SetValue(QVariant(element->GetManufacturer()));
    group->GetSubItem(TypeRow)->SetValue(QVariant(GetElementNameByType(uint16_t(element->GetType()))));
    group->GetSubItem(TypeRow)->AllowEdit(true);
    group->GetSubItem(ExclusionRow)->SetValue(QVariant(element->IsExcludedFromMatrix() != 0));

    Row* userCode = group->GetSubItem(UserCodeRow);
    if (element->IsTypedElement()) {
        showTypedElementRows(static_cast<CLayoutTypedElement*>(element), flags);
    } else if (element->IsPLC() || element->IsSafetyRelay() || element->IsIOModule()) {
        userCode->SetValue(QVariant(element->GetUserCode()));
        userCode->Show(true);
        group->GetSubItem(ExclusionRow)->Show(true);
        hidePLCAndAdditionalInfo();
    } else if (element->IsPictogram()) {
        for (int row : {UserCodeRow, MatrixRow, ReferenceRow, ManufacturerRow, ExclusionRow})
            group->GetSubItem(row)->Show(false);
        hidePLCAndAdditionalInfo();
    } else {
        userCode->Show(false);
        group->GetSubItem(ExclusionRow)->Show(true);
        ShowPLCElementParams(false);
        ShowAdditionalInformation(false, false);
    }
    if (!element->IsPictogram())
        for (int row : {MatrixRow, ReferenceRow, ManufacturerRow})
            group->GetSubItem(row)->Show(true);
    return true;
}

void CElementPropertyGrid::showTypedElementRows(CLayoutTypedElement* element, int flags)
{
    Row* userCode = m_pGenericProps->GetSubItem(UserCodeRow);
    userCode->SetValue(QVariant(element->GetUserCode()));
    userCode->Show(true);
    m_pPLCProps->Show(true);
    m_pGenericProps->GetSubItem(ExclusionRow)->Show(!element->IsLogicBlock());
    if (flags & PLCParametersFlag)
        AddPLCParameters(element);
    if (flags & AdditionalInfoFlag)
        PopulateAdditionalInformation(element);
}

bool CElementPropertyGrid::PopulateGraphicProps(CLayoutObject* object)
{
    if (!object) {
        m_pGenericProps->Enable(false);
        return false;
    }
    Row* group = m_pGfxProps;
    const QRect& box = *object->GetRect();
    group->GetSubItem(XRow)->SetValue(QVariant(box.left()));
    group->GetSubItem(YRow)->SetValue(QVariant(box.top()));
    group->GetSubItem(WidthRow)->SetValue(QVariant(box.width()));
    group->GetSubItem(HeightRow)->SetValue(QVariant(box.height()));
    Row* label = group->GetSubItem(LabelColorRow);
    Row* background = group->GetSubItem(BackColorRow);
    Row* picture = group->GetSubItem(PictureRow);
    const auto* element = object->IsLayoutElement() ? static_cast<const CLayoutElement*>(object) : nullptr;
    if (element && (element->IsTypedElement() || element->IsContainer())) {
        label->SetValue(QVariant(element->GetLabelColor()));
        label->Show(true);
    } else {
        label->SetValue(QVariant(White));
        label->Show(false);
    }
    background->SetValue(QVariant(White));
    background->Show(false);
    picture->Show(false);
    if (object->IsContainer()) {
        const auto* container = static_cast<const CLayoutContainer*>(object);
        background->SetValue(QVariant(container->GetBkColor()));
        background->Show(!object->IsESSElement());
        if (object->IsESSElement()) {
            const bool hasPicture = static_cast<const CLayoutESSElement*>(object)->GetImage() != nullptr;
            picture->SetValue(QVariant(hasPicture ? QStringLiteral("Y") : QString()));
            picture->Show(true);
        }
    } else if (object->IsPictogram()) {
        const bool hasPicture = static_cast<const CLayoutPictogram*>(object)->GetPicture() != nullptr;
        picture->SetValue(QVariant(hasPicture ? QStringLiteral("Y") : QString()));
        picture->Show(true);
    }
    m_pGenericProps->Enable(true);
    return true;
}

bool CElementPropertyGrid::PopulateContainerProps(CLayoutObject* object)
{
    if (!object || !object->IsContainer() || static_cast<const CLayoutContainer*>(object)->IsEmpty())
        return false;
    const auto* container = static_cast<const CLayoutContainer*>(object);
    m_pContainerProps->GetSubItem(0)->SetValue(QVariant(container->GetCount()));
    m_pContainerProps->GetSubItem(1)->SetValue(QVariant(container->GetCountOfClass(CLayoutInputElement::staticClass())));
    m_pContainerProps->GetSubItem(2)->SetValue(QVariant(container->GetCountOfClass(CLayoutOutputElement::staticClass())));
    m_pContainerProps->GetSubItem(3)->SetValue(QVariant(container->GetCountOfClass(CLayoutIOModule::staticClass())));
    return true;
}

bool CElementPropertyGrid::AddPLCElementPropierties(CLayoutPLC* plc)
{
    if (!plc || !m_pPLCElementProps)
        return false;
    m_pPLCElementProps->GetSubItem(0)->SetValue(QVariant(int(plc->GetMSCT())));
    m_pPLCElementProps->GetSubItem(1)->SetValue(QVariant(int(plc->GetCallTime())));
    RemovePLCInputParameters();
    RemovePLCOutputParameters();
    ShowAdditionalInformation(false, false);
    m_pPLCProps->Show(false);
    m_pPLCProps->Enable(false);
    return true;
}

QString CElementPropertyGrid::GetElementNameByType(uint16_t type) const
{
    const auto found = m_mapElementNames.find(type);
    return found == m_mapElementNames.end() ? QString() : found->second;
}

// ---------------------------------------------------------------- access-point and PLC lists

int CElementPropertyGrid::UpdateZones()
{
    const CMovrekDoc* document = GetDocument();
    if (!m_pGenericProps || !document)
        return 0;
    ComboEntries entries;
    const RisksAssessmentSpace::CAccessPoints& points = document->GetAccessPointsArray();
    for (int i = 0; i < points.GetSize(); ++i)
        if (const RisksAssessmentSpace::CRiskZone* point = points.GetAt(i)) {
            const QString tag = point->GetAccessPointTag(); // a shared text: copied first
            entries.emplace_back(QStringLiteral("%1 - %2").arg(tag, point->GetDescription()), quint32(point->GetID()));
        }
    return fillComboRow(GetZoneCombo(), entries);
}

int CElementPropertyGrid::UpdatePLCs()
{
    const CMovrekDoc* document = GetDocument();
    if (!m_pGenericProps || !document)
        return 0;
    CLayoutObjectList plcs;
    document->LayoutGetPLCLst(plcs);
    ComboEntries entries;
    for (const CLayoutObject* object : plcs) {
        const auto* plc = static_cast<const CLayoutPLC*>(object);
        entries.emplace_back(PLCEntryText(*plc), quint32(plc->GetId()));
    }
    return fillComboRow(GetPLCCombo(), entries);
}

// A row with nothing to choose cannot be opened.
int CElementPropertyGrid::fillComboRow(CComboBoxExProp& combo, const ComboEntries& entries)
{
    combo.RemoveAllOptions();
    for (const auto& [text, itemData] : entries)
        combo.AddOption(text, 0, 0, itemData);
    combo.AllowEdit(!entries.empty());
    return int(entries.size());
}

QString CElementPropertyGrid::PLCEntryText(const CLayoutPLC& plc)
{
    return QString::asprintf("%04ld - ", plc.GetId()) + plc.GetDescription();
}

} // namespace PropertyPanels
