#pragma once

#include "platform/CRuntimeClass.h"

#include <QFont>
#include <QIcon>
#include <QWidget>

#include <memory>

class CMovrekDoc;
class QAction;
class QComboBox;
class QEvent;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace PerformanceLevelCalculation {
class CommonSFData;
}

namespace RisksAssessmentSpace {
class MCData;
class ModeData;
class RiskData;
} // namespace RisksAssessmentSpace

namespace CustomUICtrls {
class CColorStaticST;
class CEditClearButton;
class CMenuButtonImage;
class CMenuButtonImageEvent;
class CMFCButtonEx;
class CSpellCheckEdit;
class CStaticPicture;
class CWndStackedCtrl;
class IPictureSources;
} // namespace CustomUICtrls

namespace RiskAssessmentUI {

// The review's summary of one corrective measure: where its hazard sits, the measure with its
// texts and pictures, and the safety function it leads to with that function's texts and
// schema. Edits go straight into the project's objects, as there is no OK to wait for; a user
// who may not change the project only reads them.
class CMCSummaryTabDlg : public QWidget, public CObject
{
    Q_OBJECT
    QENTAR_DECLARE_DYNAMIC(CMCSummaryTabDlg)
public:
    enum ControlId {
        IDD = 624,
        IDC_ZONE_LABEL = 1021,
        IDC_ZONE = 1937,
        IDC_TASK_LABEL = 1334,
        IDC_TASK = 1089,
        IDC_MODE_LABEL = 1333,
        IDC_MODE = 1088,
        IDC_HAZARD_LABEL = 1335,
        IDC_HAZARD = 1091,
        IDC_INITIAL_PICTURE = 1938,
        IDC_FINAL_PICTURE = 1939,
        IDC_HAZARD_KIND = 1888,
        IDC_MC_PLR_LABEL = 1886,
        IDC_MC_PLR = 1887,
        IDC_REFERENCE_LABEL = 1581,
        IDC_REFERENCE = 1009,
        IDC_OPTIONS = 1269,
        IDC_ADDINFO_LABEL = 1343,
        IDC_ADDINFO = 3105,
        IDC_MANUAL_LABEL = 1344,
        IDC_MANUAL = 1090,
        IDC_IMAGES_LABEL = 1895,
        IDC_MC_PICTURE1 = 3100,
        IDC_MC_PICTURE2 = 3101,
        IDC_MC_PICTURE3 = 3099,
        IDC_MC_BUTTON1 = 1586,
        IDC_MC_BUTTON2 = 1588,
        IDC_MC_BUTTON3 = 1590,
        IDC_SF_NAME_LABEL = 1246,
        IDC_SF_NAME = 1301,
        IDC_SF_TYPE_LABEL = 1006,
        IDC_SF_TYPE = 1072,
        IDC_SF_PL_LABEL = 1884,
        IDC_SF_PL = 1885,
        IDC_SF_STACK = 2147,
        IDC_NOP_LABEL = 1652,
        IDC_NOP = 1651,
        IDC_SCHEMA_LABEL = 1894,
        IDC_SF_PICTURE = 1583,
        IDC_SF_REMOVE_PICTURE = 1584,
        IDC_SF_LOAD_PICTURE = 1585,
    };
    // The rows of the function's texts, in the stacked control's order.
    enum SFRow {
        RowEvent = 110,
        RowReaction,
        RowSafeState,
        RowDocumentation,
        RowProcedure,
        RowRequirements,
        RowConditions,
        RowRunningOnTime,
        RowPriority,
        RowAfterLast
    };
    static constexpr quint32 ShortfallColour = 0x000000FF;
    static constexpr quint32 NormalColour = 0x00000000;

    explicit CMCSummaryTabDlg(QWidget* parent = nullptr);
    ~CMCSummaryTabDlg() override;

    // The project the measures belong to; the active one until another is given. Its edit
    // guard decides whether anything may be changed, and it is marked modified by each change.
    void SetDocument(CMovrekDoc* document) { m_document = document; }

    // Shows the measure with its access point, hazard and mode, or closes the editing controls
    // for a null measure, leaving the last texts visible. The records stay the caller's.
    void SetMeasure(RisksAssessmentSpace::MCData* measure, int accessPointId, int hazardIndex,
                    RisksAssessmentSpace::ModeData* mode, RisksAssessmentSpace::RiskData* hazard);

