#include "modules/pldiagram/layout/CPLDiagramLayout.h"

#include "app/CMovrekAppServices.h"
#include "controls/CMultiTabDlg.h"
#include "document/CMovrekDoc.h"
#include "document/IDocumentDialogs.h"
#include "layout/CIdRefList.h"
#include "layout/CLayoutContainer.h"
#include "layout/CLayoutElement.h"
#include "layout/CLayoutPictogram.h"
#include "modules/pldiagram/PLDiagramModule.h"
#include "modules/pldiagram/dialogs/CPLAndSFEditDlg.h"
#include "modules/pldiagram/layout/CChannelsDlg.h"
#include "modules/pldiagram/layout/CPLContainerDlg.h"
#include "modules/pldiagram/layout/CSBTabDlg.h"
#include "modules/pldiagram/layout/CSelectSensorsDlg.h"
#include "modules/pldiagram/layout/ElementWizard.h"
#include "plcalc/BElement.h"
#include "plcalc/Subsistema.h"
#include "plcalc/SubsistemaPLGfx.h"
#include "plcalc/diagram/CPLDiagramData.h"
#include "plcalc/pages/CElementDCDlg.h"
#include "plcalc/pages/CElementDocDlg.h"
#include "plcalc/pages/CElementMTTFdDlg.h"
#include "platform/CArchive.h"

#include <QDebug>
#include <QDir>

using namespace LayoutMatrixSpace;
using namespace PerformanceLevelCalculation;

namespace {

void showMessage(const QString& text, unsigned icon)
{
    PLDiagram::MessageBox(text, icon);
}

QString templateFilter()
{
    QString filter;
    PLDiagram::Services()->GetFileFilter(filter, QStringLiteral("FILE_FILTER_TPL"));
    return filter;
}

// The layout element that stands for the subsystem: by the subsystem's type among the elements
// that carry it, else the one element the layout finds for it; null when there is none.
CLayoutElement* elementForSubsystem(const CMovrekDoc& document, long subsystemId)
{
    const CPLDiagramData& model = document.GetPLGfxData();
    std::set<long> ids;
    model.GetAllLayoutIdRefs(model.GetSBById(subsystemId), ids, 0, true);
    if (ids.empty()) {
        CLayoutObjectList found;
        if (model.GetLayoutElementWithSubsystemRef(subsystemId, found) != 1)
            return nullptr;
        CLayoutObject* object = found.front();
        return object->IsLayoutElement() ? static_cast<CLayoutElement*>(object) : nullptr;
    }
    const int type = int(model.GetSBType(subsystemId));
    if (type > 2)
        return document.LayoutFindElementById(*ids.begin());
    CLayoutElement* examined = nullptr;
    for (long id : ids) {
        examined = document.LayoutFindElementById(id);
        if (examined && (type == 0 ? examined->IsInput() : type == 1 ? examined->IsLogicSB() : examined->IsOutput()))
            return examined;
    }
    return examined;
}

} // namespace

int CPLDiagramLayout::EditElement(CLayoutElement* element, QWidget* parent, int, QWidget* view)
{
    CMovrekDoc* document = GetDocument();
    if (!element || !PLDiagram::EditAllowed(document))
        return 0;
    qDebug().noquote() << QStringLiteral("CPLDiagramLayout::EditElement: Editing element....");
    setFocus();
    QWidget* owner = parent ? parent : this;
    if (element->IsContainer() && element->IsESSElement()) {
        if (document->EditESSElement(element, owner))
            document->SetAlertstatusforElement(element);
        UpdateTabbedViewForElement(element, view);
        return 1;
    }
    if (element->IsContainer()) {
        CPLContainerDlg editor(owner);
        editor.SetContainer(static_cast<CLayoutContainer*>(element));
        editor.SetDocument(document);
        editor.SetLayoutView(this);
        PLDiagram::RunModal(editor);
        UpdateTabbedViewForElement(element, view);
        return 1;
    }
    if (element->IsPictogram())
        return document->EditPictogram(this, static_cast<CLayoutPictogram*>(element));
    if (!element->CouldBeSubsystem())
        return 0;
    const CIdRefList* references = element->GetSBRefs();
    if (!references) {
        showMessage(QStringLiteral("ERROR: CPLDiagramLayout::EditElement: Could not get Subsystem ref. list.\n"
                                   "CSubsystemRefList not implemented."),
                    MsgBox::MB_ICONERROR);
        return 0;
    }
    if (references->IdRefGetcount() > 0 && RunPLDataManager(element) != CPLAndSFEditDlg::AddPLData)
        return 1;
    return RunElementWizard(element, owner);
}

int CPLDiagramLayout::RunElementWizard(CLayoutElement* element, QWidget* parent)
{
    CMovrekDoc* document = GetDocument();
    if (!element || !PLDiagram::EditAllowed(document))
        return 0;
    return ElementWizard(*this, *document, *element, parent).Run();
}

