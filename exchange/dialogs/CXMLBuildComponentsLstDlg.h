#pragma once

#include "plcalc/CommonSFData.h"

#include <QDialog>

#include <set>

class CDragDropMgr;
struct DRAGDROPINFO;

namespace CustomUICtrls {
class CListBoxST;
class CMFCButtonEx;
} // namespace CustomUICtrls

// A page on which one component list of a safety function is built for the exchange with the
// Corvane design tool: the element types the list may hold on the left, dragged into the list
// on the right where they are dropped; rows are deleted one by one or all at once.
class CXMLBuildComponentsLstDlg : public QDialog
{
    Q_OBJECT
public:
    static constexpr int IDD = 324;
    enum ControlId : int {
        IDC_BTCLEAR = 1585,
        IDC_DELETE = 1617,
        IDC_COMPONENTS = 1641,
        IDC_AVAILABLE = 1644,
    };
    static constexpr int DeleteBitmap = 226;
    static constexpr int ClearBitmap = 299;

    explicit CXMLBuildComponentsLstDlg(QWidget* parent = nullptr);
    ~CXMLBuildComponentsLstDlg() override;

    // ---- set before the page opens
    // Which element types the page offers: those of inputs, outputs or logic.
    void SetListKind(bool inputs, bool outputs, bool logic);
    // The list the page starts from, read once when it opens; the owner keeps it.
    void SetStartList(const PerformanceLevelCalculation::CommonSFData::ComponentList* list) { m_startList = list; }

    // Fills both lists; run once, before the page is shown.
    void OnInitDialog();

    // The rows of the component list in their order, each an entry of its element type with
    // no identifier and no texts.
    PerformanceLevelCalculation::CommonSFData::ComponentList ChosenComponents() const;
    int ChosenCount() const;

    void OnBnClickedDelete();
    void OnBnClickedClear();

protected:
    // Enter neither closes nor validates the page; Escape is the owner's.
    void keyPressEvent(QKeyEvent* event) override;

private:
    // The function kinds of element types the page leaves out.
    std::set<int> ExcludedFunctionTypes() const;
    void onDragEnter(unsigned sourceId, DRAGDROPINFO* info);
    void onDragDrop(unsigned targetId, DRAGDROPINFO* info);
    void appendStartEntries();
    // The picture of the first offered row of the type; -1 when the page does not offer it.
    int offeredImage(qintptr type) const;
    void updateButtons();

    bool m_inputs = true;
    bool m_outputs = true;
    bool m_logic = true;
    const PerformanceLevelCalculation::CommonSFData::ComponentList* m_startList = nullptr;
    CDragDropMgr* m_dragDrop;
    CustomUICtrls::CListBoxST* m_available;
    CustomUICtrls::CListBoxST* m_components;
    CustomUICtrls::CMFCButtonEx* m_delete;
    CustomUICtrls::CMFCButtonEx* m_clear;
};
