#include "BuiltLanguageDb.h"

#include "controls/CMFCButtonEx.h"
#include "controls/CNumEditCtrl.h"
#include "norms/RadiationEmission.h"
#include "norms/dialogs/CRadiacionesDlg.h"

#include <QComboBox>
#include <QLabel>

using NormativeDialogs::CRadiacionesDlg;
using RisksAssessmentSpace::collectionOfValueItemForDialog;
namespace Emission = NormativeDialogs::RadiationEmission;

// EN 12198-1:2000+A1:2008, Table 1 (emission categories of optical radiation), typed from the
// standard: each upper bound belongs to its category.
TEST(RadiationEmissionRule, CategoriesOfTheStandardsBounds)
{
    const struct
    {
        int type;
        float irradiance;
        int category;
    } irradiance[] = {
        {Emission::Ultraviolet, 0.0f, 0},       {Emission::Ultraviolet, 0.0001f, 0}, {Emission::Ultraviolet, 0.0005f, 1},
        {Emission::Ultraviolet, 0.001f, 1},     {Emission::Ultraviolet, 0.0011f, 2}, {Emission::BlueLight, 0.001f, 0},
        {Emission::BlueLight, 0.005f, 1},       {Emission::BlueLight, 0.01f, 1},     {Emission::BlueLight, 0.011f, 2},
        {Emission::Infrared, 33.0f, 0},         {Emission::Infrared, 33.5f, 1},      {Emission::Infrared, 100.0f, 1},
        {Emission::Infrared, 100.5f, 2},        {Emission::Fields, 1.0f, -1},        {7, 1.0f, -1},
    };
    for (const auto& c : irradiance)
        EXPECT_EQ(Emission::CategoryOfIrradiance(c.type, c.irradiance), c.category) << c.type << " " << c.irradiance;
    const std::pair<float, int> radiance[] = {{10.0f, 0}, {10.5f, 1}, {100.0f, 1}, {100.5f, 2}};
    for (const auto& [value, category] : radiance)
        EXPECT_EQ(Emission::CategoryOfRadiance(value), category) << value;
    EXPECT_FALSE(Emission::RatedByRadiance(10.9f));
    EXPECT_TRUE(Emission::RatedByRadiance(11.0f));
}

namespace {

class RadiationEmission : public BuiltLanguageDb
{
protected:
    template <class Control>
    static Control* control(CRadiacionesDlg& dialog, int id)
    {
        return dialog.findChild<Control*>(QString::number(id));
    }
    static void chooseType(CRadiacionesDlg& dialog, int type)
    {
        auto* types = control<QComboBox>(dialog, CRadiacionesDlg::IdType);
        types->setCurrentIndex(types->findData(type));
    }
    static void enter(CRadiacionesDlg& dialog, int id, const QString& value)
    {
        control<CustomUICtrls::CNumEditCtrl>(dialog, id)->setText(value);
    }
    static void chooseRange(CRadiacionesDlg& dialog, const QString& range)
    {
        auto* ranges = control<QComboBox>(dialog, CRadiacionesDlg::IdFrequency);
        ranges->setCurrentIndex(ranges->findText(range));
        ASSERT_GE(ranges->currentIndex(), 0) << range.toStdString();
    }
    static QString categoryShown(CRadiacionesDlg& dialog)
    {
        return control<QLabel>(dialog, CRadiacionesDlg::IdCategory)->text();
    }
    static bool okEnabled(CRadiacionesDlg& dialog) { return control<QWidget>(dialog, 1)->isEnabled(); }
    static void clickOk(CRadiacionesDlg& dialog) { control<CustomUICtrls::CMFCButtonEx>(dialog, 1)->click(); }
};

} // namespace

