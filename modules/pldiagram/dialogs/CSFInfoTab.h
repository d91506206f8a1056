#pragma once

#include "controls/CDialogToolTips.h"
#include "platform/CImageList.h"
#include "serialization/CPicture.h"

#include <memory>
#include <vector>

class CMovrekDoc;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
namespace CustomUICtrls {
class CComboBoxImg;
class CMFCButtonEx;
class CMultiLineListBox;
class CSpellCheckEdit;
class CStaticPicture;
} // namespace CustomUICtrls
namespace PerformanceLevelCalculation {
class CPLDiagramData;
class FuncDataPLGfx;
} // namespace PerformanceLevelCalculation

// The first page of the safety-function editor: number, name, access point, types, texts,
// running-on time, priority, operations per year, physical limits and picture of one graphic
// safety function, and the functions that share its electromechanical inputs. Every change
// goes at once into the safety function the page was given (the caller's working copy); the
// id is only checked here and applied by the caller.
class CSFInfoTab : public RiskAssessmentUI::CDialogToolTips
{
    Q_OBJECT
public:
    static constexpr unsigned IDD = 1001;
    static constexpr int PageBitmap = 1040;
    enum ControlId
    {
        IDC_NAMELABEL = 1005,
        IDC_TYPELABEL = 1006,
        IDC_EVENTLABEL = 1007,
        IDC_REACTIONLABEL = 1011,
        IDC_SAFESTATELABEL = 1012,
        IDC_ACCESSPOINT = 1013,
        IDC_PLRLABEL = 1014,
        IDC_PFHLABEL = 1016,
        IDC_PFH = 1017,
        IDC_ZONELABEL = 1021,
        IDC_DOCUMENTATION = 1026,
        IDC_PROCREQ = 1027,
        IDC_DOCUMENTATIONLABEL = 1028,
        IDC_PROCREQLABEL = 1029,
        IDC_FUNCREQ = 1030,
        IDC_FUNCREQLABEL = 1031,
        IDC_CONDITIONS = 1032,
        IDC_CONDITIONSLABEL = 1033,
        IDC_RTIMELABEL = 1034,
        IDC_PRIORITYLABEL = 1035,
        IDC_PICTURE = 1117,
        IDC_DELETEPIC = 1119,
        IDC_LOADPIC = 1120,
        IDC_PASTEPIC = 1121,
        IDC_NAME = 1301,
        IDC_EVENT = 1303,
        IDC_REACTION = 1304,
        IDC_SAFESTATE = 1305,
        IDC_NOP = 1651,
        IDC_NOPLABEL = 1652,
        IDC_CALCNOP = 1653,
        IDC_PLR = 3060,
        IDC_SHAREDSFS = 3120,
        IDC_SHAREDLABEL = 3121,
        IDC_IECTYPE = 3122,
        IDC_LIMITS = 3123,
        IDC_ID = 3124,
        IDC_TYPE = 3125,
        IDC_WEBPIC = 3141,
        IDC_RTIME = 3142,
        IDC_PRIORITY = 3143
    };
    // The nop calculator's values, kept from one calculation to the next until a page is made.
    struct NopCalculatorValues
    {
        int hoursPerDay = 24;
        int daysPerYear = 0;
        int cycleTime = 0;
    };
    static NopCalculatorValues s_nopCalculator;

    // The safety function (a working copy), its id, the model that holds the functions, and
    // the project whose access points, rights and dialogs the page uses.
    CSFInfoTab(PerformanceLevelCalculation::FuncDataPLGfx* safetyFunction, long id,
               const PerformanceLevelCalculation::CPLDiagramData* model, CMovrekDoc* document,
               QWidget* parent = nullptr);
    ~CSFInfoTab() override;

    // True when a safety function was given; run once as the page opens.
    bool OnInitDialog();
    void SetControlTexts();
    void FillIEC61800TypeCombo();
    // The number of listed safety functions.
    int FillSharedInputsList();
    void RefreshFromSafetyFunction();
    // False when no item has that type; the selection then stays.
    bool SelectIEC61800Type(int type);
    void OnSelchangeIEC61800Type();
    // The owner's refresh: the page shows the safety function again.
    virtual int Refresh();

    // The id typed in the page, checked: a number above 0 that is the opening id or no
    // other function's. A refused id is put back, told, and the page stays open (false).
    bool ValidateId();
    long GetOpeningId() const { return m_openingId; }
    long GetCurrentId() const { return m_currentId; }
    int GetSharedInputsCount() const;

    // ---- handlers, as the controls run them
    void OnTypeEdited(const QString& text);
    void OnTypeChosen(int index);
    void OnAccessPointChosen(int index);
    void OnNopChanged();
    void OnLimits();
    void OnCalculateNop();
    void OnLoadPicture();
    void OnPastePicture();
    void OnFindPicture();
    void OnDeletePicture();
    // The picture buttons by the safety function, the rights and the clipboard.
    void UpdateControls();

    QWidget* Control(int id) const;

protected:
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void buildControls();
    void connectTexts();
    bool mayEdit() const;
    // The picture checks: a function to take it, and the right to change it; told otherwise.
    bool mayChangePicture() const;
    bool searchOffered() const;
    // Reduced to the program's sampling size when a bitmap, kept by the function and shown.
    void takePicture(std::unique_ptr<CPicture> picture);
    void takeBitmap(const QImage& bitmap);

    PerformanceLevelCalculation::FuncDataPLGfx* m_safetyFunction;
    long m_openingId;
    long m_currentId;
    const PerformanceLevelCalculation::CPLDiagramData* m_model;
    CMovrekDoc* m_document;
    bool m_opened = false;
    // Filling controls from the function is no edit of the user's.
    bool m_filling = false;

    CustomUICtrls::CComboBoxImg* m_accessPoints;
    QLineEdit* m_id;
    QLineEdit* m_name;
    QComboBox* m_type;
    QComboBox* m_iecType;
    CustomUICtrls::CMFCButtonEx* m_limits;
    std::vector<CustomUICtrls::CSpellCheckEdit*> m_texts;
    QLineEdit* m_runningTime;
    QLineEdit* m_priority;
    CustomUICtrls::CStaticPicture* m_picture;
    CustomUICtrls::CMFCButtonEx* m_loadPicture;
    CustomUICtrls::CMFCButtonEx* m_pastePicture;
    CustomUICtrls::CMFCButtonEx* m_deletePicture;
    CustomUICtrls::CMFCButtonEx* m_webPicture;
    QLineEdit* m_nop;
    CustomUICtrls::CMFCButtonEx* m_calculateNop;
    CustomUICtrls::CMultiLineListBox* m_shared;
    QLabel* m_plr;
    QLineEdit* m_pfh;
    CPicture m_shownPicture;
    CImageList m_accessPointImages;
};
