#include "../document/DocumentTestHost.h"
#include "AppServicesFixture.h"
#include "controls/CStaticFontOutline.h"
#include "platform/ColorRef.h"
#include "riskui/CWebcamPreferencesDlg.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>

#include <gtest/gtest.h>

#include <optional>

using RiskAssessmentUI::CWebcamPreferencesDlg;
using Page = CWebcamPreferencesDlg;

namespace {

// The colour dialog answers with the colour set, Cancel without one.
struct WebcamPageDialogs : DocumentTestHost::ScriptedDialogs
{
    std::optional<quint32> colour;
    int asked = 0;
    bool ChooseColor(QWidget*, quint32& chosen) override
    {
        ++asked;
        if (!colour)
            return false;
        chosen = *colour;
        return true;
    }
};

class WebcamPreferencesPage : public AppServicesFixture
{
protected:
    void SetUp() override
    {
        AppServicesFixture::SetUp();
        // The font size label's section, as the shipped language has it.
        exec(QStringLiteral("CREATE TABLE [RODEDEZAV_UI_EN] (CtrlID TEXT, Descripcion TEXT);"));
        prefs.SetCameraOverlayTxt(true);
        prefs.SetCameraOverlayDateTime(true);
        prefs.SetCameraOverlayText(QStringLiteral("Line 3"));
        prefs.SetCameraOverlayColor(RGBValue(255, 0, 0));
        prefs.SetCameraOverlayFontHeight(20);
        clock.now = QDateTime(QDate(2026, 3, 4), QTime(5, 6, 7));
    }
    void open()
    {
        page = std::make_unique<CWebcamPreferencesDlg>(&prefs, nullptr, &dialogs, &clock);
        page->show();
    }
    template <class Control>
    Control* control(int id) const
    {
        return page->findChild<Control*>(QString::number(id));
    }
    void click(int id) const { QTest::mouseClick(control<QAbstractButton>(id), Qt::LeftButton, {}, QPoint(5, 5)); }
    CustomUICtrls::CStaticFontOutline* preview() const
    {
        return control<CustomUICtrls::CStaticFontOutline>(Page::IDC_PREVIEW);
    }
    bool enabled(int id) const { return control<QWidget>(id)->isEnabled(); }

