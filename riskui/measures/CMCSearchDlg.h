#pragma once

#include "controls/CDialogExPos.h"
#include "platform/CRuntimeClass.h"

#include <QDateTime>
#include <QImage>
#include <QString>

#include <memory>
#include <vector>

class IClock;
class IIntervalTimer;
class QLabel;
class QLineEdit;
class QListWidgetItem;
class QRadioButton;
class QGroupBox;
namespace CustomUICtrls {
class CMFCButtonEx;
class CMultiLineCheckListBox;
class CStaticPicture;
}

namespace RiskAssessmentUI {

// Finds options of the measure tree by a text in their descriptions, each listed with the path
// of options above it, for the corrective-measure wizard to jump to. The search runs once the
// typing has paused; the last text and result kind come back at the next opening.
class CMCSearchDlg : public CDialogExPos, public CObject
{
    Q_OBJECT
    QENTAR_DECLARE_DYNAMIC(CMCSearchDlg)
public:
    enum ControlId {
        IDD = 535,
        IDC_OK = 1,
        IDC_CANCEL = 2,
        IDC_RESULTS = 1227,
        IDC_ALL_RESULTS = 1559,
        IDC_FINAL_ONLY = 1560,
        IDC_SEARCH_TEXT = 2116,
        IDC_SEARCH_LABEL = 2117,
        IDC_RESULT_KIND = 2118,
        IDC_PICTURE = 2119,
    };
    enum ResultKind { AllResults = 0, FinalOnly = 1 };
    // The pause after the last keystroke before a search starts, and the timer's period.
    static constexpr int PauseMs = 650;

    // A hazard code of 0 or below excludes nothing. The clock and timer default to the
    // system's; a test passes its own.
    CMCSearchDlg(int hazardCode, QWidget* parent, const IClock* clock = nullptr, IIntervalTimer* timer = nullptr);
    ~CMCSearchDlg() override;

    // MsgBox::IDOK only with an option chosen.
    int DoModal();
    int GetSelectedOption() const { return m_selectedOption; }
    // The options above the chosen one from the top level down, then the option itself when
    // asked; empty without a chosen option.
    void GetSelectedOptionPath(std::vector<int>& path, bool includeSelected) const;

    // The text and kind of the last search, for the life of the program.
    static QString LastSearchText() { return s_searchText; }
    static int LastResultKind() { return s_resultKind; }

    // ---- the handlers, public for the tests' driving
    void OnInitDialog();
    void OnSearchTextChanged();
    void OnTimer();
    void OnResultKindClicked();
    void ShowSelectedMeasureImage();
    void OnResultCheckChanged(QListWidgetItem* item);
    void OnOK();
    // The number of matches the hazard code allows.
    int FillResults();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();
    void translateControls();
    void readDialogData();
    void keepSingleTick(int keptRow);

    static QString s_searchText;
    static int s_resultKind;

    int m_hazardCode;
    int m_selectedOption = 0;
    QDateTime m_lastEdit;
    QImage m_picture;
    std::unique_ptr<IIntervalTimer> m_ownTimer;
    const IClock* m_clock;
    IIntervalTimer* m_timer;

    QLabel* m_label;
    QLineEdit* m_text;
    QGroupBox* m_kindBox;
    QRadioButton* m_allResults;
    QRadioButton* m_finalOnly;
    CustomUICtrls::CMultiLineCheckListBox* m_results;
    CustomUICtrls::CStaticPicture* m_pictureCtrl;
    CustomUICtrls::CMFCButtonEx* m_ok;
    CustomUICtrls::CMFCButtonEx* m_cancel;
};

} // namespace RiskAssessmentUI
