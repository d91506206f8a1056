#pragma once

#include "controls/CDialogExPos.h"

#include <map>

namespace CustomUICtrls {
class CListBoxST;
class CMFCButtonEx;
} // namespace CustomUICtrls

namespace RiskAssessmentUI {

// A list put in an order of the user's own, by the buttons to top, up, down and to bottom or by
// dragging; OK answers each item's new place by its place before (its item data), for the
// caller to apply.
class CManualSortDlg : public CDialogExPos
{
    Q_OBJECT
public:
    enum ControlId
    {
        IDC_OK = 1,
        IDC_CANCEL = 2,
        IDC_LIST = 1227,
        IDC_MOVEUP = 1683,
        IDC_MOVEDOWN = 1684,
        IDC_MOVEBOTTOM = 1685,
        IDC_MOVETOP = 1691,
    };
    static constexpr int PictureSize = 64;

    ~CManualSortDlg() override;

    int DoModal() { return exec(); }
    // The caller's map becomes the answer (index before sorting to new index); its size.
    int GetNewIndexes(std::map<unsigned, unsigned>& positions) const;

    CustomUICtrls::CListBoxST& GetList() const { return *m_list; }

protected:
    // The caption is always the language's text of the key, the English one without it.
    CManualSortDlg(unsigned templateId, const QString& captionSection, const QString& captionKey,
                   const QString& caption, QWidget* parent);

    virtual void FillList() = 0;

private:
    void OnInitDialog();
    void TranslateStaticCtrls();
    void OnOK();

    const QString m_captionSection;
    const QString m_captionKey;
    const QString m_caption;
    std::map<unsigned, unsigned> m_newIndexes;
    CustomUICtrls::CMFCButtonEx* m_ok;
    CustomUICtrls::CMFCButtonEx* m_cancel;
    CustomUICtrls::CListBoxST* m_list;
    CustomUICtrls::CMFCButtonEx* m_top;
    CustomUICtrls::CMFCButtonEx* m_up;
    CustomUICtrls::CMFCButtonEx* m_down;
    CustomUICtrls::CMFCButtonEx* m_bottom;
};

} // namespace RiskAssessmentUI
