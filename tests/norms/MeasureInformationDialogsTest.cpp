// The crushing-gap calculator and the information page, driven as the engineer does over the
// shipped tables and figures.
#include "GuardDialogFixture.h"

#include "controls/CMenuButtonImage.h"
#include "controls/CStaticPicture.h"
#include "norms/CalculatorRegistry.h"
#include "norms/dialogs/CEN349Dlg.h"
#include "norms/dialogs/CInfoDlg.h"
#include "norms/dialogs/GuardCalculators.h"
#include "norms/dialogs/InformationCalculators.h"

#include <QImage>

namespace {
QString imageFile(const QTemporaryDir& dir, const char* name)
{
    return QDir(dir.path()).filePath(QStringLiteral("imagenes/") + QString::fromLatin1(name));
}
} // namespace

// ISO 13854:2017, Table 1: the least gap a for each part of the body.
TEST_F(GuardDialogs, CrushingGapOfEachBodyPartWithItsFigure)
{
    CEN349Dlg dialog(nullptr, nullptr);
    open(dialog, QStringLiteral("EN-349"));
    const std::pair<const char*, int> gaps[] = {{"Body", 500}, {"Head (least favourable position)", 300},
                                                {"Leg", 180},  {"Foot", 120},
                                                {"Toes", 50},  {"Arm", 120},
                                                {"Hand, wrist, fist", 100}, {"Finger", 25}};
    EXPECT_EQ(child<QComboBox>(dialog, CEN349Dlg::IdBodyPart)->count(), int(std::size(gaps)));
    EXPECT_EQ(dialog.GetResultText(), "Safety distance a > 500 mm.") << "the first part is chosen";
    for (const auto& [part, gap] : gaps) {
        choose(dialog, CEN349Dlg::IdBodyPart, QString::fromLatin1(part));
        EXPECT_EQ(dialog.GetResultText(), QStringLiteral("Safety distance a > %1 mm.").arg(gap)) << part;
        EXPECT_TRUE(QFile::exists(dialog.GetResult().strPicture1)) << part;
        EXPECT_TRUE(okEnabled(dialog));
    }
    // A figure that is missing leaves no other part's figure in the record.
    choose(dialog, CEN349Dlg::IdBodyPart, QStringLiteral("Toes"));
    ASSERT_EQ(dialog.GetResult().strPicture1, imageFile(dir, "EN-349-toes.png"));
    ASSERT_TRUE(QFile::remove(imageFile(dir, "EN-349-foot.png")));
    choose(dialog, CEN349Dlg::IdBodyPart, QStringLiteral("Foot"));
    EXPECT_EQ(dialog.GetResultText(), "Safety distance a > 120 mm.");
    EXPECT_TRUE(dialog.GetResult().strPicture1.isEmpty());
    EXPECT_TRUE(host->boxes.empty());

    choose(dialog, CEN349Dlg::IdBodyPart, QStringLiteral("Arm"));
    dialog.OnOK();
    ASSERT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.GetResult().strResult, "Safety distance a > 120 mm.");

    // Reopened, the measure's body part is chosen again.
    Values saved = dialog.GetResult().savedValues;
    CEN349Dlg again(nullptr, &saved);
    open(again, QStringLiteral("EN-349"));
    EXPECT_EQ(child<QComboBox>(again, CEN349Dlg::IdBodyPart)->currentText(), "Arm");
}

TEST_F(GuardDialogs, CrushingGapWithoutRowsOrWithAStaleChoice)
{
    Values saved;
    saved.SetDialogId(CEN349Dlg::TemplateId);
    saved.AddControlValue(CEN349Dlg::IdBodyPart, QVariant::fromValue<qint32>(42));
    CEN349Dlg stale(nullptr, &saved);
    open(stale, QStringLiteral("EN-349"));
    EXPECT_EQ(child<QComboBox>(stale, CEN349Dlg::IdBodyPart)->currentText(), "Body");

    exec(QStringLiteral("DELETE FROM [EN-349_EN];"));
    CEN349Dlg empty(nullptr, nullptr);
    empty.SetMCData(&measure, &hazard);
    empty.SetOperation(QStringLiteral("EN-349"));
    EXPECT_FALSE(empty.OnInitDialog());
    EXPECT_EQ(child<QComboBox>(empty, CEN349Dlg::IdBodyPart)->count(), 0);
    empty.OnOK();
    EXPECT_NE(empty.result(), QDialog::Accepted);
}

