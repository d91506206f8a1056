#pragma once

#include "serialization/CPicture.h"

#include <QDialog>

namespace CustomUICtrls {
class CListCtrlEx;
class CStaticPicture;
} // namespace CustomUICtrls

namespace LayoutMatrixUI {

// What the element import and export dialogs share: the check list of a block's elements,
// whose ticks choose the block, and the picture of the chosen part.
class CElementBlockDlg : public QDialog
{
    Q_OBJECT
public:
    enum ControlId
    {
        IDC_ELEMENT_LIST = 1146,
        IDC_PREVIEW = 1147
    };

    ~CElementBlockDlg() override;

    // MsgBox::IDOK or MsgBox::IDCANCEL.
    int DoModal();
    void OnInitDialog();

    // The chosen elements from the ticks; then the picture of them.
    virtual void UpdateSelection() = 0;
    virtual void UpdateBlockPreview() = 0;

    CustomUICtrls::CListCtrlEx* GetList() const { return m_list; }
    const CPicture& GetPreviewPicture() const { return m_preview; }

protected:
    CElementBlockDlg(int templateId, const QString& caption, QWidget* parent);

    virtual void TranslateTexts() = 0;
    virtual void PopulateElements() = 0;
    // The caption of the key, kept when the language database has none.
    void TranslateCaption(const char* section, const char* key);
    void ClearPreview();

    CPicture m_preview;
    // Ticks set while the list is filled are no choices.
    bool m_populating = false;
    CustomUICtrls::CListCtrlEx* m_list;
    CustomUICtrls::CStaticPicture* m_previewCtrl;
};

} // namespace LayoutMatrixUI
