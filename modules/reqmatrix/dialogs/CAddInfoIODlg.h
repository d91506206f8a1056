#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QGroupBox;
namespace CustomUICtrls {
class CMFCButtonEx;
class CNumEditCtrl;
} // namespace CustomUICtrls
namespace LayoutMatrixSpace {
class elementAddInfo;
}

// The additional input or output information of an element (mode 0 input, 1 output,
// 2 feedback, 3 reset), edited on a copy that the caller takes back after OK.
class CAddInfoIODlg : public QDialog
{
    Q_OBJECT
public:
    enum Mode { InputMode = 0, OutputMode = 1, FeedbackMode = 2, ResetMode = 3 };
    enum ControlId {
        IDC_OK = 1,
        IDC_CANCEL = 2,
        IDC_IOMODULE1 = 1301,
        IDC_IOMODULE2 = 1302,
        IDC_CHNUMBER1 = 1303,
        IDC_CHNUMBER2 = 1304,
        IDC_MODULE = 1305,
        IDC_SLOT = 1306,
        IDC_CTRLSTOPTIME = 1307,
        IDC_COMPREFFAULT = 1308,
        IDC_FBREFS = 1309,
        IDC_FBDISCTIME = 1310,
        IDC_EPAGE = 1311,
        IDC_APAGE = 1312,
        IDC_STATICIO1 = 1321,
        IDC_STATICIO2 = 1322,
        IDC_STATICCH1 = 1323,
        IDC_STATICCH2 = 1324,
        IDC_STATICMODULE = 1325,
        IDC_STATICSLOT = 1326,
        IDC_STATICCSTIME = 1327,
        IDC_STATICCRFAULT = 1328,
        IDC_STATICFBREFS = 1329,
        IDC_STATICFBDTIME = 1330,
        IDC_STATICEPAGE = 1331,
        IDC_STATICAPAGE = 1332,
        IDC_GROUPFBDISC = 1340,
        IDC_GROUPDIAGRAMS = 1341,
    };

    // The dialog edits the record handed in, which the caller copied from the element.
    CAddInfoIODlg(LayoutMatrixSpace::elementAddInfo& info, int mode, QWidget* parent = nullptr);
    ~CAddInfoIODlg() override;

    // Writes the fields into the record and closes; an invalid number keeps the dialog open
    // with the focus on it and the record untouched.
    void OnOK();

    // The key's text, or the default, as a label: a found text gets ":" and is capitalised
    // ("SLOT" -> "Slot:").
    static QString CapitalisedLabel(const QString& key, const QString& defaultText);

private:
    void BuildLayout();
    void TranslateControls();
    void ApplyMode();
    void ShowRecord();

    LayoutMatrixSpace::elementAddInfo& m_info;
    int m_mode;

    QLineEdit* m_ioModule1;
    QLineEdit* m_ioModule2;
    CustomUICtrls::CNumEditCtrl* m_chNumber1;
    CustomUICtrls::CNumEditCtrl* m_chNumber2;
    QLineEdit* m_module;
    QLineEdit* m_slot;
    CustomUICtrls::CNumEditCtrl* m_ctrlStopTime;
    QLineEdit* m_compRefFault;
    QLineEdit* m_fbckRefs;
    CustomUICtrls::CNumEditCtrl* m_fbckDiscTime;
    QLineEdit* m_electricalPage;
    QLineEdit* m_automatismPage;
    QLabel* m_io1Label;
    QLabel* m_io2Label;
    QLabel* m_ch1Label;
    QLabel* m_ch2Label;
    QLabel* m_moduleLabel;
    QLabel* m_slotLabel;
    QLabel* m_ctrlStopLabel;
    QLabel* m_compRefLabel;
    QLabel* m_fbckRefsLabel;
    QLabel* m_fbckTimeLabel;
    QLabel* m_electricalLabel;
    QLabel* m_automatismLabel;
    QGroupBox* m_feedbackGroup;
    QGroupBox* m_diagramsGroup;
    CustomUICtrls::CMFCButtonEx* m_ok;
    CustomUICtrls::CMFCButtonEx* m_cancel;
};
