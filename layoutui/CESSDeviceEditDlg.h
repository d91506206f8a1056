#pragma once

#include "layoutui/CDeviceEditDlgBase.h"

class QLabel;

namespace CustomUICtrls {
class CListCtrlEx;
class CListCtrlExMultiLine;
} // namespace CustomUICtrls

namespace LayoutMatrixUI {

// The editor of an embedded safety device on the layout: besides the shared device data it
// lists the device's contained inputs, outputs and reset elements and its embedded safety
// functions (subsystems of the graphic PL model), adds and removes them, and can fill the
// device from a safety-solution catalog. The list commands and the catalog load change the
// project at once.
class CESSDeviceEditDlg : public CDeviceEditDlgBase
{
    Q_OBJECT
public:
    enum ControlId {
        IDD = 403,
        IDC_CATALOG = 1704,
        IDC_STATICIOS = 1018,
        IDC_IOLIST = 1708,
        IDC_ADDIO = 1782,
        IDC_REMOVEIOS = 1718,
        IDC_STATICSFS = 1019,
        IDC_SFLIST = 1716,
        IDC_ADDSF = 1781,
        IDC_REMOVESFS = 1717,
        IDC_REMOVEALL = 1712,
    };
    enum IOColumn { IOMatrixCode = 0, IOType, IOFunctionalDescription, IODescription, IOTests, IOSafetyFunctions };
    enum SFColumn { SFSubsystem = 0, SFCategory, SFPL, SFPFHd, SFSafetyFunctions, SFTests };
    // The commands of a row's context menu.
    enum RowCommand { EditLinksCommand = 1, AddLinksCommand = 2, CopyLinksCommand = 3 };

    CESSDeviceEditDlg(CMovrekDoc* document, LayoutMatrixSpace::CLayoutESSElement* device, QWidget* parent = nullptr);
    ~CESSDeviceEditDlg() override;

    bool OnInitDialog() override;

    // ---- commands
    void OnLoadFromCatalog();
    void OnAddIO();
    void OnAddSafetyFunction();
    void OnRemoveIOs();
    void OnRemoveSafetyFunctions();
    void OnRemoveAll();
    void OnIORowClicked(int row);
    void OnIORowDoubleClicked(int row);
    void OnRowCommand(int command, int row);
    void OnSolutionRowActivated(int row);
    void OnSolutionRowDoubleClicked(int row, int column);
    // The row counts.
    int RefreshIOList();
    int RefreshSolutionList();

    // ---- controls
    CustomUICtrls::CListCtrlExMultiLine* IOList() const { return m_ioList; }
    CustomUICtrls::CListCtrlEx* SolutionList() const { return m_solutionList; }
    CustomUICtrls::CMFCButtonEx* CatalogButton() const { return m_catalog; }
    CustomUICtrls::CMFCButtonEx* AddSafetyFunctionButton() const { return m_addSF; }
    CustomUICtrls::CMFCButtonEx* RemoveIOsButton() const { return m_removeIOs; }
    CustomUICtrls::CMFCButtonEx* RemoveSafetyFunctionsButton() const { return m_removeSFs; }
    CustomUICtrls::CMFCButtonEx* RemoveAllButton() const { return m_removeAll; }

protected:
    bool HoldsElements() const override;
    void AccessPointChosen() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void TranslateStaticCtrls();
    void ShowRowMenu(const QPoint& screenPoint);
    void PrepareListHeaders();
    void UpdateCatalogButton();
    // The row's Type text of the contained element.
    QString TypeText(const LayoutMatrixSpace::CLayoutElement& element) const;
    LayoutMatrixSpace::CLayoutElement* ElementOfRow(int row) const;
    long SubsystemOfRow(int row) const;
    bool GraphicModel() const;

    QString m_copyLinksText;
    QString m_editLinksText;
    QString m_addLinksText;
    QLabel* m_ioLabel;
    QLabel* m_solutionLabel;
    CustomUICtrls::CListCtrlExMultiLine* m_ioList;
    CustomUICtrls::CListCtrlEx* m_solutionList;
    CustomUICtrls::CMFCButtonEx* m_catalog;
    CustomUICtrls::CMFCButtonEx* m_addIO;
    CustomUICtrls::CMFCButtonEx* m_removeIOs;
    CustomUICtrls::CMFCButtonEx* m_addSF;
    CustomUICtrls::CMFCButtonEx* m_removeSFs;
    CustomUICtrls::CMFCButtonEx* m_removeAll;
};

} // namespace LayoutMatrixUI