    void ShowHazardHeader(int accessPointId, int hazardIndex, RisksAssessmentSpace::ModeData* mode,
                          RisksAssessmentSpace::RiskData* hazard);
    void ShowMeasure(RisksAssessmentSpace::MCData* measure);
    void ShowSafetyFunction(RisksAssessmentSpace::MCData* measure, int accessPointId);
    // False when the stacked control has no rows.
    bool FillSFTexts(const PerformanceLevelCalculation::CommonSFData& function);
    // Asks for a picture file and gives the function a copy of it.
    void LoadSFPicture(PerformanceLevelCalculation::CommonSFData* function);

    // The height of each text row for a stacked control whose client area is that high.
    static int SFRowHeight(int stackHeight);
    // The options of the measure, each on its own line, then its result as stored, its empty
    // lines kept.
    static QString MeasureOptionsAndResult(const RisksAssessmentSpace::MCData& measure);

    RisksAssessmentSpace::MCData* GetMeasure() const { return m_measure; }
    int GetAccessPointId() const { return m_accessPointId; }
    CustomUICtrls::CWndStackedCtrl* SFTexts() const { return m_sfStack; }

    void OnMeasureTextChanged();
    void OnSFTextChanged(int rowId);
    void OnRemoveSFPicture();
    void OnLoadSFPicture();
    // The picture button's report: 0 when handled, -1 for a button of no picture.
    int OnMenuButtonImageMsg(int command, QWidget* button);

protected:
    bool event(QEvent* event) override;

private:
    class PictureSources;

    void buildControls();
    void layOutControls();
    void OnInitDialog();
    void BuildSFStack();
    void TranslateControls();
    CMovrekDoc* document() const;
    // A measure's or a function's required level as the project's norm names it.
    QString levelText(char stored) const;
    bool editAllowed() const;
    // Whether the project's PL model keeps what the row edits: the standard model's file form
    // has no response time or priority, so typed there they would be gone once saved.
    bool rowKeptByModel(int rowId) const;
    // The function the measure leads to in the project's PL model; null when there is none.
    PerformanceLevelCalculation::CommonSFData* findFunction(const RisksAssessmentSpace::MCData* measure,
                                                            int accessPointId) const;
    // The menu entry of the web image search.
    static QAction* webSearchEntry(const CustomUICtrls::CMenuButtonImage& button);
    void enableMeasureControls(bool withMeasure);
    void showSFPicture(const PerformanceLevelCalculation::CommonSFData* function);
    void markModified() const;
    // Which measure picture a button holds: 0 to 2, -1 for none of them.
    int pictureIndexOf(const QWidget* button) const;

    RisksAssessmentSpace::MCData* m_measure = nullptr;
    int m_accessPointId = -1;
    CMovrekDoc* m_document = nullptr;
    QFont m_boldFont;
    QIcon m_icons[3];
    // Set while the page fills its controls, whose change signals are then no user's edit.
    bool m_showing = false;
    bool m_functionFound = false;
    std::unique_ptr<PictureSources> m_pictureSources;

    QLabel* m_zoneLabel;
    QLineEdit* m_zone;
    QLabel* m_taskLabel;
    QLineEdit* m_task;
    QLabel* m_modeLabel;
    QLineEdit* m_mode;
    QLabel* m_hazardLabel;
    QPlainTextEdit* m_hazard;
    CustomUICtrls::CStaticPicture* m_initialPicture;
    CustomUICtrls::CStaticPicture* m_finalPicture;
    QLabel* m_hazardKind;
    QLabel* m_measurePLrLabel;
    QLabel* m_measurePLr;
    QLabel* m_referenceLabel;
    QLineEdit* m_reference;
    QPlainTextEdit* m_options;
    QLabel* m_addInfoLabel;
    CustomUICtrls::CSpellCheckEdit* m_addInfo;
    QLabel* m_manualLabel;
    CustomUICtrls::CSpellCheckEdit* m_manual;
    QLabel* m_imagesLabel;
    CustomUICtrls::CStaticPicture* m_measurePictures[3];
    CustomUICtrls::CMenuButtonImage* m_pictureButtons[3];
    QLabel* m_sfNameLabel;
    QLineEdit* m_sfName;
    QLabel* m_sfTypeLabel;
    QComboBox* m_sfType;
    QLabel* m_sfPLLabel;
    CustomUICtrls::CColorStaticST* m_sfPL;
    CustomUICtrls::CWndStackedCtrl* m_sfStack;
    QLabel* m_nopLabel;
    CustomUICtrls::CEditClearButton* m_nop;
    QLabel* m_schemaLabel;
    CustomUICtrls::CStaticPicture* m_sfPicture;
    CustomUICtrls::CMFCButtonEx* m_removeSFPicture;
    CustomUICtrls::CMFCButtonEx* m_loadSFPicture;
};

} // namespace RiskAssessmentUI
