#include "BuiltLanguageDb.h"

#include "controls/CMFCButtonEx.h"
#include "controls/CNumEditCtrl.h"
#include "norms/SurfaceTemperature.h"
#include "norms/dialogs/CEN563Dlg.h"

#include <QComboBox>
#include <QLabel>
#include <QRadioButton>

using NormativeDialogs::CEN563Dlg;
using RisksAssessmentSpace::collectionOfValueItemForDialog;

namespace {

class SurfaceTemperature : public BuiltLanguageDb
{
protected:
    template <class Control>
    static Control* control(CEN563Dlg& dialog, int id)
    {
        return dialog.findChild<Control*>(QString::number(id));
    }
    static void choose(CEN563Dlg& dialog, int id, const QString& text)
    {
        QComboBox* combo = control<QComboBox>(dialog, id);
        const int index = combo->findText(text);
        ASSERT_GE(index, 0) << text.toStdString();
        combo->setCurrentIndex(index);
    }
    static void enter(CEN563Dlg& dialog, const QString& temperature, bool fahrenheit = false)
    {
        control<QRadioButton>(dialog, fahrenheit ? CEN563Dlg::IdFahrenheit : CEN563Dlg::IdCelsius)->click();
        control<CustomUICtrls::CNumEditCtrl>(dialog, CEN563Dlg::IdTemperature)->setText(temperature);
    }
    static bool okEnabled(CEN563Dlg& dialog) { return control<QWidget>(dialog, 1)->isEnabled(); }
};

// ISO 13732-1:2006, Table 2: burn thresholds (°C) for contact periods of 1 min and longer,
// typed from the standard.
struct ThresholdCase
{
    const char* material;
    const char* contact;
    int threshold;
};
const ThresholdCase Iso13732Table2[] = {
    {"Uncoated metal", "1 min", 51},
    {"Coated metal", "1 min", 51},
    {"Ceramics, glass and stone materials", "1 min", 56},
    {"Plastics", "1 min", 60},
    {"Wood", "1 min", 60},
    {"Uncoated metal", "10 min", 48},
    {"Coated metal", "10 min", 48},
    {"Ceramics, glass and stone materials", "10 min", 48},
    {"Plastics", "10 min", 48},
    {"Wood", "10 min", 48},
    {"Uncoated metal", "8 h and longer", 43},
    {"Coated metal", "8 h and longer", 43},
    {"Ceramics, glass and stone materials", "8 h and longer", 43},
    {"Plastics", "8 h and longer", 43},
    {"Wood", "8 h and longer", 43},
};

} // namespace

TEST(SurfaceTemperatureRule, FahrenheitIsTruncatedToWholeCelsius)
{
    using namespace NormativeDialogs::SurfaceTemperature;
    EXPECT_EQ(Celsius(212.0f, true), 100);
    EXPECT_EQ(Celsius(33.0f, true), 0);
    EXPECT_EQ(Celsius(123.9f, true), 51) << "51.06 degrees Celsius";
    EXPECT_EQ(Celsius(123.7f, true), 50) << "50.94 degrees Celsius";
    EXPECT_EQ(Celsius(-40.0f, true), -40);
    EXPECT_EQ(Celsius(51.9f, false), 51);
    EXPECT_EQ(Celsius(-3.5f, false), -3);
    EXPECT_EQ(Celsius(4.0e9f, false), 2147483647) << "bounded, not undefined";
    EXPECT_TRUE(NeedsMeasures(60, {65, 60}));
    EXPECT_FALSE(NeedsMeasures(59, {65, 60}));
    EXPECT_TRUE(NeedsMeasures(48, {48, 48}));
    EXPECT_FALSE(NeedsMeasures(47, {48, 48}));
}

