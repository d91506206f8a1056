#pragma once

#include "riskdata/CPreferencesConfiguration.h"

#include <QWidget>

class IClock;
class IDocumentDialogs;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;

namespace CustomUICtrls {
class CStaticFontOutline;
}

namespace RiskAssessmentUI {

// The page of the preferences dialog that sets the stamp written over webcam captures. Every
// change goes into the preferences object at once and redraws the preview, which shows the
// stamp as a capture taken now would get it.
class CWebcamPreferencesDlg : public QWidget
{
    Q_OBJECT
public:
    using Preferences = RisksAssessmentSpace::CPreferencesConfiguration;
    enum ControlId {
        IDD = 434,
        IDC_OVERLAY = 1859,
        IDC_COLOR = 1860,
        IDC_DATETIME = 1861,
        IDC_COLORLABEL = 1862,
        IDC_TEXT = 1863,
        IDC_TEXTLABEL = 1864,
        IDC_FONTSIZE = 1865,
        IDC_PREVIEW = 1866,
        IDC_DAYFIRST = 1867,
        IDC_MONTHFIRST = 1868,
        IDC_FONTSIZELABEL = 1026
    };
    static constexpr int MinFontSize = 6;
    static constexpr int MaxFontSize = 256;

    // The colour is chosen through the dialogs' ChooseColor (none: the colour stays); the
    // preview's date and time come from the clock.
    CWebcamPreferencesDlg(Preferences* preferences, QWidget* parent, IDocumentDialogs* dialogs = nullptr,
                          const IClock* clock = nullptr);

private:
    void OnInitDialog();
    void OnOverlayClicked();
    void OnColorClicked();
    void OnDateTimeClicked();
    void OnDateOrderClicked(int order);
    void OnTextChanged(const QString& text);
    void OnFontSizeChanged(int size);
    void enableOverlayControls(bool on);
    void showColor();
    void updatePreview();

    Preferences* m_preferences;
    IDocumentDialogs* m_dialogs;
    const IClock& m_clock;
    QCheckBox* m_overlay;
    QLabel* m_colorLabel;
    QPushButton* m_color;
    QCheckBox* m_dateTime;
    QRadioButton* m_dayFirst;
    QRadioButton* m_monthFirst;
    QLabel* m_textLabel;
    QLineEdit* m_text;
    QLabel* m_fontSizeLabel;
    QSpinBox* m_fontSize;
    CustomUICtrls::CStaticFontOutline* m_preview;
};

} // namespace RiskAssessmentUI
