// The drive safety functions of IEC 61800-5-2 chosen as a measure, over the shipped tables and
// the program's drive diagrams.
#include "AppServicesFixture.h"
#include "TestData.h"

#include "controls/CComboBoxImg.h"
#include "norms/CalculatorRegistry.h"
#include "norms/dialogs/CIEC61800_5_2Dlg.h"
#include "norms/dialogs/InformationCalculators.h"
#include "riskdata/MCData.h"
#include "riskdata/RiskData.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>

using NormativeDialogs::CIEC61800_5_2Dlg;
using Values = RisksAssessmentSpace::collectionOfValueItemForDialog;

namespace {
class DriveFunctions : public AppServicesFixture
{
protected:
    void SetUp() override
    {
        AppServicesFixture::SetUp();
        QFile sql(testDataPath(QStringLiteral("../../resources/databases/movrekdata_en/420_drives.sql")));
        ASSERT_TRUE(sql.open(QIODevice::ReadOnly));
        exec(QStringLiteral("BEGIN; DROP TABLE [IEC-61800-5-2-TYPES_EN]; DROP TABLE [IEC-61800-5-2_EN];")
             + QString::fromUtf8(sql.readAll()) + QStringLiteral("COMMIT;"));
        insert("MOVREK_UI", {{"IDC_STATICAPPLIEDMC", "Applied corrective measures:"}});
        host->tempFolder = QDir(dir.path()).filePath(QStringLiteral("tmp"));
        host->LoadReferenceCaches();
        measure.SetSFId(7); // OK asks nothing
    }
    void open(CIEC61800_5_2Dlg& dialog)
    {
        dialog.SetMCData(&measure, &hazard);
        dialog.SetOperation(QStringLiteral("IEC-61800-5-2"));
        dialog.OnInitDialog();
    }
    template <class Control = QWidget>
    static Control* child(QWidget& dialog, int id)
    {
        auto* control = dialog.findChild<Control*>(QString::number(id));
        EXPECT_TRUE(control) << id;
        return control;
    }
    static void choose(QWidget& dialog, int id, const QString& text)
    {
        auto* list = child<QComboBox>(dialog, id);
        const int index = list->findText(text);
        ASSERT_GE(index, 0) << text.toStdString();
        list->setCurrentIndex(index);
        emit list->activated(index);
    }
    static QStringList texts(QWidget& dialog, int id)
    {
        QStringList all;
        auto* list = child<QComboBox>(dialog, id);
        for (int i = 0; i < list->count(); ++i)
            all << list->itemText(i);
        return all;
    }
    QStringList diagrams() const
    {
        return QDir(NormativeDialogs::CalculatorRegistry::TemporaryFolder())
            .entryList({QStringLiteral("vav*.tmp")}, QDir::Files);
    }

    RisksAssessmentSpace::MCData measure;
    RisksAssessmentSpace::RiskData hazard;
};
} // namespace

TEST_F(DriveFunctions, AFunctionOfTwoTypesIsListedUnderBoth)
{
    CIEC61800_5_2Dlg dialog(nullptr, nullptr);
    open(dialog);
    EXPECT_EQ(child<QComboBox>(dialog, CIEC61800_5_2Dlg::IdType)->currentText(), "Stopping functions");
    EXPECT_EQ(texts(dialog, CIEC61800_5_2Dlg::IdFunction),
              QStringList({"Safe torque off", "Safe stop 1", "Safe stop 2", "Safe operating stop"}));
    choose(dialog, CIEC61800_5_2Dlg::IdType, QStringLiteral("Position and direction monitoring functions"));
    EXPECT_EQ(texts(dialog, CIEC61800_5_2Dlg::IdFunction),
              QStringList({"Safe operating stop", "Safely-limited position", "Safely-limited increment", "Safe direction",
                           "Safe cam"}));
    EXPECT_EQ(child<QLabel>(dialog, CIEC61800_5_2Dlg::IdAppliedMC)->text(), "Applied corrective measures");
}