TEST_F(SurfaceTemperature, EveryShippedThresholdIsTheStandards)
{
    CEN563Dlg dialog(nullptr, nullptr);
    ASSERT_TRUE(dialog.OnInitDialog());
    EXPECT_EQ(control<QComboBox>(dialog, CEN563Dlg::IdMaterial)->count(), 5);
    EXPECT_EQ(control<QComboBox>(dialog, CEN563Dlg::IdContactTime)->count(), 3);
    for (const ThresholdCase& c : Iso13732Table2) {
        choose(dialog, CEN563Dlg::IdMaterial, QString::fromUtf8(c.material));
        choose(dialog, CEN563Dlg::IdContactTime, QString::fromUtf8(c.contact));
        enter(dialog, QString::number(c.threshold));
        EXPECT_TRUE(dialog.IsApplied()) << c.material << " " << c.contact;
        EXPECT_TRUE(dialog.GetPreResultStr().contains(QStringLiteral("Burn threshold: %1 °C").arg(c.threshold)))
            << dialog.GetPreResultStr().toStdString();
        enter(dialog, QString::number(c.threshold - 1));
        EXPECT_FALSE(dialog.IsApplied()) << c.material << " " << c.contact;
        EXPECT_TRUE(okEnabled(dialog));
    }
}

TEST_F(SurfaceTemperature, ARangeNeedsMeasuresFromItsLowerEnd)
{
    exec(QStringLiteral("INSERT INTO [EN-563-MATERIALES_EN] (ID, Descripcion) VALUES (9, 'Aluminium');"
                        "INSERT INTO [EN-563_EN] (ID, Material, TContacto, MaxTemp, MinTemp) VALUES (99, 9, 1, 65, 60);"));
    CEN563Dlg dialog(nullptr, nullptr);
    dialog.OnInitDialog();
    choose(dialog, CEN563Dlg::IdMaterial, QStringLiteral("Aluminium"));
    choose(dialog, CEN563Dlg::IdContactTime, QStringLiteral("1 min"));
    enter(dialog, QStringLiteral("60"));
    EXPECT_TRUE(dialog.IsApplied());
    EXPECT_EQ(dialog.GetPreResultStr(),
              QStringLiteral("Measured temperature: 60 °C\r\nMaterial: Aluminium\r\nContact time: 1 min\r\n"
                             "Burn threshold: 60 °C to 65 °C\r\nCorrective measures are needed, the temperature "
                             "exceeds or is within the burn threshold."));
    enter(dialog, QStringLiteral("59"));
    EXPECT_FALSE(dialog.IsApplied());
    EXPECT_TRUE(dialog.GetPreResultStr().endsWith(
        QStringLiteral("No corrective actions are required, the temperature is below the burn threshold.")));
    EXPECT_EQ(control<QLabel>(dialog, CEN563Dlg::IdResult)->text(), dialog.GetPreResultStr());
}

TEST_F(SurfaceTemperature, FahrenheitIsShownInCelsius)
{
    CEN563Dlg dialog(nullptr, nullptr);
    dialog.OnInitDialog();
    choose(dialog, CEN563Dlg::IdMaterial, QStringLiteral("Wood"));
    choose(dialog, CEN563Dlg::IdContactTime, QStringLiteral("1 min"));
    enter(dialog, QStringLiteral("212"), true);
    EXPECT_TRUE(dialog.GetPreResultStr().startsWith(QStringLiteral("Measured temperature: 100 °C")));
    EXPECT_TRUE(dialog.IsApplied());
    enter(dialog, QStringLiteral("33"), true);
    EXPECT_TRUE(dialog.GetPreResultStr().startsWith(QStringLiteral("Measured temperature: 0 °C")));
    EXPECT_FALSE(dialog.IsApplied());
    // Uncoated metal burns from 51 °C within a minute; 123.9 °F is 51.06 °C.
    choose(dialog, CEN563Dlg::IdMaterial, QStringLiteral("Uncoated metal"));
    enter(dialog, QStringLiteral("123.9"), true);
    EXPECT_TRUE(dialog.IsApplied()) << dialog.GetPreResultStr().toStdString();
}

