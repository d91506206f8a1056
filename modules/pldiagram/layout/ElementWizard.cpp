#include "modules/pldiagram/layout/ElementWizard.h"

#include "app/CMovrekAppServices.h"
#include "document/CMovrekDoc.h"
#include "document/IDocumentDialogs.h"
#include "layout/CIdRefList.h"
#include "layout/CLayoutElement.h"
#include "layout/CLayoutLink.h"
#include "modules/pldiagram/PLDiagramModule.h"
#include "modules/pldiagram/dialogs/CSelectElementTypeDlg.h"
#include "modules/pldiagram/layout/CPLDiagramLayout.h"
#include "plcalc/BElement.h"
#include "plcalc/CVDMAToPLObj.h"
#include "plcalc/diagram/CPLDiagramData.h"

using namespace PerformanceLevelCalculation;
using LayoutMatrixSpace::CLayoutElement;

ElementWizard::ElementWizard(CPLDiagramLayout& view, CMovrekDoc& document, CLayoutElement& element, QWidget* parent)
    : m_view(view), m_document(document), m_element(element), m_parent(parent)
{
}

int ElementWizard::LibraryFunctionType(const CLayoutElement& element)
{
    if (element.IsInput())
        return 2;
    return element.IsOutput() ? 4 : 1;
}

int ElementWizard::indicatedSignals() const
{
    if (!m_element.IsInput())
        return -1;
    const LayoutMatrixSpace::CLayoutLink* link = m_element.GetAdjacentIOModuleLink(&m_document.GetLayoutLinkLst());
    return link ? int(link->GetIOInConsume()) : -1;
}

int ElementWizard::Run()
{
    m_signals = indicatedSignals();
    const LayoutMatrixSpace::CIdRefList* references = m_element.GetSBRefs();
    if (!references || references->IdRefGetcount() <= 1)
        m_subsystem.SetLayoutId(m_element.GetId());
    int state = TypeChoice;
    while (state >= TypeChoice) {
        switch (state) {
        case TypeChoice:
            state = runTypeChoice();
            break;
        case SubsystemStep: {
            const int answer = m_view.RunSubsystemEditor(m_parent, m_subsystem, m_plComputed, m_signals, &m_element);
            state = answer == Done ? (m_subsystem.IsPLDirect() ? Done : ChannelStep) : answer;
            break;
        }
        case ChannelStep:
            state = m_view.RunChannelEditor(m_parent, m_subsystem, m_signals, m_source, m_sensors, &m_element);
            break;
        default:
            state = 0;
            break;
        }
        m_messages.clear();
        m_firstPass = false;
    }
    const int result = state == Done ? createPLData() : 0;
    m_subsystem.DeletePicture();
    return result;
}

int ElementWizard::runTypeChoice()
{
    CSelectElementTypeDlg dialog(m_parent);
    dialog.SetElement(&m_element);
    dialog.SetDocument(&m_document);
    dialog.SetSignals(m_signals);
    dialog.SetAccessPointId(m_accessPoint);
    if (PLDiagram::Services()->runModal(dialog) != Done)
        return 0;
    m_plComputed = CSelectElementTypeDlg::m_nComponentType;
    m_source = CSelectElementTypeDlg::m_nSourceCode;
    m_signals = dialog.GetSignalsIndex() + 1;
    m_accessPoint = dialog.GetAccessPointId();
    return runSourceStep();
}

int ElementWizard::runSourceStep()
{
    IDocumentDialogs* dialogs = m_document.GetDialogs();
    switch (m_source) {
    case CSelectElementTypeDlg::Manual:
        if (m_firstPass)
            takeElementTexts();
        chooseStartingCategory();
        m_sensors = -1;
        return SubsystemStep;
    case CSelectElementTypeDlg::Sistema:
        return importFromSistema();
    case CSelectElementTypeDlg::TemplateFile:
        return m_view.LoadComponentFromTemplate(m_subsystem, m_sensors, m_messages);
    case CSelectElementTypeDlg::VDMASubsystem:
        m_sensors = 1;
        return dialogs && dialogs->LoadSubsystemFromVDMA(&m_view, m_subsystem, LibraryFunctionType(m_element))
                   ? SubsystemStep
                   : TypeChoice;
    case CSelectElementTypeDlg::VDMAElement:
        return importElement(false);
    case CSelectElementTypeDlg::UDMSubsystem:
        if (!dialogs || !dialogs->LoadUDMSubsystem(&m_view, m_subsystem, m_element.GetType()))
            return TypeChoice;
        m_sensors = 1;
        return SubsystemStep;
    case CSelectElementTypeDlg::UDMElement:
        return importElement(true);
    default:
        return 0;
    }
}

