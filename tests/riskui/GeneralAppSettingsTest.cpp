#include "RecordingApp.h"
#include "riskui/CGeneralAppSettings.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

using RiskAssessmentUI::CGeneralAppSettings;
using Preferences = RisksAssessmentSpace::CPreferencesConfiguration;

namespace {

class GeneralAppSettingsTest : public ::testing::Test
{
protected:
    template <class Control>
    Control* settingsControl(int id)
    {
        auto* control = page.findChild<Control*>(QString::number(id));
        EXPECT_TRUE(control) << "control " << id;
        return control;
    }
    void setResolution(const QString& width, const QString& height)
    {
        settingsControl<QLineEdit>(CGeneralAppSettings::IDC_WIDTH)->setText(width);
        settingsControl<QLineEdit>(CGeneralAppSettings::IDC_HEIGHT)->setText(height);
        QTest::mouseClick(settingsControl<QPushButton>(CGeneralAppSettings::IDC_SET), Qt::LeftButton);
    }

    RecordingApp app;
    Preferences preferences;
    CGeneralAppSettings page{&preferences, nullptr};
};

} // namespace

TEST_F(GeneralAppSettingsTest, EachCheckBoxWritesItsSwitchAtOnce)
{
    const struct
    {
        int id;
        bool (Preferences::*get)() const;
    } cases[] = {{CGeneralAppSettings::IDC_AUTOSAVE, &Preferences::IsAutoSaveBackupEnabled},
                 {CGeneralAppSettings::IDC_ASKSFONSRS, &Preferences::IsAskUserSFOnSRSWhenLinking},
                 {CGeneralAppSettings::IDC_SPELLCHECK, &Preferences::IsSpellCheckEnabled},
                 {CGeneralAppSettings::IDC_VDMALOAD, &Preferences::IsVDMALoadOnStartUp}};
    page.show();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        auto* box = settingsControl<QCheckBox>(c.id);
        const bool before = (preferences.*c.get)();
        EXPECT_EQ(box->isChecked(), before);
        const uint32_t otherFlags = preferences.GetFlags();
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(4, box->height() / 2));
        EXPECT_EQ((preferences.*c.get)(), !before);
        EXPECT_EQ(__builtin_popcount(preferences.GetFlags() ^ otherFlags), 1); // only its own bit
    }
    EXPECT_TRUE(app.boxes.empty());
}

TEST_F(GeneralAppSettingsTest, ResolutionOutsideItsRangeIsRefusedAndTheLimitsAreAccepted)
{
    page.show();
    const struct
    {
        const char* width;
        const char* height;
        const char* message;
    } refused[] = {{"319", "480", "Please enter an integer between 320 and 4096."},
                   {"640", "239", "Please enter an integer between 240 and 4096."},
                   {"4097", "480", "Please enter an integer between 320 and 4096."},
                   {"", "480", "Please enter an integer."}};
    for (const auto& c : refused) {
        SCOPED_TRACE(c.width + std::string("x") + c.height);
        app.boxes.clear();
        setResolution(QLatin1String(c.width), QLatin1String(c.height));
        ASSERT_EQ(app.boxes.size(), 1u);
        EXPECT_EQ(app.boxes[0].prompt, QLatin1String(c.message));
        EXPECT_EQ(preferences.GetSamplingXRes(), Preferences::MinSamplingXRes);
        EXPECT_EQ(preferences.GetSamplingYRes(), Preferences::MinSamplingYRes);
    }

    app.boxes.clear();
    setResolution(QStringLiteral("4096"), QStringLiteral("4096"));
    EXPECT_TRUE(app.boxes.empty());
    EXPECT_EQ(preferences.GetSamplingXRes(), 4096);
    EXPECT_EQ(preferences.GetSamplingYRes(), 4096);
    setResolution(QStringLiteral("320"), QStringLiteral("240"));
    EXPECT_EQ(preferences.GetSamplingXRes(), 320);
    EXPECT_EQ(preferences.GetSamplingYRes(), 240);
}

TEST_F(GeneralAppSettingsTest, ARefusedResolutionKeepsACheckBoxClickFromWriting)
{
    page.show();
    settingsControl<QLineEdit>(CGeneralAppSettings::IDC_WIDTH)->setText(QStringLiteral("100"));
    const bool before = preferences.IsSpellCheckEnabled();
    auto* box = settingsControl<QCheckBox>(CGeneralAppSettings::IDC_SPELLCHECK);
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(4, box->height() / 2));
    EXPECT_EQ(preferences.IsSpellCheckEnabled(), before);
    ASSERT_EQ(app.boxes.size(), 1u);
}

TEST_F(GeneralAppSettingsTest, ThePageShowsThePreferencesItWasGivenAndItsTranslatedTexts)
{
    Preferences custom;
    custom.SetSpellCheck(false);
    custom.SetAutoSaveBackup(true);
    ASSERT_EQ(custom.SetSamplingResolution(1024, 768), 1);
    app.texts[{QStringLiteral("MOVREK_UI"), QStringLiteral("CHK_ENABLESCHK")}] = QStringLiteral("Rechtschreibung");
    CGeneralAppSettings other(&custom, nullptr);
    EXPECT_EQ(other.objectName(), QStringLiteral("435"));
    EXPECT_FALSE(other.findChild<QCheckBox*>(QStringLiteral("1638"))->isChecked());
    EXPECT_EQ(other.findChild<QCheckBox*>(QStringLiteral("1638"))->text(), QStringLiteral("Rechtschreibung"));
    EXPECT_EQ(other.findChild<QCheckBox*>(QStringLiteral("1636"))->text(), QStringLiteral("Enable auto save"));
    EXPECT_TRUE(other.findChild<QCheckBox*>(QStringLiteral("1636"))->isChecked());
    EXPECT_EQ(other.findChild<QLineEdit*>(QStringLiteral("1927"))->text(), QStringLiteral("1024"));
    EXPECT_EQ(other.findChild<QLineEdit*>(QStringLiteral("1928"))->text(), QStringLiteral("768"));
}