TEST_F(GuardDialogs, InformationPageKeepsTheMeasuresPicturesUnlessCleared)
{
    QImage general(40, 30, QImage::Format_RGB32);
    general.fill(Qt::red);
    QImage detail(20, 50, QImage::Format_RGB32);
    detail.fill(Qt::blue);
    const QString generalFile = QDir(dir.path()).filePath(QStringLiteral("general.png"));
    const QString detailFile = QDir(dir.path()).filePath(QStringLiteral("detail.png"));
    ASSERT_TRUE(general.save(generalFile) && detail.save(detailFile));
    ASSERT_TRUE(measure.LoadPicture1(generalFile) && measure.LoadPicture2(detailFile));

    CInfoDlg dialog(nullptr, nullptr);
    open(dialog, QStringLiteral("INFO"));
    dialog.OnOK();
    ASSERT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(QImage(dialog.GetResult().strPicture1).size(), general.size());
    EXPECT_EQ(QImage(dialog.GetResult().strPicture2).size(), detail.size());

    CInfoDlg cleared(nullptr, nullptr);
    open(cleared, QStringLiteral("INFO"));
    child<CustomUICtrls::CMenuButtonImage>(cleared, CInfoDlg::IdDetailImage)->RemovePicture();
    cleared.OnOK();
    ASSERT_EQ(cleared.result(), QDialog::Accepted);
    EXPECT_FALSE(cleared.GetResult().strPicture1.isEmpty());
    EXPECT_TRUE(cleared.GetResult().strPicture2.isEmpty()) << "the wizard removes the measure's picture";
}

TEST_F(GuardDialogs, InformationPageOffersASafetyFunctionOutsideTheRootsWithoutOne)
{
    measure.SetSFId(0);
    const QString question =
        QStringLiteral("The corrective measure requires a safety function.\nDo you want to continue anyway?");
    for (const int root : {500, 502}) {
        CInfoDlg dialog(nullptr, nullptr);
        dialog.SetOptionPath({root, root + 1});
        open(dialog, QStringLiteral("INFO"));
        EXPECT_TRUE(child(dialog, CTableOpDlg::IdAssignSF)->isHidden()) << root;
        dialog.OnOK();
        EXPECT_EQ(dialog.result(), QDialog::Accepted) << root;
    }
    EXPECT_TRUE(host->prompts().empty());

    CInfoDlg dialog(nullptr, nullptr);
    dialog.SetOptionPath({3, 61});
    open(dialog, QStringLiteral("INFO"));
    EXPECT_FALSE(child(dialog, CTableOpDlg::IdAssignSF)->isHidden());
    host->boxAnswers = {MsgBox::IDNO};
    dialog.OnOK();
    EXPECT_EQ(host->prompts(), std::vector<QString>{question});
    EXPECT_NE(dialog.result(), QDialog::Accepted);
}

TEST_F(GuardDialogs, CrushingGapsAndTheInformationPageAreRegistered)
{
    CalculatorRegistry registry;
    RegisterGuardCalculators(registry);
    RegisterInformationCalculators(registry);
    EXPECT_TRUE(dynamic_cast<CEN349Dlg*>(registry.Create(QStringLiteral("EN-349"), nullptr, nullptr, nullptr).get()));
    EXPECT_TRUE(dynamic_cast<CInfoDlg*>(registry.Create(QStringLiteral("CInfoDlg"), nullptr, nullptr, nullptr).get()));
}