void ElementWizard::takeElementTexts()
{
    m_subsystem.SetName(m_element.GetDescription());
    m_subsystem.SetManufacturer(m_element.GetManufacturer());
    m_subsystem.SetReference(m_element.GetProductRef());
    m_subsystem.SetMTTFdFrom(0);
}

void ElementWizard::chooseStartingCategory()
{
    // A data sheet's PL says nothing of the category, which the user sets on its page; a PL
    // computed from the tables needs one to start from.
    PLCommonSubsystemData& data = *m_subsystem.GetSubsystemData();
    const bool known = data.GetCategory() >= CategoryB && data.GetCategory() <= Category4;
    if (!m_plComputed && m_firstPass)
        data.SetCategory(CategoryNotSet);
    else if (m_plComputed && !known)
        data.SetCategory(CategoryB);
}

int ElementWizard::importFromSistema()
{
    // The library offers every component: no filter is ever passed to its query.
    if (!PLDiagram::Services()->LoadSubsystemFromSistema(&m_view, m_subsystem, nullptr))
        return TypeChoice;
    if (m_subsystem.IsPLDirect()) {
        m_sensors = -1;
    } else {
        const int answer = m_view.SelectSensorCount(m_sensors);
        if (answer != Done)
            return answer;
    }
    return CheckImportedSubsystem(m_subsystem, m_messages);
}

int ElementWizard::importElement(bool fromProductDatabase)
{
    BElement element;
    IDocumentDialogs* dialogs = m_document.GetDialogs();
    const bool loaded =
        fromProductDatabase
            ? dialogs && dialogs->LoadUDMElement(&m_view, m_subsystem, element, m_element.GetType())
            : PLDiagram::Services()->LoadElementFromVDMA_Type2_3(m_subsystem, element, LibraryFunctionType(m_element),
                                                                 0, &m_view) != 0;
    if (!loaded)
        return TypeChoice;
    m_sensors = 2;
    return CVDMAToPLObj::CreateFromSbAndElement(m_element.GetId(), m_subsystem, element, -1, -1, nullptr, QString(),
                                                false)
               ? SubsystemStep
               : TypeChoice;
}

int ElementWizard::CheckImportedSubsystem(Subsistema& subsystem, std::vector<SBError>& messages)
{
    subsystem.ReCalculate(subsystem, 1, 0);
    messages.clear();
    if (!subsystem.Verify(subsystem, VerifyAll, messages, 0)) {
        PLDiagram::Services()->DoMessageBox(
            QStringLiteral("The imported component does not conform to the norm, you should correct it."),
            MsgBox::MB_ICONEXCLAMATION);
        return SubsystemStep;
    }
    return subsystem.IsPLDirect() ? Done : ChannelStep;
}

int ElementWizard::createPLData()
{
    CPLDiagramData& model = m_document.GetPLGfxData();
    const unsigned direct = model.GetLayoutElementDirectSBRefs(&m_element);
    const long id = model.TransformSBToPLGfxData(m_element.GetId(), &m_subsystem, direct == 0 ? 1 : 0,
                                                 m_subsystem.HasPicture());
    // The model has told the user why no subsystem was made; the element stays as it was.
    if (id <= 0)
        return 0;
    m_element.SetDocumentation(m_subsystem.GetDocumentation());
    m_element.GetSBRefs()->IdRefAdd(id);
    m_element.SetAccessPointId(m_accessPoint, 0);
    m_document.SetModifiedFlag(true);
    m_view.UpdateModuleViews();
    m_view.RefreshGridTabs(m_element.IsInput(), m_element.IsOutput(), m_element.IsReset(), 0, m_element.IsPLC(),
                           m_element.IsSafetyRelay(), m_element.IsESSElement());
    return 1;
}