TEST_F(RadiationEmission, IrradianceAndRadianceAreRatedAsTyped)
{
    CRadiacionesDlg dialog(nullptr, nullptr);
    ASSERT_TRUE(dialog.OnInitDialog());
    EXPECT_EQ(categoryShown(dialog), QStringLiteral("Not computed"));
    EXPECT_FALSE(okEnabled(dialog));
    chooseType(dialog, Emission::Ultraviolet);
    const std::pair<const char*, int> ultraviolet[] = {{"0.0001", 0}, {"0.0005", 1}, {"0.001", 1}, {"0.0011", 2}};
    for (const auto& [value, category] : ultraviolet) {
        enter(dialog, CRadiacionesDlg::IdIrradiance, QString::fromLatin1(value));
        EXPECT_EQ(dialog.GetCategory(), category) << value;
        EXPECT_EQ(categoryShown(dialog), QStringLiteral("Category: %1").arg(category)) << value;
        EXPECT_TRUE(okEnabled(dialog));
    }
    chooseType(dialog, Emission::Infrared);
    const std::pair<const char*, int> infrared[] = {{"33", 0}, {"100", 1}, {"100.5", 2}};
    for (const auto& [value, category] : infrared) {
        enter(dialog, CRadiacionesDlg::IdIrradiance, QString::fromLatin1(value));
        EXPECT_EQ(dialog.GetCategory(), category) << value;
    }
    enter(dialog, CRadiacionesDlg::IdIrradiance, QStringLiteral("abc"));
    EXPECT_EQ(dialog.GetCategory(), -1);
    EXPECT_FALSE(okEnabled(dialog));

    chooseType(dialog, Emission::BlueLight);
    enter(dialog, CRadiacionesDlg::IdAngle, QStringLiteral("10.9"));
    EXPECT_TRUE(control<QWidget>(dialog, CRadiacionesDlg::IdIrradiance)->isEnabled());
    EXPECT_FALSE(control<QWidget>(dialog, CRadiacionesDlg::IdRadiance)->isEnabled());
    enter(dialog, CRadiacionesDlg::IdAngle, QStringLiteral("11"));
    EXPECT_FALSE(control<QWidget>(dialog, CRadiacionesDlg::IdIrradiance)->isEnabled());
    EXPECT_TRUE(control<QWidget>(dialog, CRadiacionesDlg::IdRadiance)->isEnabled());
    const std::pair<const char*, int> radiance[] = {{"10", 0}, {"100", 1}, {"100.5", 2}};
    for (const auto& [value, category] : radiance) {
        enter(dialog, CRadiacionesDlg::IdRadiance, QString::fromLatin1(value));
        EXPECT_EQ(dialog.GetCategory(), category) << value;
    }
}

TEST_F(RadiationEmission, TheResultNamesTheValueInItsUnitAndAppliesFromCategoryOne)
{
    for (const auto& [value, applies] : std::vector<std::pair<QString, bool>>{{"0.0001", false}, {"0.0005", true}}) {
        CRadiacionesDlg dialog(nullptr, nullptr);
        dialog.OnInitDialog();
        chooseType(dialog, Emission::Ultraviolet);
        enter(dialog, CRadiacionesDlg::IdIrradiance, value);
        clickOk(dialog);
        ASSERT_EQ(dialog.result(), QDialog::Accepted);
        EXPECT_EQ(dialog.IsApplied(), applies) << value.toStdString();
        const QStringList lines = dialog.GetPreResultStr().split(QStringLiteral("\r\n"));
        ASSERT_GE(lines.size(), 10);
        EXPECT_EQ(lines[0], QStringLiteral("Ultraviolet radiation (180 nm to 400 nm)"));
        EXPECT_EQ(lines[2], QStringLiteral("Effective irradiance Eeff = %1 W/m² - Category %2")
                                .arg(value == "0.0001" ? "0.000100" : "0.000500")
                                .arg(applies ? 1 : 0));
        EXPECT_EQ(lines[5], QStringLiteral("Notes:"));
        EXPECT_TRUE(lines[6].startsWith(QStringLiteral("Effective irradiance Eeff (W/m2)")));
        EXPECT_EQ(lines[8], QStringLiteral("Restrictions and security measures:"));
        EXPECT_TRUE(lines[9].startsWith(applies ? QStringLiteral("Restrictions:") : QStringLiteral("No restriction.")));
    }
    CRadiacionesDlg infrared(nullptr, nullptr);
    infrared.OnInitDialog();
    chooseType(infrared, Emission::Infrared);
    enter(infrared, CRadiacionesDlg::IdIrradiance, QStringLiteral("150"));
    clickOk(infrared);
    EXPECT_TRUE(infrared.GetPreResultStr().contains(QStringLiteral("Effective irradiance Eeff = 150.000000 W/m² - Category 2")));
    EXPECT_TRUE(infrared.IsApplied());
    CRadiacionesDlg blue(nullptr, nullptr);
    blue.OnInitDialog();
    chooseType(blue, Emission::BlueLight);
    enter(blue, CRadiacionesDlg::IdAngle, QStringLiteral("20"));
    enter(blue, CRadiacionesDlg::IdRadiance, QStringLiteral("50"));
    clickOk(blue);
    EXPECT_TRUE(blue.GetPreResultStr().contains(QStringLiteral("Effective radiance Leff = 50.000000 W/(m²·sr) - Category 1")));
}