int CPLDiagramLayout::EditComponentSB(long subsystemId, CLayoutElement* element, QWidget* parent, int channelsOnly)
{
    CMovrekDoc* document = GetDocument();
    if (!PLDiagram::EditAllowed(document))
        return 0;
    CPLDiagramData& model = document->GetPLGfxData();
    const SubsistemaPLGfx* graphic = model.GetSBById(subsystemId);
    if (!graphic)
        return 0;
    if (!element)
        element = elementForSubsystem(*document, subsystemId);
    if (!element)
        return 0;
    setFocus();
    Subsistema working;
    if (!model.TransformToOldSubsystem(subsystemId, working)) {
        showMessage(QStringLiteral("ERROR: Subsystem not found or error while transfering to old subsystem type"),
                    MsgBox::MB_ICONERROR);
        return 0;
    }
    const int sensors = graphic->GetSensors();
    QWidget* owner = parent ? parent : this;
    bool subsystemStep = !channelsOnly;
    int answer = WizardOK;
    for (;;) {
        if (subsystemStep && RunSubsystemEditor(owner, working, working.IsPLDirect() ? 0 : 1,
                                                working.GetRequiredChannels(), element) != WizardOK)
            return 0;
        if (working.IsPLDirect())
            break;
        answer = RunChannelEditor(owner, working, working.GetRequiredChannels(), 0, sensors, element);
        if (answer == WizardOK)
            break;
        if (answer == WizardCancel || (answer == WizardToSubsystem && channelsOnly))
            return 0;
        subsystemStep = !channelsOnly;
    }
    // The model has told the user why the subsystem could not be replaced.
    if (!model.ReplaceSubsystem(subsystemId, &working, element->GetId(), 1))
        return 0;
    if (!working.IsPLDirect())
        element->SetDocumentation(working.GetDocumentation());
    model.UpdateSFNopsBySBRef(subsystemId);
    std::vector<SBError> messages;
    model.Verify(element, VerifyAll, messages);
    document->SetModifiedFlag(true);
    RefreshAllAlerts();
    UpdateTabbedViewForElement(element, this);
    return 1;
}

CPLDiagramLayout::BElement* CPLDiagramLayout::EditPLElement(long elementId)
{
    CMovrekDoc* document = GetDocument();
    if (!PLDiagram::EditAllowed(document))
        return nullptr;
    BElement* element = document->GetPLGfxData().GetElById(elementId);
    if (!element)
        return nullptr;
    BElement working(*element);
    CustomUICtrls::CMultiTabDlg dialog(this, 16);
    const QString title =
        PLDiagram::Text(QStringLiteral("PL_UI"), QStringLiteral("IDC_PL_ELEMENTTAB"), QStringLiteral("Element Information"));
    dialog.SetTitle(title + QStringLiteral(" : ") + element->GetName());
    auto* documentation = new CElementDocDlg(0, nullptr, 1);
    documentation->SetElement(&working);
    dialog.AddTabDialog(documentation, CElementDocDlg::GetResourceIDD(), CElementDocDlg::GetIconResId(), QString(),
                        title, false);
    auto* coverage = new CElementDCDlg(0, nullptr);
    coverage->SetDCData(working.GetName(), working, working.GetNotEnoughPL());
    dialog.AddTabDialog(coverage, CElementDCDlg::GetResourceIDD(), CElementDCDlg::GetIconResId(), QString(),
                        QStringLiteral("DC"), true);
    auto* mttfd = new CElementMTTFdDlg(1, 0, nullptr);
    mttfd->SetElementIdRef(elementId);
    mttfd->SetElement(&working);
    dialog.AddTabDialog(mttfd, CElementMTTFdDlg::GetResourceIDD(), CElementMTTFdDlg::GetIconResId(), QString(),
                        QStringLiteral("MTTFd"), true);
    if (PLDiagram::RunModal(dialog) != WizardOK)
        return nullptr;
    working = coverage->GetDCData();
    working.SetNotEnoughPL(coverage->GetNotEnoughPLString());
    element->Copy(working);
    document->SetModifiedFlag(true);
    return element;
}

int CPLDiagramLayout::RunSubsystemEditor(QWidget* parent, Subsistema& subsystem, int plComputed, int indicatedSignals,
                                         CLayoutElement* element)
{
    CMovrekDoc* document = GetDocument();
    if (!PLDiagram::EditAllowed(document))
        return WizardCancel;
    CSBTabDlg dialog(parent ? parent : this);
    dialog.SetDocument(document);
    dialog.SetElement(element);
    dialog.SetIndicatedSignals(indicatedSignals);
    dialog.SetSubsystem(&subsystem);
    dialog.SetDirectPL(!plComputed);
    return PLDiagram::RunModal(dialog);
}