TEST_F(DriveFunctions, TheChosenFunctionsDiagramIsTheOnlyFileLeftForTheWizard)
{
    QString handed;
    {
        CIEC61800_5_2Dlg dialog(nullptr, nullptr);
        open(dialog);
        EXPECT_EQ(dialog.GetIEC61800Type(), 1) << "the editor starts at safe torque off";
        EXPECT_TRUE(child(dialog, NormativeDialogs::CTableOpDlg::IdOk)->isEnabled());
        choose(dialog, CIEC61800_5_2Dlg::IdFunction, QStringLiteral("Safe stop 2"));
        choose(dialog, CIEC61800_5_2Dlg::IdFunction, QStringLiteral("Safe stop 1"));
        EXPECT_EQ(diagrams(), QStringList{QFileInfo(dialog.GetPictureFile()).fileName()});
        EXPECT_EQ(QImage(dialog.GetPictureFile()), host->GetIEC61800ImageByIndex(1).convertToFormat(QImage::Format_RGB32));
        dialog.OnOK();
        ASSERT_EQ(dialog.result(), QDialog::Accepted);
        EXPECT_EQ(dialog.GetResult().strResult, "Safe stop 1");
        handed = dialog.GetResult().strPicture1;
        EXPECT_EQ(handed, dialog.GetPictureFile());
    }
    EXPECT_TRUE(QFile::exists(handed)) << "the wizard takes it into the measure";
    ASSERT_TRUE(QFile::remove(handed));
    {
        CIEC61800_5_2Dlg cancelled(nullptr, nullptr);
        open(cancelled);
        EXPECT_EQ(diagrams().size(), 1);
    }
    EXPECT_TRUE(diagrams().isEmpty()) << "a cancelled choice leaves no file";
}

TEST_F(DriveFunctions, ReopeningRestoresTheTypeAndFunction)
{
    Values saved;
    {
        CIEC61800_5_2Dlg dialog(nullptr, nullptr);
        open(dialog);
        choose(dialog, CIEC61800_5_2Dlg::IdType, QStringLiteral("Position and direction monitoring functions"));
        choose(dialog, CIEC61800_5_2Dlg::IdFunction, QStringLiteral("Safe direction"));
        dialog.OnOK();
        ASSERT_EQ(dialog.result(), QDialog::Accepted);
        saved = dialog.GetResult().savedValues;
        QFile::remove(dialog.GetResult().strPicture1);
    }
    {
        CIEC61800_5_2Dlg again(nullptr, &saved);
        open(again);
        EXPECT_EQ(child<QComboBox>(again, CIEC61800_5_2Dlg::IdType)->currentText(),
                  "Position and direction monitoring functions");
        EXPECT_EQ(child<QComboBox>(again, CIEC61800_5_2Dlg::IdFunction)->currentText(), "Safe direction");
        EXPECT_EQ(again.GetIEC61800Type(), 12);
    }
    // A function no longer listed under the saved type falls back to the type's first.
    saved.UpdateValue(CIEC61800_5_2Dlg::IdFunction, QVariant::fromValue<qint32>(1));
    CIEC61800_5_2Dlg stale(nullptr, &saved);
    open(stale);
    EXPECT_EQ(child<QComboBox>(stale, CIEC61800_5_2Dlg::IdFunction)->currentText(), "Safe operating stop");
}

TEST_F(DriveFunctions, AFunctionWithoutDiagramCannotBeTaken)
{
    CIEC61800_5_2Dlg dialog(nullptr, nullptr);
    open(dialog);
    choose(dialog, CIEC61800_5_2Dlg::IdType, QStringLiteral("Torque and temperature functions"));
    choose(dialog, CIEC61800_5_2Dlg::IdFunction, QStringLiteral("Safe torque range")); // id 19 has no diagram
    EXPECT_TRUE(dialog.GetPictureFile().isEmpty());
    EXPECT_FALSE(child(dialog, NormativeDialogs::CTableOpDlg::IdOk)->isEnabled());

    NormativeDialogs::CalculatorRegistry registry;
    NormativeDialogs::RegisterInformationCalculators(registry);
    EXPECT_TRUE(dynamic_cast<CIEC61800_5_2Dlg*>(
        registry.Create(QStringLiteral("IEC-61800-5-2"), nullptr, nullptr, nullptr).get()));
}
