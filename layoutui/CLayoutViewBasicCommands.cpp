#include "layoutui/CLayoutViewBasic.h"

#include "services/IAppInterface.h"
#include "controls/CModelessWithMenu.h"
#include "document/CMovrekDoc.h"
#include "layoutui/CCustomToolTipCtrl.h"
#include "riskui/measures/CElementEditorDlg.h"
#include "serialization/CPicture.h"

namespace LayoutMatrixUI {

namespace {
// The zoom steps of the layout views.
const QList<float> LayoutZoomPresets{0.15f, 0.35f, 0.5f, 0.7f, 1.0f, 1.4f, 2.0f, 2.8f, 4.0f, 5.6f, 8.0f, 9.0f, 10.0f};
// The page of a layout without a background, in 0.1 mm.
constexpr QSize PageWithoutBackground(1900, 2970);
} // namespace

// ---------------------------------------------------------------- start-up and updates

void CLayoutViewBasic::OnInitialUpdate()
{
    CLayoutBase::OnInitialUpdate();
    LoadProjectCursors();
    SetPresets(LayoutZoomPresets);
    FitWhenShown();
}

void CLayoutViewBasic::OnUpdate(QWidget*, qintptr hint, CObject*)
{
    CMovrekDoc* document = GetDocument();
    if (hint == 1 || hint == 2 || !document) {
        viewport()->update();
        return;
    }
    const float zoom = GetZoom();
    const bool ownImage = document->LayoutUsesExImg();
    const int type = ownImage ? document->GetLayoutBkgImageType() : document->GetBkgImageType();
    const CPicture* picture = ownImage ? document->GetLayoutBkgImage(false) : document->GetBkgImage();
    if (type == BackgroundPicture && (!picture || !picture->GetHandle())) {
        viewport()->update();
        return;
    }
    if (type != BackgroundPicture && type != BackgroundMetafile) {
        SetScrollSizes(MapLoMetric, PageWithoutBackground);
        viewport()->update();
        return;
    }
    QSize size;
    document->GetImageSize(size);
    SetScrollSizes(MapLoMetric, size);
    // The fit centres the new page; the user's factor then comes back, unless the view still
    // waits to be fitted when shown.
    OnViewZoomtowindow();
    if (!IsFitPending())
        ZoomTo(zoom);
    viewport()->update();
}

void CLayoutViewBasic::OnActivateView(bool activate, QWidget* activated, QWidget* deactivated)
{
    if (activate && activated != deactivated)
        SetTool(ToolSelect);
}

// ---------------------------------------------------------------- commands

bool CLayoutViewBasic::updateLayoutCommand(CCmdUI& state)
{
    const CMovrekDoc* document = GetDocument();
    switch (state.m_nID) {
    case PrintPreviewCommand:
        state.Enable(false);
        return true;
    case SelectAllCommand:
        state.Enable(document && !document->GetLayoutElementLst().empty());
        return true;
    case SameSizeCommand:
    case AlignLeftCommand:
    case AlignRightCommand:
    case AlignTopCommand:
    case AlignBottomCommand:
        state.Enable(GetSelectedCount() > 1);
        return true;
    case SelectToolCommand:
        state.Enable(!IsLayoutEmpty());
        return true;
    case ExportLayoutDocumentCommand:
        state.Enable(document != nullptr);
        return true;
    case SymbolManagerCommand:
        OnSymbolManagerUpdate(state);
        return true;
    case ElementsPaneCommand:
        OnShowElementsPaneUpdate(state);
        return true;
    case ShowGridCommand:
        OnUpdateViewGrid(state);
        return true;
    case ToolTipsCommand:
        state.SetCheck(document && document->IsToolTipsEnabled() ? 1 : 0);
        return true;
    default:
        return CLayoutBase::OnUpdateCommandUI(state);
    }
}

bool CLayoutViewBasic::runLayoutCommand(int command)
{
    switch (command) {
    case SelectAllCommand:
        OnEditSelectAll();
        return true;
    case SameSizeCommand:
        MakeSelectedElementsSameSize();
        return true;
    case AlignLeftCommand:
    case AlignRightCommand:
    case AlignTopCommand:
    case AlignBottomCommand:
        AlignToFirstSelectedElement(command == AlignLeftCommand    ? 0
                                    : command == AlignRightCommand ? 1
                                    : command == AlignTopCommand   ? 2
                                                                   : 3);
        return true;
    case SelectToolCommand:
        OnViewSelect();
        return true;
    case ExportLayoutDocumentCommand:
        OnExportLayoutDocument();
        return true;
    case SymbolManagerCommand:
        OnSymbolManager();
        return true;
    case ElementsPaneCommand:
        OnShowElementsPane();
        return true;
    case ShowGridCommand:
        OnViewGrid();
        return true;
    case ToolTipsCommand:
        OnVerToolTips();
        return true;
    default:
        return CLayoutBase::OnViewCommand(command);
    }
}

void CLayoutViewBasic::OnEditSelectAll()
{
    CMovrekDoc* document = GetDocument();
    if (!document || document->GetLayoutElementLst().empty())
        return;
    if (GetSelectedCount() == int(document->GetLayoutElementLst().size()))
        UnSelectAll();
    else
        SelectElements(&document->GetLayoutElementLst(), 1);
}

void CLayoutViewBasic::OnSymbolManager()
{
    if (!GetDocument())
        return;
    RiskAssessmentUI::CElementEditorDlg dialog(GetDocument(), this);
    dialog.DoModal();
}

void CLayoutViewBasic::OnSymbolManagerUpdate(CCmdUI& state)
{
    const IAppInterface* app = IAppInterface::instance();
    state.Enable(app && app->UserCanEdit());
}

void CLayoutViewBasic::OnShowElementsPaneUpdate(CCmdUI& state)
{
    const QWidget* pane = elementsPane();
    state.SetCheck(pane && pane->isVisible() ? 1 : 0);
}

void CLayoutViewBasic::OnViewGrid()
{
    CLayoutBase::OnViewGrid();
    // The project keeps the choice of those who may change it.
    if (CMovrekDoc* document = GetDocument(); document && document->IsEditAllowed())
        document->SetGridStatus(IsGridEnabled() ? 1 : 0);
}

void CLayoutViewBasic::OnUpdateViewGrid(CCmdUI& state)
{
    state.SetCheck(IsGridEnabled() ? 1 : 0);
}

void CLayoutViewBasic::OnVerToolTips()
{
    CMovrekDoc* document = GetDocument();
    if (!document)
        return;
    document->EnableToolTips(document->IsToolTipsEnabled() ? 0 : 1);
    m_toolTip->setEnabled(document->IsToolTipsEnabled() != 0);
}

int CLayoutViewBasic::IsLayoutEmpty() const
{
    return GetElementLst().empty() ? 1 : 0;
}

} // namespace LayoutMatrixUI
