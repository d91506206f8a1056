#pragma once

#include "layout/CLayoutObjectList.h"
#include "layoutui/CElementBlockDlg.h"

#include <QRect>
#include <QSize>

class CMovrekDoc;
class QLabel;
class QLineEdit;

namespace CustomUICtrls {
class CMFCButtonEx;
}

namespace LayoutMatrixUI {

class CLayoutViewBasic;

// Reads a block of layout elements and links from an element block template, lists the
// elements with check boxes beside a picture of the ticked part, and on OK keeps the ticked
// elements and only the links whose two ends stayed. The dialog owns what it read until the
// caller takes it out of GetElements and GetLinks; whatever is left there dies with it.
class CImportDlg : public CElementBlockDlg
{
    Q_OBJECT
public:
    enum ControlId
    {
        IDD = 1145,
        IDC_OK = 1,
        IDC_CANCEL = 2,
        IDC_ELEMENT_COUNT_LABEL = 1148,
        IDC_PLC_COUNT_LABEL = 1149,
        IDC_OPEN = 1150,
        IDC_ELEMENT_COUNT = 1151,
        IDC_PLC_COUNT = 1152
    };

    explicit CImportDlg(QWidget* parent = nullptr);
    ~CImportDlg() override;

    void SetLayoutView(CLayoutViewBasic* view) { m_view = view; }
    void SetDocument(CMovrekDoc* document) { m_document = document; }
    // A project that may not be edited is only looked at: OK stays disabled.
    void SetReadOnly(bool readOnly) { m_readOnly = readOnly; }

    // The result after OK, for the caller to take out.
    LayoutMatrixSpace::CLayoutObjectList& GetElements() { return m_objects; }
    LayoutMatrixSpace::CLayoutObjectList& GetLinks() { return m_links; }
    // Deletes the loaded objects and links as asked; the lists are emptied in any case.
    void DeleteElementsAndLinks(int deleteElements, int deleteLinks);

    // The block of a template file chosen through the view; nothing without a view.
    void OnOpen();
    void UpdateSelection() override;
    void UpdateBlockPreview() override;
    void OnOK();
    void reject() override;

    const LayoutMatrixSpace::CLayoutObjectList& GetTickedObjects() const { return m_ticked; }
    int GetPLCCount() const { return m_plcCount; }
    int GetElementCount() const { return m_elementCount; }
    CustomUICtrls::CMFCButtonEx* GetOkButton() const { return m_ok; }
    CustomUICtrls::CMFCButtonEx* GetOpenButton() const { return m_open; }

protected:
    void TranslateTexts() override;
    void PopulateElements() override;

private:
    // Removes every loaded link that names the id, each deleted once.
    void DeleteLinksOf(long id);
    void DeleteLinksOfObject(const LayoutMatrixSpace::CLayoutObject& object);

    QSize m_blockSize;
    QRect m_blockRect;
    LayoutMatrixSpace::CLayoutObjectList m_objects;
    LayoutMatrixSpace::CLayoutObjectList m_links;
    LayoutMatrixSpace::CLayoutObjectList m_ticked;
    CMovrekDoc* m_document = nullptr;
    CLayoutViewBasic* m_view = nullptr;
    bool m_readOnly = false;
    int m_plcCount = 0;
    int m_elementCount = 0;

    CustomUICtrls::CMFCButtonEx* m_ok;
    CustomUICtrls::CMFCButtonEx* m_cancel;
    CustomUICtrls::CMFCButtonEx* m_open;
    QLabel* m_elementCountLabel;
    QLabel* m_plcCountLabel;
    QLineEdit* m_elementCountEdit;
    QLineEdit* m_plcCountEdit;
};

} // namespace LayoutMatrixUI
