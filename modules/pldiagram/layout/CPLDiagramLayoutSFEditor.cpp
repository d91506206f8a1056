#include "modules/pldiagram/layout/CPLDiagramLayout.h"

#include "controls/CMultiTabDlg.h"
#include "document/CMovrekDoc.h"
#include "document/IDocumentFrame.h"
#include "layout/CLayoutElement.h"
#include "modules/pldiagram/PLDiagramModule.h"
#include "modules/pldiagram/dialogs/CFuncPlrDlg.h"
#include "modules/pldiagram/dialogs/CSFInfoTab.h"
#include "platform/CWaitCursor.h"
#include "platform/MessageBoxStyles.h"
#include "plcalc/diagram/CPLDiagramData.h"

namespace {

constexpr int TabIconSize = 16;
constexpr int PLrPageBitmap = 307;

// "text, tag - access point" when the project has the access point, else "text, access point".
QString editorTitle(const CMovrekDoc& document, const QString& text, long accessPointId)
{
    QString name;
    document.GetAccessPointName(int(accessPointId), name);
    if (const RisksAssessmentSpace::CRiskZone* point = document.GetAccesPointById(int(accessPointId)))
        return QStringLiteral("%1, %2 - %3").arg(text, point->GetAccessPointTag(), name);
    return QStringLiteral("%1, %2").arg(text, name);
}

} // namespace

CPLDiagramLayout::FuncDataPLGfx* CPLDiagramLayout::EditSafetyFunction(long safetyFunctionId, long& finalId)
{
    CMovrekDoc* document = GetDocument();
    if (!document || !PLDiagram::EditAllowed(document))
        return nullptr;
    PerformanceLevelCalculation::CPLDiagramData& model = document->GetPLGfxData();
    FuncDataPLGfx* safetyFunction = model.GetSafetyFunctionById(safetyFunctionId);
    if (!safetyFunction)
        return nullptr;
    FuncDataPLGfx workingCopy(*safetyFunction);

    CustomUICtrls::CMultiTabDlg editor(this, TabIconSize);
    QString title;
    if (PLDiagram::LookupText(QStringLiteral("MOVREK_UI"), QStringLiteral("IDC_DLGSFEDIT"), title))
        editor.SetTitle(editorTitle(*document, title, workingCopy.GetAccessPointId()));
    const QString module = QString::fromUtf16(PLDiagram::ModuleGUID);
    auto* information = new CSFInfoTab(&workingCopy, safetyFunctionId, &model, document);
    editor.AddTabDialog(information, CSFInfoTab::IDD, CSFInfoTab::PageBitmap, module,
                        PLDiagram::Text(QStringLiteral("MOVREK_UI"), QStringLiteral("IDC_RPTOPT10"),
                                        QStringLiteral("SF Information")),
                        false);
    auto* requiredLevel = new CFuncPlrDlg;
    requiredLevel->SetSafetyFunction(safetyFunctionId, &workingCopy);
    requiredLevel->SetDocument(document);
    editor.AddTabDialog(requiredLevel, CFuncPlrDlg::IDD, PLrPageBitmap, module,
                        PLDiagram::Text(QStringLiteral("PL_UI"), QStringLiteral("IDC_PL_TABFUNCPLRTXT"),
                                        QStringLiteral("PLr determination")),
                        false);

    const double nop = workingCopy.GetNop();
    if (PLDiagram::RunModal(editor) != MsgBox::IDOK)
        return nullptr;
    const bool nopChanged = workingCopy.GetNop() != nop;
    if (nopChanged && information->GetSharedInputsCount() > 0) {
        const QString key = workingCopy.GetNop() < nop ? QStringLiteral("MSG_ASKUSERSHAREDCOMPLESS")
                                                       : QStringLiteral("MSG_ASKUSERSHAREDCOMPGREAT");
        if (PLDiagram::MessageBox(PLDiagram::Text(QStringLiteral("PL_UI"), key, QString()),
                                  MsgBox::MB_YESNO | MsgBox::MB_ICONEXCLAMATION) != MsgBox::IDYES)
            return nullptr;
    }

    safetyFunction->Copy(workingCopy, 1, 0, 0);
    if (nopChanged) {
        model.UpdateSFNop(safetyFunctionId);
        LayoutMatrixSpace::CLayoutObjectList objects;
        model.GetListOfLayoutElementsForSafety(safetyFunction, objects);
        for (LayoutMatrixSpace::CLayoutObject* object : objects)
            if (object && object->CouldBeSubsystem() && object->IsLayoutElement())
                RefreshSubsystemAlerts(*static_cast<CLayoutElement*>(object)->GetSBRefs());
    }

    // A renumbering the model refuses leaves the function under its id.
    finalId = safetyFunctionId;
    const long typedId = information->GetCurrentId();
    if (typedId != information->GetOpeningId() && model.ChangeSafetyFunctionId(safetyFunctionId, typedId)) {
        finalId = typedId;
        document->ChangeSFRefFromLinksAndSafetyRelays(safetyFunctionId, typedId);
    }

    document->SetModifiedFlag(true);
    if (IDocumentFrame* frame = document->GetFrame()) {
        if (QWidget* zones = frame->GetZoneDrawView())
            zones->repaint();
        frame->PopulateMCTree();
    }
    {
        const CWaitCursor wait;
        document->UpdateAllViews(nullptr, 1);
    }
    return model.GetSafetyFunctionById(finalId);
}
