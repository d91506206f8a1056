#pragma once

#include "riskdata/CPreferencesConfiguration.h"

#include <QWidget>

#include <initializer_list>
#include <utility>
#include <vector>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;

namespace RiskAssessmentUI {

// The "Hazard's Table Display Options" page of the preferences: row heights, the forced
// picture height, text scale, icon size, colour schema and what a double click on a picture
// cell does. Every change goes into the preferences object at once; keeping it is the
// dialog's business.
class CHazardGridCfgDlg : public QWidget
{
    Q_OBJECT
public:
    using Preferences = RisksAssessmentSpace::CPreferencesConfiguration;
    enum ControlId {
        IDD = 432,
        IDC_AUTOSIZEROWS = 1636,
        IDC_FORCEIMGHEIGHT = 1637,
        IDC_IMGHEIGHT = 1536,
        IDC_FRAME_TXTSCALE = 1853,
        IDC_TXTSCALEFROMOS = 1851,
        IDC_TXTSCALE1TO1 = 1852,
        IDC_FRAME_ICONSIZE = 1849,
        IDC_ICONSTANDARD = 1559,
        IDC_ICONX2 = 1560,
        IDC_ICONX3 = 1562,
        IDC_FRAME_CLRSCHEMA = 1850,
        IDC_SCHEMALIGHT = 1847,
        IDC_SCHEMADARK = 1848,
        IDC_FRAME_DBLCLICKIMG = 1858,
        IDC_IMGFROMFILE = 1855,
        IDC_IMGFROMWEBCAM = 1856,
        IDC_IMGFROMVIDEO = 1857
    };
    // The heights the list offers, and the one stored when it has no selection.
    static constexpr int FirstImageHeight = 32;
    static constexpr int LastImageHeight = 480;
    static constexpr int ImageHeightStep = 32;

    // The preferences object stays the caller's.
    CHazardGridCfgDlg(Preferences* preferences, QWidget* parent);

private:
    // A radio group, its value the index of the checked button (-1 none) and how the value
    // goes into the preferences.
    struct RadioGroup
    {
        QButtonGroup* buttons;
        int* value;
        void (*store)(Preferences&, int);
    };

    void buildControls();
    QGroupBox* addRadioGroup(int frameId, const QString& title, std::initializer_list<std::pair<int, QString>> radios,
                             int* value, void (*store)(Preferences&, int));
    void TranslateStaticCtrls();
    void fillImageHeights();
    // Controls to the variables when saving, else the variables to the controls.
    void DoDataExchange(bool save);
    void OnAutoSizeRowsClicked();
    void OnForceImageHeightClicked();
    void OnImageHeightChanged();
    void OnRadioClicked(const RadioGroup& group);

    Preferences* m_preferences;
    bool m_autoSizeRows;
    bool m_forceImageHeight;
    int m_imageHeight;
    int m_colorSchema;
    int m_iconType;
    int m_fixedTextScale;
    int m_pictureSource;

    QCheckBox* m_autoSizeRowsBox;
    QCheckBox* m_forceImageHeightBox;
    QComboBox* m_imageHeights;
    QLabel* m_pixelsLabel;
    std::vector<RadioGroup> m_radioGroups;
};

} // namespace RiskAssessmentUI
