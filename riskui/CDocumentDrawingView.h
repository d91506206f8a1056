#pragma once

#include "app/TUpdatableView.h"
#include "controls/QZoomView.h"
#include "riskui/IFrameCommandView.h"

class CMetaFile;
class CMovrekDoc;
class CPicture;

namespace RiskAssessmentUI {

// A zoomed drawing of the project: the access-point drawing view and the layout views. They
// share the display commands: the grid's check mark follows the view's grid, and the labels
// font is chosen through the document.
class CDocumentDrawingView : public TUpdatableView<QZoomView>, public IFrameCommandView
{
    Q_OBJECT
public:
    static constexpr int ShowGridCommand = 32788;
    static constexpr int LabelsFontCommand = 32838;

    void SetDocument(CMovrekDoc* document) { m_document = document; }
    CMovrekDoc* GetDocument() const { return m_document; }

    // Whatever changed, the drawing is redrawn whole.
    void OnUpdate(QWidget* sender, qintptr hint, CObject* hintObject) override;
    bool OnUpdateCommandUI(CCmdUI& state) override;
    // Runs a command sent to the view; false when the view has no handler for it.
    virtual bool OnViewCommand(int command);
    // Shows or hides the grid.
    virtual void OnViewGrid();
    // Ticks the show-grid item when the view draws its grid.
    virtual void OnUpdateViewGrid(CCmdUI& state);
    // The document's labels font dialog; the labels are drawn anew in the font chosen.
    void OnLabelsFont();

protected:
    explicit CDocumentDrawingView(QWidget* parent = nullptr);

    // A background over the page of the size, on a painter whose y goes up: the picture is
    // stretched over it, the metafile fitted into it; both come out upright.
    static void DrawPictureOnPage(QPainter* dc, const CPicture* picture, const QSize& page);
    static void DrawMetafileOnPage(QPainter* dc, const CMetaFile* metafile, const QSize& page);

    bool event(QEvent* event) override;

private:
    CMovrekDoc* m_document = nullptr;
};

} // namespace RiskAssessmentUI