TEST_F(RadiationEmission, FieldsTakeTheCategoryOfTheFrequencyRow)
{
    CRadiacionesDlg dialog(nullptr, nullptr);
    dialog.OnInitDialog();
    chooseType(dialog, Emission::Fields);
    EXPECT_EQ(dialog.GetCategory(), -1);
    EXPECT_FALSE(okEnabled(dialog));
    dialog.OnBnClickedOk();
    EXPECT_EQ(host->prompts(), std::vector<QString>{QStringLiteral("You must select the range of frequency for Category 4")});
    chooseRange(dialog, QStringLiteral("Category 1: 10 MHz to 400 MHz"));
    EXPECT_EQ(dialog.GetCategory(), 1);
    const int fields[] = {CRadiacionesDlg::IdElectric, CRadiacionesDlg::IdMagnetic, CRadiacionesDlg::IdInduction,
                          CRadiacionesDlg::IdPowerDensity};
    QStringList shown;
    for (const int id : fields)
        shown << control<QLabel>(dialog, id)->text();
    EXPECT_EQ(shown, (QStringList{"61", "0.16", "0.2", "10"}));
    clickOk(dialog);
    EXPECT_TRUE(dialog.GetPreResultStr().contains(
        QStringLiteral("Frequency range: Category 1: 10 MHz to 400 MHz - Category 1\r\nElectric field intensity E:61")));
    EXPECT_TRUE(dialog.IsApplied());
}

TEST_F(RadiationEmission, OkWithoutATypeSaysSo)
{
    CRadiacionesDlg dialog(nullptr, nullptr);
    dialog.OnInitDialog();
    EXPECT_FALSE(okEnabled(dialog));
    dialog.OnBnClickedOk();
    EXPECT_EQ(host->prompts(), std::vector<QString>{QStringLiteral("You must select a radiation type.")});
    EXPECT_NE(dialog.result(), QDialog::Accepted);
}

TEST_F(RadiationEmission, ReopeningRestoresTypeInputsAndRangeWithTheirCategory)
{
    collectionOfValueItemForDialog saved;
    {
        CRadiacionesDlg dialog(nullptr, nullptr);
        dialog.OnInitDialog();
        chooseType(dialog, Emission::BlueLight);
        enter(dialog, CRadiacionesDlg::IdAngle, QStringLiteral("5"));
        enter(dialog, CRadiacionesDlg::IdIrradiance, QStringLiteral("0.005"));
        clickOk(dialog);
        ASSERT_EQ(dialog.result(), QDialog::Accepted);
        saved = dialog.GetSavedValues();
    }
    CRadiacionesDlg again(nullptr, &saved);
    again.OnInitDialog();
    EXPECT_EQ(control<QComboBox>(again, CRadiacionesDlg::IdType)->currentData().toInt(), int(Emission::BlueLight));
    EXPECT_EQ(control<CustomUICtrls::CNumEditCtrl>(again, CRadiacionesDlg::IdAngle)->GetValue(), 5.0f);
    EXPECT_EQ(again.GetCategory(), 1);
    EXPECT_TRUE(okEnabled(again));

    collectionOfValueItemForDialog fields;
    {
        CRadiacionesDlg dialog(nullptr, nullptr);
        dialog.OnInitDialog();
        chooseType(dialog, Emission::Fields);
        chooseRange(dialog, QStringLiteral("Category 0: 2 GHz to 300 GHz"));
        clickOk(dialog);
        fields = dialog.GetSavedValues();
    }
    CRadiacionesDlg reopened(nullptr, &fields);
    reopened.OnInitDialog();
    EXPECT_EQ(control<QComboBox>(reopened, CRadiacionesDlg::IdFrequency)->currentText(),
              QStringLiteral("Category 0: 2 GHz to 300 GHz"));
    EXPECT_EQ(reopened.GetCategory(), 0);
}

TEST_F(RadiationEmission, AMissingTableIsSaidAndNothingCanBeEntered)
{
    exec(QStringLiteral("DROP TABLE [RADIACIONES_EN];"));
    CRadiacionesDlg dialog(nullptr, nullptr);
    EXPECT_FALSE(dialog.OnInitDialog());
    EXPECT_EQ(host->prompts(), std::vector<QString>{QStringLiteral("ERROR: Could not open radiation table")});
    EXPECT_FALSE(control<QWidget>(dialog, CRadiacionesDlg::IdIrradiance)->isEnabled());
    EXPECT_FALSE(okEnabled(dialog));
}
