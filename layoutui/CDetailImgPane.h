#pragma once

#include "layoutui/CPicturePane.h"
#include "riskdata/RiskGenData.h"

#include <functional>

namespace CustomUICtrls {
class CMFCButtonEx;
}

namespace PropertyPanels {

// The detail picture of the current hazard as it is met (the initial picture), with buttons
// that load, delete, turn, save it or take it from a video. The buttons change the hazard only
// while the project may be changed; each change marks the project modified and tells the
// frame's active view, which shows the hazard's pictures too.
class CDetailImgPane : public CPicturePane
{
    Q_OBJECT
public:
    enum { IDD = 298 };
    enum ControlId {
        IDC_PICTURE = 1529,
        IDC_ROTATE = 1792,
        IDC_LOAD = 1273,
        IDC_DELETE = 1274,
        IDC_SAVE = 1297,
        IDC_VIDEO = 1275,
    };
    enum Bitmap { LoadBitmap = 224, DeleteBitmap = 299, SaveBitmap = 287, VideoBitmap = 227, RotateBitmap = 452 };

    // Tells the active view that a hazard's picture changed.
    using ViewNotifier = std::function<void()>;

    explicit CDetailImgPane(QWidget* parent = nullptr);
    ~CDetailImgPane() override;

    // The hazard becomes current and its picture is shown; null shows nothing. The pane
    // holds the hazard until another is selected or the document closes.
    void SelectImgDetailZone(RisksAssessmentSpace::RiskGenData* hazard);
    RisksAssessmentSpace::RiskGenData* GetHazard() const { return m_hazard; }
    // WM_APP+4 to the main frame's active view unless another notifier is set.
    void SetActiveViewNotifier(ViewNotifier notifier) { m_notifyView = std::move(notifier); }
    // Every button enabled as the hazard and the edit rights allow.
    void OnUpdateButtons();

    void OnAppMsg() override;

    void OnBnClickedLoaddetailimg();
    void OnBnClickedUnloaddetailimg();
    void OnBnClickedRotate();
    void OnBnClickedRiskdatafrmSaveimgDetalle();
    void OnBnClickedLoaddetailimgvid();

protected:
    bool OnInitDialog() override;
    void OnSize(int width, int height) override;
    void paintEvent(QPaintEvent* event) override;

    // ---- the hazard's picture the pane edits (the initial one here)
    virtual RisksAssessmentSpace::RiskGenData::PictureKind pictureKind() const
    {
        return RisksAssessmentSpace::RiskGenData::InitialPicture;
    }
    virtual CPicture* ownPicture(const RisksAssessmentSpace::RiskGenData& hazard) const;
    // What the pane shows of the hazard.
    virtual const CPicture* shownPicture(const RisksAssessmentSpace::RiskGenData& hazard) const;
    virtual int loadPicture(RisksAssessmentSpace::RiskGenData& hazard) const;
    // True when the hazard changed.
    virtual bool deletePicture(RisksAssessmentSpace::RiskGenData& hazard) const;
    virtual int savePicture(const RisksAssessmentSpace::RiskGenData& hazard) const;
    virtual int setBitmap(RisksAssessmentSpace::RiskGenData& hazard, const QImage& bitmap, int maxX, int maxY) const;
    virtual int adoptPicture(RisksAssessmentSpace::RiskGenData& hazard, CPicture* picture) const;

private:
    // The document when the project may be changed and a hazard is current; null otherwise.
    CMovrekDoc* editableDocument() const;
    // The pane's picture of the hazard becomes a copy of the one prepared holds; false, the
    // hazard's picture kept as it was, when that fails.
    bool takePicture(const RisksAssessmentSpace::RiskGenData& prepared);
    // The hazard's picture is shown again, the project marked modified, the view told.
    void pictureChanged(CMovrekDoc& document);

    RisksAssessmentSpace::RiskGenData* m_hazard = nullptr;
    ViewNotifier m_notifyView;
    CustomUICtrls::CMFCButtonEx* m_rotate = nullptr;
    CustomUICtrls::CMFCButtonEx* m_load = nullptr;
    CustomUICtrls::CMFCButtonEx* m_delete = nullptr;
    CustomUICtrls::CMFCButtonEx* m_save = nullptr;
    CustomUICtrls::CMFCButtonEx* m_video = nullptr;
};

} // namespace PropertyPanels
