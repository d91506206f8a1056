// The shipped measure tree opens the program's calculators: the wizard is walked down as the
// engineer walks it, choosing an option and clicking Next, and the calculator that opens is
// the real one over the shipped tables.
#include "BuiltLanguageDb.h"
#include "NextModalDialog.h"
#include "ProgramCalculators.h"
#include "ScriptedFileChooser.h"

#include "controls/CMenuButtonImage.h"
#include "controls/CMultiLineCheckListBox.h"
#include "norms/dialogs/CEN1037Dlg.h"
#include "norms/dialogs/CEN1037TabCtrl.h"
#include "norms/dialogs/CEN15066Dlg.h"
#include "norms/dialogs/CEN15066QSDlg.h"
#include "norms/dialogs/CEN999Dlg.h"
#include "norms/dialogs/CEN999Multi.h"
#include "norms/dialogs/CEN999ScannerDlg.h"
#include "riskdata/CRiskZone.h"
#include "riskdata/MCData.h"
#include "riskdata/RiskData.h"
#include "riskdata/RiskGenData.h"
#include "riskui/measures/CMCDialog.h"

#include <QDir>
#include <QImage>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <map>
#include <set>

using NormativeDialogs::CEN1037Dlg;
using RiskAssessmentUI::CMCDialog;

namespace {

// An option that runs a calculator, with the options above it from the first level down.
struct Leaf
{
    std::vector<int> path;
    int kind = 0;
    QString operation;
    QString operation2;
};

class ShippedMeasureTree : public BuiltLanguageDb
{
protected:
    void SetUp() override
    {
        BuiltLanguageDb::SetUp();
        host->tempFolder = QDir(dir.path()).filePath(QStringLiteral("tmp"));
        entry.SetCode(1);
    }

    std::unique_ptr<CMCDialog> openWizard()
    {
        auto wizard = std::make_unique<CMCDialog>(nullptr, 0);
        wizard->SetAccessPoint(&point);
        wizard->SetMCData(&measure, &hazard);
        wizard->SetHazardType(&entry);
        EXPECT_TRUE(wizard->OnInitDialog());
        return wizard;
    }

    // Chooses the option in the wizard's list and clicks Next; false when it is not listed.
    static bool choose(CMCDialog& wizard, int option)
    {
        auto* list = wizard.findChild<QListWidget*>(QString::number(CMCDialog::IDC_OPTIONS));
        for (int row = 0; row < list->count(); ++row)
            if (list->item(row)->data(Qt::UserRole).toInt() == option) {
                list->setCurrentRow(row);
                wizard.findChild<QPushButton*>(QString::number(CMCDialog::IDC_NEXT))->click();
                return true;
            }
        return false;
    }

    // The options of the shipped tree below root that run something, one for each operation.
    void collectLeaves(int root, std::vector<int> path, std::vector<Leaf>& leaves)
    {
        for (const auto& [option, description] : db.GetMCOptionsByRoot(root)) {
            path.push_back(option);
            if (db.OptionHasMoreOptions(option)) {
                collectLeaves(option, path, leaves);
            } else {
                Leaf leaf{path, 0, {}, {}};
                db.GetOperationForOption(option, leaf.kind, leaf.operation);
                db.GetOperation2ForOption(option, leaf.operation2);
                const bool known = std::any_of(leaves.begin(), leaves.end(), [&leaf](const Leaf& other) {
                    return other.kind == leaf.kind && other.operation == leaf.operation
                        && other.operation2 == leaf.operation2;
                });
                if (leaf.kind != 0 && !known)
                    leaves.push_back(leaf);
            }
            path.pop_back();
        }
    }

    // Ticks the item of the check list as the engineer does, with the space bar.
    static void tick(CustomUICtrls::CMultiLineCheckListBox* list, int row)
    {
        ASSERT_TRUE(list);
        ASSERT_LT(row, list->count());
        list->setFocus();
        list->setCurrentRow(row);
        QTest::keyClick(list, Qt::Key_Space);
    }

    RisksAssessmentSpace::CRiskZone point;
    RisksAssessmentSpace::RiskGenData entry;
    RisksAssessmentSpace::MCData measure;
    RisksAssessmentSpace::RiskData hazard;
};

} // namespace

