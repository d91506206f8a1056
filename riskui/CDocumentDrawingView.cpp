#include "riskui/CDocumentDrawingView.h"

#include "app/CViewMessage.h"
#include "controls/CModelessWithMenu.h"
#include "document/CMovrekDoc.h"
#include "serialization/CMetaFile.h"
#include "serialization/CPicture.h"

#include <QPainter>

namespace RiskAssessmentUI {

CDocumentDrawingView::CDocumentDrawingView(QWidget* parent)
    : TUpdatableView<QZoomView>(parent)
{
    // A drawing opens with its page fitted to the view, once the view shows with its size.
    FitWhenShown();
}

void CDocumentDrawingView::OnUpdate(QWidget*, qintptr, CObject*)
{
    viewport()->update();
}

bool CDocumentDrawingView::OnUpdateCommandUI(CCmdUI& state)
{
    switch (state.m_nID) {
    case ShowGridCommand:
        OnUpdateViewGrid(state);
        return true;
    case LabelsFontCommand:
        state.Enable(m_document != nullptr);
        return true;
    default:
        return false;
    }
}

bool CDocumentDrawingView::OnViewCommand(int command)
{
    switch (command) {
    case ShowGridCommand:
        OnViewGrid();
        return true;
    case LabelsFontCommand:
        OnLabelsFont();
        return true;
    default:
        return false;
    }
}

void CDocumentDrawingView::OnViewGrid()
{
    EnableGrid(!IsGridEnabled());
    viewport()->update();
}

void CDocumentDrawingView::OnUpdateViewGrid(CCmdUI& state)
{
    state.SetCheck(IsGridEnabled() ? 1 : 0);
}

void CDocumentDrawingView::OnLabelsFont()
{
    if (!m_document)
        return;
    m_document->ChooseLabelsFontDlg();
    viewport()->update();
}

bool CDocumentDrawingView::event(QEvent* event)
{
    auto* message = event->type() == QEvent::Type(CViewMessage::Command) ? dynamic_cast<CViewMessage*>(event)
                                                                           : nullptr;
    if (!message || !OnViewCommand(message->commandId()))
        return TUpdatableView<QZoomView>::event(event);
    event->accept();
    return true;
}

void CDocumentDrawingView::DrawPictureOnPage(QPainter* dc, const CPicture* picture, const QSize& page)
{
    if (!picture || !picture->GetHandle())
        return;
    // Mirrored about the page, whose y goes up.
    dc->save();
    dc->translate(0, page.height());
    dc->scale(1, -1);
    picture->Render(dc, QRect(0, 0, page.width(), page.height()));
    dc->restore();
}

void CDocumentDrawingView::DrawMetafileOnPage(QPainter* dc, const CMetaFile* metafile, const QSize& page)
{
    if (!metafile)
        return;
    dc->save();
    dc->translate(0, page.height());
    dc->scale(1, -1);
    metafile->DrawAligned(dc, QRect(0, 0, page.width(), page.height()), 11);
    dc->restore();
}

} // namespace RiskAssessmentUI
