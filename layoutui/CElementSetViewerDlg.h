#pragma once

#include "controls/CDialogExPos.h"

#include <QString>
#include <QStringList>

#include <set>

class CMovrekDoc;
class QLabel;

namespace CustomUICtrls {
class CListCtrlExMultiLine;
class CMFCButtonEx;
} // namespace CustomUICtrls

namespace LayoutMatrixUI {

// A message box with a table of layout elements named by id: the caller asks whether to go
// on (OK) or stop (Cancel) with those elements in view. It changes nothing.
class CElementSetViewerDlg : public CDialogExPos
{
    Q_OBJECT
public:
    enum ControlId
    {
        IDD = 419,
        IDC_OK = 1,
        IDC_CANCEL = 2,
        IDC_ELEMENT_LIST = 1227,
        IDC_ICON = 1686,
        IDC_TEXT = 1232
    };
    enum Column
    {
        ColumnMatrix = 0,
        ColumnType = 1,
        ColumnUserCode = 2,
        ColumnDescription = 3
    };
    // The system icons a caller names, as their resource ids.
    static constexpr int IconError = 32513;
    static constexpr int IconQuestion = 32514;
    static constexpr int IconWarning = 32515;
    static constexpr int IconInformation = 32516;

    CElementSetViewerDlg(const std::set<long>& elementIds, const QString& message, int iconId,
                         QWidget* parent = nullptr);
    ~CElementSetViewerDlg() override;

    // The document whose layout holds the elements; the main frame's active one when not set.
    void SetDocument(const CMovrekDoc* document) { m_document = document; }

    // MsgBox::IDOK or MsgBox::IDCANCEL.
    int DoModal();
    void OnInitDialog();

    int GetIconId() const { return m_iconId; }
    CustomUICtrls::CListCtrlExMultiLine* GetList() const { return m_list; }
    QLabel* GetTextStatic() const { return m_text; }
    QLabel* GetIconStatic() const { return m_icon; }

private:
    void TranslateTexts();
    void PrepareColumns();
    void PopulateElements();

    QString m_message;
    int m_iconId;
    QStringList m_columnTitles;
    std::set<long> m_elementIds;
    const CMovrekDoc* m_document = nullptr;

    CustomUICtrls::CMFCButtonEx* m_ok;
    CustomUICtrls::CMFCButtonEx* m_cancel;
    CustomUICtrls::CListCtrlExMultiLine* m_list;
    QLabel* m_icon;
    QLabel* m_text;
};

} // namespace LayoutMatrixUI
