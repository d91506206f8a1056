#pragma once

#include "platform/CImageList.h"

#include <QDialog>
#include <QString>

class CMovrekDoc;
class QLabel;
class QResizeEvent;

namespace CustomUICtrls {
class CComboBoxImg;
class CMFCButtonEx;
class CMultiLineListBox;
} // namespace CustomUICtrls

namespace LayoutMatrixUI {

// Picks one safety function of the graphic PL model, browsed by access point, or none, or
// creates a new one in place. The choice and the access point browsed are class-wide, so the
// next opening in the same run starts from them. The document stays the caller's.
class CSelectSafetyDlg : public QDialog
{
    Q_OBJECT
public:
    enum ControlId {
        IDD = 421,
        IDC_OK = 1,
        IDC_CANCEL = 2,
        IDC_ZONE_COMBO = 1072,
        IDC_SF_LIST = 1227,
        IDC_COUNT = 1823,
        IDC_BROWSE_LABEL = 1824,
        IDC_SF_LABEL = 1825
    };
    // The item data of the list's two fixed entries.
    static constexpr long NoneEntry = -1;
    static constexpr long AddNewEntry = -2;
    // The item data of the combo's entry that lists every safety function.
    static constexpr long ViewAllEntry = -1;

    // New safety functions go to the default access point.
    CSelectSafetyDlg(CMovrekDoc* document, long defaultAccessPoint, QWidget* parent = nullptr);
    ~CSelectSafetyDlg() override;

    static void SetDefaultSelectedSF(long id) { m_lSFId = id; }
    // Valid after OK: the safety function chosen, -1 for none.
    static long GetSFId() { return m_lSFId; }
    static long GetLastSelectedAP() { return m_zoneFilterId; }
    // True when OK came from a safety function created here.
    bool IsNewSF() const { return m_bNewSF; }

    // QDialog::Accepted or QDialog::Rejected.
    int DoModal();
    // Runs the graphic model's safety-function editor: the id of the safety function created
    // or picked there, 0 when nothing came of it.
    long CreateSafetyFunction();

    // The last choice and the access point browsed, for the whole run: 0 and -1 (every
    // access point) at start.
    static long m_lSFId;
    static long m_zoneFilterId;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void OnInitDialog();
    void TranslateTexts();
    void PopulateAccessPoints();
    // The entry count.
    int PopulateSafetyFunctions(long accessPointFilter, long preselect);
    void OnCbnSelchangeZone();
    void OnChoose();
    bool IsPLDiagramActive() const;

    long m_defaultAccessPoint;
    bool m_bNewSF = false;
    CImageList m_accessPointImages;
    QString m_viewAllText;
    QString m_addNewText;
    QString m_noneText;
    CMovrekDoc* m_document;

    QLabel* m_count;
    CustomUICtrls::CMFCButtonEx* m_ok;
    CustomUICtrls::CMFCButtonEx* m_cancel;
    QLabel* m_browseLabel;
    QLabel* m_safetyFunctionLabel;
    CustomUICtrls::CComboBoxImg* m_zones;
    CustomUICtrls::CMultiLineListBox* m_list;
};

} // namespace LayoutMatrixUI
