#pragma once

#include "controls/CDialogExPos.h"
#include "platform/CImageList.h"
#include "platform/CRuntimeClass.h"
#include "riskdata/RiskData.h"

#include <QPointer>
#include <QString>

#include <set>

class CMovrekDoc;
class IDocumentDialogs;
class IDocumentFrame;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace CustomUICtrls {
class CListCtrlEx;
class CMFCButtonEx;
class CMenuButtonImage;
class CStaticPicture;
} // namespace CustomUICtrls

namespace RisksAssessmentSpace {
class CRiskZone;
class MCData;
class RiskGenData;
} // namespace RisksAssessmentSpace

namespace RiskAssessmentUI {

// The corrective measures of one hazard: listed with their required PL and reference element,
// the selected one's options, result and pictures shown. Deleting, moving, copying, linking and
// unlinking safety functions, pictures and unlocking change the project at once; Add and Edit
// close the dialog with OK so that the caller runs the wizard on the measure position.
class CMCSelectDlg : public CDialogExPos, public CObject
{
    Q_OBJECT
    QENTAR_DECLARE_DYNAMIC(CMCSelectDlg)
public:
    enum ControlId {
        IDD = 199,
        IDC_INFO = 1267,
        IDC_MEASURES = 1268,
        IDC_ADD = 1270,
        IDC_EDIT = 1596,
        IDC_DELETE = 1271,
        IDC_REFS = 1685,
        IDC_UNLOCK = 1512,
        IDC_COPY = 1497,
        IDC_UP = 1683,
        IDC_DOWN = 1684,
        IDC_PRECALCULATION = 1879,
        IDC_PRERESULT_LABEL = 1347,
        IDC_PRERESULT = 1273,
        IDC_SFNAME = 1878,
        IDC_DETAIL_LABEL = 1346,
        IDC_DETAIL = 1269,
        IDC_MCPLR = 1597,
        IDC_CHANGEPLR = 1485,
        IDC_VIEW = 1579,
        IDC_UNLINKSF = 1776,
        IDC_LINKSF = 1775,
        IDC_EDITSF = 3106,
        IDC_SAVESF = 1654,
        IDC_PICTURE1 = 3099,
        IDC_PICTUREBUTTON1 = 1585,
        IDC_REFELEMENT_EDIT = 1087
    };
    enum Column { ColumnMeasure = 0, ColumnPLr = 1, ColumnRefElement = 2 };
    // The list's pictures: a safety function of the measure's own, a shared one, none.
    enum ListImage { ImageOwnSF = 0, ImageSharedSF = 1, ImageNoSF = 2 };
    // The options of the unlock question.
    static constexpr int CopySafetyFunctionsChoice = 0x400;
    static constexpr int ShareAllChoice = 0x401;
    // The root of the design measures, which should not carry a safety function.
    static constexpr int DesignMeasuresRoot = 500;

    explicit CMCSelectDlg(QWidget* parent = nullptr);
    ~CMCSelectDlg() override;

    // ---- set before DoModal
    // False, keeping nothing, for a null hazard.
    bool SetRiskData(RisksAssessmentSpace::RiskData* hazard);
    void SetRiskGenData(RisksAssessmentSpace::RiskGenData* record);
    bool SetRiskZone(RisksAssessmentSpace::CRiskZone* point);
    // The project: its edit guard, its dialogs, its frame and its safety functions. Without
    // one no command changes anything.
    void SetDocument(CMovrekDoc* document) { m_document = document; }
    void SetTableRow(int row) { m_tableRow = row; }
    void SetReferencesMode(int mode) { m_referencesMode = mode; }
    // The view told about every change of the hazard (the active assessment view).
    void SetNotifiedView(QWidget* view) { m_notifiedView = view; }

    // MsgBox::IDOK for Add and Edit, MsgBox::IDCANCEL when closed otherwise.
    int DoModal();

    // ---- read after DoModal
    bool IsModified() const { return m_modified; }
    RisksAssessmentSpace::RiskData::POSITION GetMeasurePosition() const { return m_measurePosition; }
    bool IsEditingExisting() const { return m_editingExisting; }

    // ---- the commands
    void OnAdd();
    void OnEdit();
    void OnDelete();
    void OnHazardRefs();
    void OnUnlock();
    void OnCopyMCs();
    void OnMoveUp();
    void OnMoveDown();
    void OnPreCalculation();
    void OnChangePLr();
    void OnViewMC();
    void OnLinkSF();
    void OnUnlinkSF();
    void OnEditSF();
    void OnSaveSFTemplate();
    // A picture button's report: 0 when handled, -1 otherwise.
    int OnPictureCommand(int command, QWidget* button);

    // The number of measures listed.
    int FillMCList();
    void ShowSelectedMC();
    void UpdateButtons();
    // The POSITIONs of the selected rows, in list order; their count.
    int GetSelectedMCs(std::set<RisksAssessmentSpace::RiskData::POSITION>& positions) const;
    void SelectRow(int row);

