#pragma once

#include "services/IAppInterface.h"

#include <QDialog>

#include <map>

class QListWidget;

namespace CustomUICtrls {
class CMFCButtonEx;
class CMultiLineListBox;
} // namespace CustomUICtrls

namespace NormativeDialogs {

// Lists the biological indicators of one family of the biological limit values and shows the
// values, sampling time, R phrases and notes of the one chosen; after OK, GetVLBId names it.
class CSelAgentesDlg : public QDialog
{
    Q_OBJECT

public:
    enum : int {
        TemplateId = 173,
        IdOk = 1,
        IdCancel = 2,
        IdVLB = 1172,
        IdNotesCaption = 1174,
        IdEINECS = 1178,
        IdCAS = 1179,
        IdPhrases = 1183,
        IdNotes = 1184,
        IdIndicators = 1188,
        IdIndicator = 1189,
        IdSampling = 1190,
        IdPhrasesCaption = 1563,
        IdIndicatorsCaption = 1567,
        IdValuesFrame = 1568,
        IdIndicatorCaption = 1569,
        IdSamplingCaption = 1570,
    };

    explicit CSelAgentesDlg(QWidget* parent);

    // The family to list; the opener passes the substance's "ID_VLB" before the dialog opens.
    void SetVLBId(int id) { m_nVLBId = id; }
    // Before a choice the family; after one the "ID" of the indicator chosen, -1 when its row was
    // not found.
    int GetVLBId() const { return m_nVLBId; }

    // Lists the family's indicators; false when it has none.
    bool OnInitDialog();
    // Opens the dialog once, then runs it: MsgBox::IDOK only with an indicator chosen.
    int DoModal();

    void OnSelchangeIndicators();
    // Ends the dialog only with an indicator chosen.
    void OnBnClickedOk();

private:
    void build();
    void FillIndicators();
    void FillNotes(const QString& keys);

    std::map<long, VLBRow> m_mapIndicators;
    QListWidget* m_lbIndicators = nullptr;
    QListWidget* m_lbPhrases = nullptr;
    int m_nVLBId = -1;
    CustomUICtrls::CMultiLineListBox* m_lbNotes = nullptr;
    CustomUICtrls::CMFCButtonEx* m_btnOK = nullptr;
    CustomUICtrls::CMFCButtonEx* m_btnCancel = nullptr;
};

} // namespace NormativeDialogs
