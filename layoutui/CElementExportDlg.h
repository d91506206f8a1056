#pragma once

#include "layout/CLayoutObjectList.h"
#include "layoutui/CElementBlockDlg.h"

#include <QRect>

class CMovrekDoc;
class QCheckBox;
class QLabel;
class QLineEdit;

namespace CustomUICtrls {
class CMFCButtonEx;
}

namespace LayoutMatrixUI {

class CLayoutViewBasic;

// Chooses, from layout objects the caller hands over, the elements to export together as a
// block, with a picture of the chosen block. It writes no file: after Save the caller reads
// the chosen elements, whether their PLCs go with them, the picture (never with the layout's
// background) and the rectangle the block covers. Objects, view and document stay the caller's.
class CElementExportDlg : public CElementBlockDlg
{
    Q_OBJECT
public:
    enum ControlId
    {
        IDD = 1143,
        IDC_SAVE = 1,
        IDC_CANCEL = 2,
        IDC_INCLUDE_PLCS = 1144,
        IDC_COUNT_LABEL = 1148,
        IDC_PREVIEW_BACKGROUND = 1149,
        IDC_COUNT = 1150
    };

    explicit CElementExportDlg(QWidget* parent = nullptr);
    ~CElementExportDlg() override;

    void SetElementList(const LayoutMatrixSpace::CLayoutObjectList* candidates) { m_candidates = candidates; }
    void SetLayoutView(CLayoutViewBasic* view) { m_view = view; }
    void SetDocument(CMovrekDoc* document) { m_document = document; }

    const LayoutMatrixSpace::CLayoutObjectList& GetFilteredElementList() const { return m_chosen; }
    bool IncludePLCs() const { return m_includePLCs; }
    void GetSelRect(QRect& rect) const { rect = m_blockRect; }

    // The chosen list from the ticked rows, the count and Save.
    void UpdateSelection() override;
    void UpdateBlockPreview() override;
    void OnSave();

    CustomUICtrls::CMFCButtonEx* GetSaveButton() const { return m_save; }
    QCheckBox* GetIncludePLCsBox() const { return m_includePLCsBox; }
    QCheckBox* GetPreviewBackgroundBox() const { return m_backgroundBox; }
    QLineEdit* GetCountEdit() const { return m_count; }

protected:
    void TranslateTexts() override;
    void PopulateElements() override;

private:
    void ReadCheckBoxes();

    QRect m_blockRect;
    const LayoutMatrixSpace::CLayoutObjectList* m_candidates = nullptr;
    LayoutMatrixSpace::CLayoutObjectList m_chosen;
    CMovrekDoc* m_document = nullptr;
    CLayoutViewBasic* m_view = nullptr;
    bool m_includePLCs = true;
    bool m_previewBackground = false;

    CustomUICtrls::CMFCButtonEx* m_save;
    CustomUICtrls::CMFCButtonEx* m_cancel;
    QCheckBox* m_includePLCsBox;
    QCheckBox* m_backgroundBox;
    QLabel* m_countLabel;
    QLineEdit* m_count;
};

} // namespace LayoutMatrixUI