    RisksAssessmentSpace::CPreferencesConfiguration prefs;
    DocumentTestHost::FixedClock clock;
    WebcamPageDialogs dialogs;
    std::unique_ptr<CWebcamPreferencesDlg> page;
};

TEST_F(WebcamPreferencesPage, ShowsThePreferencesAndTheirStamp)
{
    insert("RODEDEZAV_UI", {{"SPIN_FONTSIZE", "Schriftgröße:"}});
    prefs.SetCameraOverlayDateMonthFirst(true);
    open();
    EXPECT_EQ(page->objectName(), QStringLiteral("434"));
    EXPECT_EQ(control<QCheckBox>(Page::IDC_OVERLAY)->text(), QStringLiteral("Add text overlay to camera captures."));
    EXPECT_EQ(control<QLabel>(Page::IDC_COLORLABEL)->text(), QStringLiteral("Overlay text color:"));
    EXPECT_EQ(control<QCheckBox>(Page::IDC_DATETIME)->text(), QStringLiteral("Include date and time"));
    EXPECT_EQ(control<QLabel>(Page::IDC_TEXTLABEL)->text(), QStringLiteral("User custom overlay text"));
    EXPECT_EQ(control<QLabel>(Page::IDC_FONTSIZELABEL)->text(), QStringLiteral("Schriftgröße:"));
    EXPECT_TRUE(control<QCheckBox>(Page::IDC_OVERLAY)->isChecked());
    EXPECT_TRUE(control<QCheckBox>(Page::IDC_DATETIME)->isChecked());
    EXPECT_TRUE(control<QRadioButton>(Page::IDC_MONTHFIRST)->isChecked());
    EXPECT_FALSE(control<QRadioButton>(Page::IDC_DAYFIRST)->isChecked());
    EXPECT_EQ(control<QLineEdit>(Page::IDC_TEXT)->text(), QStringLiteral("Line 3"));
    EXPECT_EQ(control<QSpinBox>(Page::IDC_FONTSIZE)->value(), 20);
    EXPECT_EQ(control<QSpinBox>(Page::IDC_FONTSIZE)->minimum(), 6);
    EXPECT_EQ(control<QSpinBox>(Page::IDC_FONTSIZE)->maximum(), 256);

    EXPECT_EQ(preview()->text(), QStringLiteral("Line 3, 03/04/2026 - 05:06:07"));
    EXPECT_EQ(preview()->font().pixelSize(), 20);
    EXPECT_EQ(preview()->font().weight(), QFont::Bold);
    EXPECT_EQ(preview()->font().family(), QStringLiteral("Arial"));
    EXPECT_EQ(preview()->FillColor(), QColor(255, 0, 0));
    EXPECT_EQ(preview()->OutlineColor(), page->palette().color(QPalette::WindowText));
    EXPECT_TRUE(host->boxes.empty());
}

TEST_F(WebcamPreferencesPage, TheDateOrderRadiosSetTheBitAndThePreview)
{
    open();
    EXPECT_TRUE(control<QRadioButton>(Page::IDC_DAYFIRST)->isChecked());
    EXPECT_EQ(preview()->text(), QStringLiteral("Line 3, 04/03/2026 - 05:06:07"));
    clock.now = QDateTime(QDate(2027, 12, 1), QTime(23, 0, 9));
    click(Page::IDC_MONTHFIRST);
    EXPECT_TRUE(prefs.IsCameraOverlayDateMonthFirst());
    EXPECT_EQ(preview()->text(), QStringLiteral("Line 3, 12/01/2027 - 23:00:09"));
    click(Page::IDC_DAYFIRST);
    EXPECT_FALSE(prefs.IsCameraOverlayDateMonthFirst());
    EXPECT_EQ(preview()->text(), QStringLiteral("Line 3, 01/12/2027 - 23:00:09"));
}

TEST_F(WebcamPreferencesPage, TurningTheOverlayOffClearsTheDateAndOnLeavesItOff)
{
    open();
    const int overlayControls[] = {Page::IDC_COLOR,    Page::IDC_COLORLABEL, Page::IDC_DATETIME, Page::IDC_DAYFIRST,
                                   Page::IDC_MONTHFIRST, Page::IDC_TEXT,     Page::IDC_TEXTLABEL};
    click(Page::IDC_OVERLAY);
    EXPECT_FALSE(prefs.IsCameraOverlayTxtEnabled());
    EXPECT_FALSE(prefs.IsCameraOverlayDateTimeEnabled());
    EXPECT_FALSE(control<QCheckBox>(Page::IDC_DATETIME)->isChecked());
    for (int id : overlayControls)
        EXPECT_FALSE(enabled(id)) << id;
    EXPECT_TRUE(enabled(Page::IDC_FONTSIZE));
    EXPECT_EQ(preview()->text(), QStringLiteral("Line 3")); // the custom text stays in the preview

    click(Page::IDC_OVERLAY);
    EXPECT_TRUE(prefs.IsCameraOverlayTxtEnabled());
    EXPECT_FALSE(prefs.IsCameraOverlayDateTimeEnabled());
    EXPECT_FALSE(control<QCheckBox>(Page::IDC_DATETIME)->isChecked());
    for (int id : overlayControls)
        EXPECT_TRUE(enabled(id)) << id;

    click(Page::IDC_DATETIME);
    EXPECT_TRUE(prefs.IsCameraOverlayDateTimeEnabled());
    EXPECT_EQ(preview()->text(), QStringLiteral("Line 3, 04/03/2026 - 05:06:07"));
}

TEST_F(WebcamPreferencesPage, TextAndFontSizeAreStoredAsTyped)
{
    open();
    auto* text = control<QLineEdit>(Page::IDC_TEXT);
    text->selectAll();
    QTest::keyClicks(text, QStringLiteral("Press 2"));
    EXPECT_EQ(prefs.GetCameraOverlayTxt(), QStringLiteral("Press 2"));
    EXPECT_EQ(preview()->text(), QStringLiteral("Press 2, 04/03/2026 - 05:06:07"));
    text->selectAll();
    QTest::keyClicks(text, QString(70, QLatin1Char('w')));
    EXPECT_EQ(prefs.GetCameraOverlayTxt(), QString(64, QLatin1Char('w')));

    auto* size = control<QSpinBox>(Page::IDC_FONTSIZE);
    size->setFocus();
    size->selectAll();
    QTest::keyClicks(size, QStringLiteral("3"));
    EXPECT_EQ(prefs.GetCameraOverlayFontHeight(), 20); // 3 is below the range: nothing stored yet
    QTest::keyClicks(size, QStringLiteral("2"));
    EXPECT_EQ(prefs.GetCameraOverlayFontHeight(), 32);
    EXPECT_EQ(preview()->font().pixelSize(), 32);
    QTest::keyClicks(size, QStringLiteral("0"));
    EXPECT_EQ(prefs.GetCameraOverlayFontHeight(), 32); // 320 is above it
}

TEST_F(WebcamPreferencesPage, TheColourComesFromTheColourDialog)
{
    open();
    click(Page::IDC_COLOR);
    EXPECT_EQ(dialogs.asked, 1);
    EXPECT_EQ(prefs.GetCameraOverlayColor(), RGBValue(255, 0, 0)); // cancelled
    dialogs.colour = RGBValue(0, 0, 255);
    click(Page::IDC_COLOR);
    EXPECT_EQ(prefs.GetCameraOverlayColor(), RGBValue(0, 0, 255));
    EXPECT_EQ(preview()->FillColor(), QColor(0, 0, 255));
}

} // namespace
