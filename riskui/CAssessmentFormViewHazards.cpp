#include "riskui/CAssessmentFormView.h"

#include "controls/CComboBoxImg.h"
#include "document/CMovrekDoc.h"
#include "document/IDocumentDialogs.h"
#include "document/IDocumentFrame.h"
#include "platform/CImageList.h"
#include "platform/CWaitCursor.h"
#include "platform/MessageBoxStyles.h"
#include "riskdata/CRiskZone.h"
#include "riskdata/ModeData.h"
#include "riskui/hazards/CHazardsGrid.h"

#include <QSignalBlocker>
#include <algorithm>

namespace RiskAssessmentUI {

// ---- the hazard commands

void CAssessmentFormView::OnAddHazard()
{
    if (!IsInitialStage())
        return;
    if (m_document && m_document->IsPrjCertified()) {
        m_document->ShowCertifiedMsg();
        return;
    }
    m_grid->AddNewHazard(m_hideNotApplied != 0);
}

void CAssessmentFormView::DeleteSelectedHazard()
{
    if (!IsInitialStage())
        return;
    if (m_document && m_document->IsPrjCertified()) {
        m_document->ShowCertifiedMsg();
        return;
    }
    const IAppInterface* app = IAppInterface::instance();
    const long row = GetSelectedHazardRow();
    if (!app || !app->UserCanEdit() || row < 0)
        return;
    if (m_grid->OnDeleteHazard(unsigned(row), m_grid->GetSelectedCell()))
        m_grid->DeleteRow(quint32(row), true);
}

void CAssessmentFormView::OnModifySpecialData()
{
    if (!IsInitialStage())
        return;
    if (m_document && m_document->IsPrjCertified()) {
        m_document->ShowCertifiedMsg();
        return;
    }
    const int row = int(m_grid->GetSelectedRow());
    if (row == -1)
        return;
    // Radiation hazards keep norm data of their own like the other kinds.
    struct Kind
    {
        bool (CHazardsGrid::*is)(int) const;
        int (CHazardsGrid::*modify)();
    };
    static constexpr Kind Kinds[] = {
        {&CHazardsGrid::IsHazardAcoustic, &CHazardsGrid::OnModifyAcousticHazard},
        {&CHazardsGrid::IsHazardChemical, &CHazardsGrid::OnModifyChemicalHazard},
        {&CHazardsGrid::IsHazardCollaborative, &CHazardsGrid::OnModifyCollabHazard},
        {&CHazardsGrid::IsHazardVibrations, &CHazardsGrid::OnModifyVibrationHazard},
        {&CHazardsGrid::IsHazardThermal, &CHazardsGrid::OnModifyThermalHazard},
        {&CHazardsGrid::IsHazardRadiations, &CHazardsGrid::OnModifyRadiationsHazard},
    };
    for (const Kind& kind : Kinds) {
        if ((m_grid->*kind.is)(row)) {
            (m_grid->*kind.modify)();
            return;
        }
    }
}

void CAssessmentFormView::OnSaveHazard()
{
    const long row = GetSelectedHazardRow();
    if (m_document && row > 0)
        m_document->OnSaveHazardToFile(this, GetCurrentAccessPoint(), m_grid->GetHazardIndexByRow(int(row)));
}

void CAssessmentFormView::OnEditCopy()
{
    const long row = GetSelectedHazardRow();
    if (m_document && row > 0)
        m_document->OnCopyHazardToClipBoard(GetCurrentAccessPoint(), GetCurrentMode(),
                                            m_grid->GetHazardIndexByRow(int(row)));
}

// ---- refreshing rows after changes made elsewhere

qintptr CAssessmentFormView::RefreshHazardRow(int row, RisksAssessmentSpace::RiskData* hazard)
{
    if (row < 1)
        return 0;
    // Without a hazard the row's own is refreshed, so that copied measures show at once.
    if (!hazard)
        hazard = m_grid->GetHazardByRow(row);
    const bool measures = m_grid->FillMCs(unsigned(row), hazard);
    const bool lock = m_grid->UpdateHazardLockState(row, hazard);
    const bool scoring = m_grid->UpdateHazardHRNParameters(row, hazard);
    if (measures && lock && scoring) {
        m_grid->InvalidateRow(row);
        m_grid->viewport()->repaint();
    }
    return 0;
}

qintptr CAssessmentFormView::RefreshHazardLockState(RisksAssessmentSpace::RiskData* hazard)
{
    const int row = m_grid->GetHazardRow(hazard);
    if (row >= 1 && m_grid->UpdateHazardLockState(row, hazard))
        m_grid->InvalidateRow(row);
    return 0;
}

// ---- copying corrective measures

void CAssessmentFormView::OnCopyMeasures()
{
    RisksAssessmentSpace::CRiskZone* accessPoint = GetCurrentAccessPoint();
    if (!accessPoint || !m_document)
        return;
    const long row = m_grid->GetSelectedRow();
    if (row == 0) {
        if (IAppInterface* app = IAppInterface::instance())
            app->DoMessageBox(IAppInterface::TextOf(QStringLiteral("MOVREK_UI"), QStringLiteral("MSG_ERR_NODESTRISKS"),
                                                    QStringLiteral("You must select one or various destination risks "
                                                                   "on wich you want to copy correction measures.")),
                              MsgBox::MB_OK | MsgBox::MB_ICONINFORMATION);
        return;
    }
    IDocumentDialogs* dialogs = m_document->GetDialogs();
    AppliedMeasureChoice choice;
    if (!dialogs || !dialogs->SelectAppliedMeasures(this, *m_document, accessPoint, choice) || !choice.source)
        return;
    CopyHazardMC(m_grid->GetHazardByRow(int(row)), choice.source, choice.sourcePoint, accessPoint, &choice.measures);
}

int CAssessmentFormView::CopyHazardMC(RisksAssessmentSpace::RiskData* destination,
                                      RisksAssessmentSpace::RiskData* source,
                                      RisksAssessmentSpace::CRiskZone* sourcePoint,
                                      RisksAssessmentSpace::CRiskZone* destinationPoint,
                                      const std::vector<RisksAssessmentSpace::MCData*>* measures)
{
    if (!m_document
        || !m_document->CopyHazardMC(this, destination, source, sourcePoint, destinationPoint, measures))
        return 0;
    m_document->SetModifiedFlag(true);
    const long row = m_grid->GetSelectedRow();
    if (row != 0)
        RefreshHazardRow(int(row), nullptr);
    else
        ReloadHazards();
    RefreshMeasureTree();
    if (IDocumentFrame* frame = m_document->GetFrame())
        frame->RefreshPLDiagramView(2);
    return 1;
}

// ---- what both views ask before changing modes and access points

CMovrekDoc* CAssessmentFormView::DocumentToChange() const
{
    if (m_document && m_document->IsPrjCertified()) {
        m_document->ShowCertifiedMsg();
        return nullptr;
    }
    return m_document;
}

bool CAssessmentFormView::AskToEmptyAccessPoint(RisksAssessmentSpace::CRiskZone* point)
{
    IAppInterface* app = IAppInterface::instance();
    if (!point || !m_document || !app || !m_document->IsEditAllowed())
        return false;
    const QString question =
        app->Text(QStringLiteral("MOVREK_UI"), QStringLiteral("MSG_DELETEZONECONTENTS"),
                  QStringLiteral("Are you sure you want to delete all access point contents?"));
    if (app->DoMessageBox(question, MsgBox::MB_YESNO | MsgBox::MB_ICONQUESTION) != MsgBox::IDYES)
        return false;
    const CWaitCursor wait;
    return m_document->DeleteAccessPointContents(point) != 0;
}

bool CAssessmentFormView::AskNewModeDescription(const RisksAssessmentSpace::ModeData& mode, QString& text)
{
    IDocumentDialogs* dialogs = m_document ? m_document->GetDialogs() : nullptr;
    if (!dialogs || !m_document->IsEditAllowed() || !mode.IsModeOther())
        return false;
    TextInputRequest request;
    request.caption = request.prompt = IAppInterface::TextOf(QStringLiteral("MOVREK_UI"),
                                                             QStringLiteral("IDC_INPUT_NORMDESC"),
                                                             QStringLiteral("Enter description:"));
    request.text = mode.GetDescription();
    request.limit = 128;
    return dialogs->AskText(window(), request, text) && !text.isEmpty() && text != mode.GetDescription();
}

// ---- the access-point selector

int CAssessmentFormView::FillAccessPointsInto(CustomUICtrls::CComboBoxImg& selector, CImageList& images) const
{
    const QSignalBlocker quiet(&selector);
    // Every access point, the choice kept.
    return m_document ? m_document->FillCbWithAccessPoints(AccessPointImageSize, images, selector, 1, 1, 0) : 0;
}

RisksAssessmentSpace::CRiskZone*
CAssessmentFormView::SelectedAccessPoint(const CustomUICtrls::CComboBoxImg& selector) const
{
    const int selected = selector.currentIndex();
    return m_document && selected >= 0 ? m_document->GetAccesPointById(int(selector.GetItemData(selected))) : nullptr;
}

int CAssessmentFormView::AccessPointEntry(const CustomUICtrls::CComboBoxImg& selector,
                                          const RisksAssessmentSpace::CRiskZone* point)
{
    for (int item = 0; point && item < selector.count(); ++item)
        if (selector.GetItemData(item) == point->GetID())
            return item;
    return -1;
}

void CAssessmentFormView::ForgetAccessPoints(CustomUICtrls::CComboBoxImg& selector, CImageList& images)
{
    selector.SetImageList(nullptr);
    images.DeleteImageList();
    {
        const QSignalBlocker quiet(&selector);
        selector.ResetContent();
    }
    m_grid->DeleteAllRows(true);
    m_grid->SetDocument(nullptr);
}

int CAssessmentFormView::TopBandExtent(const QWidget& selector, const QWidget& stackedButton) const
{
    return std::max({selector.sizeHint().height(), 3 * stackedButton.sizeHint().height(), m_stageSelector->height()});
}

void CAssessmentFormView::PlaceToolBarAndTable(int top, int width, int height)
{
    m_toolBar->setGeometry(0, top, width, m_toolBar->sizeHint().height());
    const int tableTop = top + m_toolBar->height();
    m_grid->setGeometry(0, tableTop, width, std::max(0, height - tableTop));
}

} // namespace RiskAssessmentUI