    CustomUICtrls::CListCtrlEx* MeasureList() const { return m_list; }
    CustomUICtrls::CMenuButtonImage* PictureButton(int index) const { return m_pictureButtons[index]; }

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void OnInitDialog();
    void prepareList();
    void translateControls();
    void setButtonFaces();
    void OnListItemChanged();
    void OnListDblClk(int row, int column);
    int endRefElementEdit(int row, quintptr position, int update);

    // Shown and enabled states.
    void UpdateMCPLrLabel();
    void ShowPreliminaryResult();
    void showPictures(const RisksAssessmentSpace::MCData* measure);
    void clearPictures();
    void enableForListed(int listed);
    // Enables a control that changes the project only while the project may be changed.
    void enableChange(QWidget* control, bool enable) const;
    bool editAllowed() const;
    bool isClone() const;

    // The measures.
    RisksAssessmentSpace::MCData* measureAt(RisksAssessmentSpace::RiskData::POSITION position) const;
    // The one selected measure; null unless exactly one is selected.
    RisksAssessmentSpace::MCData* singleSelectedMC() const;
    int rowOfPosition(RisksAssessmentSpace::RiskData::POSITION position) const;
    void moveSelected(int step);
    int listImage(const RisksAssessmentSpace::MCData& measure) const;

    // The safety functions.
    bool GetLinkedSFName(const RisksAssessmentSpace::MCData* measure, QString& name) const;
    bool DeleteLinkedSF(long id);
    int DeleteSelectedMC(const std::set<RisksAssessmentSpace::RiskData::POSITION>& positions);
    // Whether the measure may go, its safety function first when nothing else needs it; false
    // ends the deletion.
    bool releaseSafetyFunction(RisksAssessmentSpace::MCData& measure);
    bool releaseSharedGraphicFunction(RisksAssessmentSpace::MCData& measure, long id, bool& decided);
    bool usedByOtherStandardMeasure(long id, const RisksAssessmentSpace::MCData& measure) const;
    bool CloneLinkedSF(RisksAssessmentSpace::MCData* measure);
    int askUnlockChoice();

    // The hazard's scoring.
    bool UpdateFinalHRN();
    // The hazard and the clones that shared its measures go back to their initial scoring.
    void setInitialStateWithClones();

    // What the dialog tells others.
    void NotifyHazardChanged();
    void NotifyOtherHazardChanged(RisksAssessmentSpace::RiskData* hazard);
    void refreshPLDiagramView(int hint) const;
    void rebuildMeasureTree() const;
    void markModified();
    IDocumentDialogs* dialogs() const;
    IDocumentFrame* frame() const;
    int ask(const QString& section, const QString& key, const QString& english, unsigned style) const;
    void tell(const QString& text, unsigned style) const;

    int m_tableRow = 0;
    bool m_modified = false;
    int m_referencesMode = 0;
    bool m_editingExisting = false;
    QString m_resultLabel;
    RisksAssessmentSpace::RiskData::POSITION m_measurePosition = RisksAssessmentSpace::RiskData::NullPosition;
    RisksAssessmentSpace::RiskData* m_hazard = nullptr;
    RisksAssessmentSpace::RiskGenData* m_record = nullptr;
    RisksAssessmentSpace::CRiskZone* m_point = nullptr;
    CMovrekDoc* m_document = nullptr;
    QPointer<QWidget> m_notifiedView;
    CImageList m_images;

    QLabel* m_info;
    CustomUICtrls::CListCtrlEx* m_list;
    CustomUICtrls::CMFCButtonEx* m_add;
    CustomUICtrls::CMFCButtonEx* m_edit;
    CustomUICtrls::CMFCButtonEx* m_delete;
    CustomUICtrls::CMFCButtonEx* m_refs;
    CustomUICtrls::CMFCButtonEx* m_unlock;
    CustomUICtrls::CMFCButtonEx* m_copy;
    CustomUICtrls::CMFCButtonEx* m_up;
    CustomUICtrls::CMFCButtonEx* m_down;
    CustomUICtrls::CMFCButtonEx* m_preCalculation;
    QLabel* m_preResultLabel;
    QPlainTextEdit* m_preResult;
    QLabel* m_sfName;
    QLabel* m_detailLabel;
    QPlainTextEdit* m_detail;
    QLabel* m_mcPLr;
    CustomUICtrls::CMFCButtonEx* m_changePLr;
    CustomUICtrls::CMFCButtonEx* m_view;
    CustomUICtrls::CMFCButtonEx* m_unlinkSF;
    CustomUICtrls::CMFCButtonEx* m_linkSF;
    CustomUICtrls::CMFCButtonEx* m_editSF;
    CustomUICtrls::CMFCButtonEx* m_saveSF;
    CustomUICtrls::CStaticPicture* m_pictures[3];
    CustomUICtrls::CMenuButtonImage* m_pictureButtons[3];
    QLineEdit* m_refElementEdit;
};

} // namespace RiskAssessmentUI