TEST_F(SurfaceTemperature, WhatCannotBeRatedKeepsOkDisabled)
{
    exec(QStringLiteral("INSERT INTO [EN-563-MATERIALES_EN] (ID, Descripcion) VALUES (9, 'Aluminium');"));
    CEN563Dlg dialog(nullptr, nullptr);
    dialog.OnInitDialog();
    choose(dialog, CEN563Dlg::IdMaterial, QStringLiteral("Aluminium"));
    enter(dialog, QStringLiteral("70"));
    EXPECT_EQ(dialog.GetPreResultStr(), QStringLiteral("Error: could not get a valid value inside the table."));
    EXPECT_FALSE(okEnabled(dialog));
    dialog.OnBnClickedOk();
    EXPECT_NE(dialog.result(), QDialog::Accepted);

    choose(dialog, CEN563Dlg::IdMaterial, QStringLiteral("Wood"));
    EXPECT_TRUE(okEnabled(dialog));
    for (const char* text : {"abc", "-", ""}) {
        control<CustomUICtrls::CNumEditCtrl>(dialog, CEN563Dlg::IdTemperature)->setText(QString::fromLatin1(text));
        EXPECT_FALSE(okEnabled(dialog)) << text;
    }
}

TEST_F(SurfaceTemperature, MissingTablesLeaveTheListsEmpty)
{
    exec(QStringLiteral("DROP TABLE [EN-563-TIEMPOS_EN];"));
    CEN563Dlg dialog(nullptr, nullptr);
    EXPECT_FALSE(dialog.OnInitDialog());
    EXPECT_EQ(control<QComboBox>(dialog, CEN563Dlg::IdMaterial)->count(), 0);
    EXPECT_FALSE(okEnabled(dialog));
}

TEST_F(SurfaceTemperature, ReopeningRestoresTheInputsAndAnotherDialogsValuesAreIgnored)
{
    collectionOfValueItemForDialog saved;
    {
        CEN563Dlg dialog(nullptr, nullptr);
        dialog.OnInitDialog();
        EXPECT_EQ(dialog.GetSavedValues().GetItemCount(), 4);
        choose(dialog, CEN563Dlg::IdMaterial, QStringLiteral("Plastics"));
        choose(dialog, CEN563Dlg::IdContactTime, QStringLiteral("10 min"));
        enter(dialog, QStringLiteral("122"), true);
        control<CustomUICtrls::CMFCButtonEx>(dialog, 1)->click();
        ASSERT_EQ(dialog.result(), QDialog::Accepted);
        saved = dialog.GetSavedValues();
    }
    CEN563Dlg again(nullptr, &saved);
    again.OnInitDialog();
    EXPECT_EQ(control<QComboBox>(again, CEN563Dlg::IdMaterial)->currentText(), QStringLiteral("Plastics"));
    EXPECT_EQ(control<QComboBox>(again, CEN563Dlg::IdContactTime)->currentText(), QStringLiteral("10 min"));
    EXPECT_TRUE(control<QRadioButton>(again, CEN563Dlg::IdFahrenheit)->isChecked());
    EXPECT_TRUE(again.GetPreResultStr().startsWith(QStringLiteral("Measured temperature: 50 °C")));
    EXPECT_TRUE(again.IsApplied());

    // Saved by another dialog: the first material and time, 0 degrees, Celsius.
    saved.SetDialogId(184);
    CEN563Dlg other(nullptr, &saved);
    other.OnInitDialog();
    EXPECT_EQ(control<QComboBox>(other, CEN563Dlg::IdMaterial)->currentIndex(), 0);
    EXPECT_EQ(control<QComboBox>(other, CEN563Dlg::IdContactTime)->currentIndex(), 0);
    EXPECT_TRUE(control<QRadioButton>(other, CEN563Dlg::IdCelsius)->isChecked());
    EXPECT_TRUE(other.GetPreResultStr().startsWith(QStringLiteral("Measured temperature: 0 °C")));

    // A material the table no longer has leaves the first one chosen.
    saved.SetDialogId(CEN563Dlg::IDD);
    saved.UpdateValue(CEN563Dlg::IdMaterial, QVariant(77));
    CEN563Dlg gone(nullptr, &saved);
    gone.OnInitDialog();
    EXPECT_EQ(control<QComboBox>(gone, CEN563Dlg::IdMaterial)->currentIndex(), 0);
}