int CPLDiagramLayout::RunChannelEditor(QWidget* parent, Subsistema& subsystem, int indicatedSignals, int sourceKind,
                                       int sensors, CLayoutElement* element)
{
    CMovrekDoc* document = GetDocument();
    if (!PLDiagram::EditAllowed(document))
        return WizardCancel;
    CChannelsDlg dialog(parent ? parent : this);
    dialog.SetDocument(document);
    dialog.SetElement(element);
    dialog.SetIndicatedSignals(indicatedSignals);
    dialog.SetSubsystem(&subsystem);
    dialog.SetSourceKind(sourceKind);
    if (!subsystem.IsEmptyArchitecture())
        g_nChannelsOption = subsystem.GetChannelsElementCount() != 1 ? 1 : 0;
    else if (sensors >= 0)
        g_nChannelsOption = sensors - 1;
    int answer = PLDiagram::RunModal(dialog);
    // A library's data have no subsystem step of their own to go back to.
    if (answer == WizardToSubsystem && sourceKind >= 1 && sourceKind <= 6)
        answer = WizardBack;
    if (answer == WizardOK)
        for (const CChannelsDlg::Integration& integration : dialog.GetIntegrationList()) {
            int deleted = 0;
            document->GetPLGfxData().DetachSubsystem(integration.second, integration.first, deleted);
        }
    return answer;
}

int CPLDiagramLayout::RunPLDataManager(CLayoutElement* element)
{
    CMovrekDoc* document = GetDocument();
    if (!PLDiagram::EditAllowed(document))
        return WizardCancel;
    CPLAndSFEditDlg manager(this);
    manager.SetElement(element);
    manager.SetDocument(document);
    const int answer = PLDiagram::RunModal(manager);
    if (answer == WizardOK)
        return manager.GetResultCode();
    UnSelectAll();
    return answer;
}

int CPLDiagramLayout::SaveSubsystemTemplate(long subsystemId)
{
    CMovrekDoc* document = GetDocument();
    const SubsistemaPLGfx* subsystem = document ? document->GetPLGfxData().GetSBById(subsystemId) : nullptr;
    IDocumentDialogs* dialogs = document ? document->GetDialogs() : nullptr;
    if (!subsystem || !dialogs)
        return 0;
    QString name = subsystem->GetName();
    CMovrekAppServices::MakeValidFileName(name);
    const QString path = dialogs->AskSaveFileName(QDir(PLDiagram::Services()->GetTPLPath()).filePath(name),
                                                  QStringLiteral("*.tpl"), templateFilter());
    if (path.isEmpty())
        return 0;
    if (document->GetPLGfxData().SaveSBDataToOldTemplateFile(subsystemId, path))
        return 1;
    PLDiagram::Services()->DoMessageBox(PLDiagram::Text(QStringLiteral("PL_UI"), QStringLiteral("MSG_ERR_SBTPLSAVE"),
                                                        QStringLiteral("ERROR: Could not save template file.")),
                                        MsgBox::MB_ICONERROR);
    return 0;
}

int CPLDiagramLayout::LoadSubsystemTemplate(Subsistema& subsystem)
{
    CMovrekDoc* document = GetDocument();
    IDocumentDialogs* dialogs = document ? document->GetDialogs() : nullptr;
    if (!dialogs)
        return 0;
    const QString path = dialogs->AskOpenFile(templateFilter(), PLDiagram::Services()->GetTPLPath());
    if (path.isEmpty())
        return 0;
    // Read into a copy, so that a damaged file leaves the subsystem as it was.
    Subsistema read(subsystem);
    int loaded = 0;
    try {
        loaded = CPLDiagramData::LoadOldSBFromTemplateFile(read, path);
    } catch (const CArchiveException&) {
        loaded = 0;
    }
    if (loaded) {
        subsystem = read;
        return 1;
    }
    PLDiagram::Services()->DoMessageBox(
        PLDiagram::Text(QStringLiteral("PL_UI"), QStringLiteral("MSG_TPL_NSB"),
                        QStringLiteral("The file you have selected does not belong to a subsystem.")),
        MsgBox::MB_ICONEXCLAMATION);
    return 0;
}

int CPLDiagramLayout::SelectSensorCount(int& sensors)
{
    CSelectSensorsDlg dialog(this);
    dialog.SetChoice(0);
    const int answer = PLDiagram::RunModal(dialog);
    if (answer == WizardOK)
        sensors = dialog.GetChoice() + 1;
    return answer;
}

int CPLDiagramLayout::LoadComponentFromTemplate(Subsistema& subsystem, int& sensors, std::vector<SBError>& messages)
{
    if (!LoadSubsystemTemplate(subsystem))
        return WizardBack;
    const int answer = SelectSensorCount(sensors);
    return answer == WizardOK ? ElementWizard::CheckImportedSubsystem(subsystem, messages) : answer;
}
