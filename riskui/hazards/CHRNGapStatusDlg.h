#pragma once

#include "controls/CDialogExPos.h"
#include "riskdata/HRNGapData.h"

class CMovrekDoc;
class IDocumentDialogs;
class QLabel;

namespace CustomUICtrls {
class CMFCButtonEx;
class CMenuButtonImage;
class CMultiLineListBox;
class CStaticPicture;
} // namespace CustomUICtrls

namespace RiskAssessmentUI {

// The initial statuses (safeguards) of one hazard's gap analysis, edited on a copy: an ordered
// list of descriptions, each with an optional picture. The caller takes the statuses over
// after OK; Cancel after a change asks before dropping it.
class CHRNGapStatusDlg : public CDialogExPos
{
    Q_OBJECT
public:
    static constexpr unsigned IDD = 5001;
    enum ControlId : int {
        IDC_ADD = 1000,
        IDC_EDIT = 1001,
        IDC_DELETE = 1002,
        IDC_STATUSLIST = 1003,
        IDC_PICTUREMENU = 1004,
        IDC_LABEL_STEP1 = 1006,
        IDC_LABEL_STEP2 = 1007,
        IDC_OK = 1008,
        IDC_PICTURE = 1046,
        IDC_COPY = 1140,
        IDC_MOVEUP = 1683,
        IDC_MOVEDOWN = 1684,
        IDC_CANCEL = 1835
    };
    // The longest status description.
    static constexpr int MaxStatusLength = 4096;

    // The gap data is copied; a positive copy flag shows the copy dialog's task selector and
    // the access point is the one it starts from.
    CHRNGapStatusDlg(int copyFlag, int copyAccessPoint, const RisksAssessmentSpace::HRNGapData* gapData,
                     QWidget* parent);
    ~CHRNGapStatusDlg() override;

    // The document the safeguards are copied from and the factory of the input and copy
    // dialogs; without them those dialogs answer Cancel.
    void SetProject(CMovrekDoc* document, IDocumentDialogs* dialogs)
    {
        m_document = document;
        m_dialogs = dialogs;
    }
    // IDOK or IDCANCEL.
    int DoModal();
    bool IsModified() const { return m_modified; }

    // The working copy; the caller reads it after OK.
    RisksAssessmentSpace::HRNGapData m_gapData;

    // ---- what the controls start (public for tests)
    // The number of entries listed.
    int FillStatusList();
    void UpdateButtons();
    void OnSelectionChanged();
    void OnAdd();
    void OnEdit();
    void OnDelete();
    void OnMoveUp();
    void OnMoveDown();
    void OnCopy();
    // The picture button's report: its answer.
    int OnPictureCommand(int command);

    CustomUICtrls::CMultiLineListBox* StatusList() const { return m_list; }
    CustomUICtrls::CMenuButtonImage* PictureButton() const { return m_pictureButton; }
    CustomUICtrls::CStaticPicture* Picture() const { return m_picture; }

public slots:
    void reject() override;

protected:
    bool event(QEvent* event) override;

private:
    void buildControls();
    void OnInitDialog();
    void TranslateControls();
    int selectedIndex() const;
    // The selected status, null without one.
    RisksAssessmentSpace::GapInitialStatus* selectedStatus() const;
    RisksAssessmentSpace::HRNGapData::POSITION positionAt(int index) const;
    // The entry of the position, -1 when none lists it.
    int indexOf(RisksAssessmentSpace::HRNGapData::POSITION pos) const;
    // The description the input dialog gives, starting from the text; false on Cancel.
    bool askDescription(QString& text);
    void refillAndSelect(int index);
    // Selects the entry (none for -1) and shows its picture.
    void selectEntry(int index);
    // Swaps the selected status with the one at the offset and follows it.
    void moveSelected(int offset);

    // The hazard's own gap data, which the copy dialog must not copy from.
    const RisksAssessmentSpace::HRNGapData* m_source;
    int m_copyFlag;
    int m_copyAccessPoint;
    bool m_modified = false;
    CMovrekDoc* m_document = nullptr;
    IDocumentDialogs* m_dialogs = nullptr;

    QLabel* m_listLabel;
    CustomUICtrls::CMultiLineListBox* m_list;
    CustomUICtrls::CMFCButtonEx* m_moveUp;
    CustomUICtrls::CMFCButtonEx* m_moveDown;
    CustomUICtrls::CMFCButtonEx* m_add;
    CustomUICtrls::CMFCButtonEx* m_edit;
    CustomUICtrls::CMFCButtonEx* m_delete;
    CustomUICtrls::CMFCButtonEx* m_copy;
    QLabel* m_pictureLabel;
    CustomUICtrls::CStaticPicture* m_picture;
    CustomUICtrls::CMenuButtonImage* m_pictureButton;
    CustomUICtrls::CMFCButtonEx* m_ok;
    CustomUICtrls::CMFCButtonEx* m_cancel;
};

} // namespace RiskAssessmentUI