// Every calculator the program registers opens from an option of the shipped tree, and a name
// that makes several calculators by the option's second operation opens each of them.
TEST_F(ShippedMeasureTree, EveryRegisteredCalculatorIsOpenedByAnOption)
{
    ProgramCalculators registered;
    std::vector<Leaf> leaves;
    collectLeaves(0, {}, leaves);
    ASSERT_FALSE(leaves.empty());
    std::map<QString, std::set<QString>> opened;
    for (const Leaf& leaf : leaves) {
        auto wizard = openWizard();
        registered.made.clear();
        QString shown;
        {
            NextModalDialog<QDialog> look([&shown](QDialog& dialog) {
                shown = QString::fromLatin1(dialog.metaObject()->className());
                dialog.reject();
            });
            for (const int option : leaf.path)
                ASSERT_TRUE(choose(*wizard, option)) << option;
        }
        ASSERT_EQ(registered.made.size(), 1u) << leaf.operation.toStdString() << " " << leaf.operation2.toStdString();
        EXPECT_EQ(shown, registered.made.front().className) << leaf.operation.toStdString();
        opened[registered.made.front().name].insert(shown);
    }
    for (const QString& name : registered.Names())
        EXPECT_TRUE(opened.count(name)) << name.toStdString() << " is opened by no option";
    using namespace NormativeDialogs;
    const std::map<QString, std::set<QString>> kinds = {
        {"EN-999",
         {CEN999Dlg::staticMetaObject.className(), CEN999Multi::staticMetaObject.className(),
          CEN999ScannerDlg::staticMetaObject.className()}},
        {"EN-15066", {CEN15066Dlg::staticMetaObject.className(), CEN15066QSDlg::staticMetaObject.className()}},
    };
    for (const auto& [name, classes] : kinds)
        EXPECT_EQ(opened[name], classes) << name.toStdString();
}

// The lock-out option of the complementary measures opens the start-up prevention calculator
// on the shipped measures; the measure ticked becomes the measure's result and the picture added
// its first picture, and choosing the option again shows them.
TEST_F(ShippedMeasureTree, TheLockOutOptionOpensTheStartUpCalculator)
{
    const ProgramCalculators registered;
    ScriptedFileChooser files;
    const QString photo = QDir(dir.path()).filePath(QStringLiteral("lock.png"));
    QImage lock(40, 30, QImage::Format_RGB32);
    lock.fill(Qt::red);
    ASSERT_TRUE(lock.save(photo, "PNG"));
    auto wizard = openWizard();
    ASSERT_TRUE(choose(*wizard, 5));
    QString electrical;
    {
        ModalDialogScript user;
        user.then<CEN1037Dlg>([&](CEN1037Dlg& dialog) {
            EXPECT_EQ(dialog.Tabs()->count(), 4);
            EXPECT_EQ(dialog.Tabs()->tabText(0), "Isolation from energy supplies");
            electrical = dialog.findChild<QLabel*>(QStringLiteral("1410"))->text();
            tick(dialog.Tabs()->GetPageControl(0, 1261), 0);
            files.answers = {photo};
            QTest::mouseClick(dialog.ImageButton(), Qt::LeftButton, {}, QPoint(10, 12));
            EXPECT_TRUE(dialog.ImageButton()->IsPictureSelected());
            dialog.findChild<QPushButton*>(QString::number(CEN1037Dlg::IdOk))->click();
        });
        ASSERT_TRUE(choose(*wizard, 82));
    }
    EXPECT_EQ(wizard->result(), QDialog::Accepted);
    EXPECT_EQ(measure.GetResultStr(), "Isolation from energy supplies:\r\n\r\n" + electrical
                                          + "\r\nMain disconnecting switch with isolating function (IEC 60204-1, 5.3)");
    ASSERT_TRUE(measure.GetPicture1());
    EXPECT_EQ(measure.GetPicture1()->GetBitmap().size(), QSize(40, 30));

    auto again = openWizard();
    ASSERT_TRUE(choose(*again, 5));
    int ticked = -1;
    {
        ModalDialogScript user;
        user.then<CEN1037Dlg>([&](CEN1037Dlg& dialog) {
            ticked = dialog.Tabs()->GetPageControl(0, 1261)->GetCheck(0);
            EXPECT_TRUE(dialog.ImageButton()->IsPictureSelected());
            EXPECT_EQ(dialog.ResultText(), measure.GetResultStr());
            dialog.reject();
        });
        ASSERT_TRUE(choose(*again, 82));
    }
    EXPECT_EQ(ticked, 1);
}
