#include "PLDiagramFormFixture.h"

#include "modules/pldiagram/CMFCPropertyGridPropertyColor.h"
#include "modules/pldiagram/layout/CSBEditDlg.h"
#include "plcalc/PLWarningTexts.h"
#include "plcalc/diagram/CPLDiagramData.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>

using namespace PerformanceLevelCalculation;

namespace {

// A robot cell's light curtain stop: the scanner, the safety relay and the contactors in
// series, each with the PL and PFHd of its data sheet. The scanner's figures are entered
// through the information page; the relay's and the contactors' add 2.1e-9 to its PFHd.
class DataSheetFunction : public PLDiagramFormTest
{
protected:
    static constexpr long ScannerSB = 20;
    static constexpr long RelaySB = 21;
    static constexpr long ContactorsSB = 22;
    static constexpr long ScannerSF = 4;

    void SetUp() override
    {
        model().InsertSBPair(ScannerSB, dataSheet(QStringLiteral("Safety laser scanner"), 'a', 0.0));
        model().InsertSBPair(RelaySB, dataSheet(QStringLiteral("Safety relay KS1"), 'e', 1.5e-9));
        model().InsertSBPair(ContactorsSB, dataSheet(QStringLiteral("Contactors K1, K2"), 'e', 6.0e-10));
        FuncDataPLGfx function;
        function.SetName(QStringLiteral("Scanner stop"));
        function.SetPLrOption(PLrDirect);
        function.SetDirectPLr('d');
        function.SetNop(4400);
        for (long id : {ScannerSB, RelaySB, ContactorsSB})
            function.GetPLGfxSubsystems()->IdRefAdd(id);
        model().InsertSFPair(ScannerSF, function);
    }

    static SubsistemaPLGfx dataSheet(const QString& name, char pl, double pfh)
    {
        SubsistemaPLGfx subsystem;
        subsystem.SetName(name);
        subsystem.SetPLFrom(PLDirect);
        subsystem.SetPLDirectNoBind(QString(QLatin1Char(pl)));
        subsystem.GetPL();
        subsystem.SetDirectPFh(pfh);
        subsystem.SetCategory(Category3);
        // The data sheet's PL stands for its category: nothing of the category is ticked here.
        subsystem.SetMT(20);
        return subsystem;
    }

    // The scanner's PL and PFHd typed into its information page, as from the data sheet.
    void enterScanner(const char* pl, const char* pfh, bool followsPFh)
    {
        QDialog host;
        auto* page = new CSBEditDlg(&host);
        page->SetCommonData(model().GetSBById(ScannerSB));
        page->SetLayoutId(0);
        page->SetDocument(&document);
        page->Create(&host);
        host.show();
        auto* pfhEdit = page->findChild<QLineEdit*>(QStringLiteral("1031"));
        auto* bound = page->findChild<QCheckBox*>(QStringLiteral("1145"));
        ASSERT_TRUE(pfhEdit && bound);
        if (followsPFh)
            bound->click();
        page->findChild<QComboBox*>(QStringLiteral("1032"))->setCurrentText(QString::fromLatin1(pl));
        pfhEdit->selectAll();
        pfhEdit->setText(QString::fromLatin1(pfh));
        ASSERT_TRUE(page->CheckPFhEntry());
    }

    QString shown(int row) const { return form->GetRow(CPlDiagramForm::SafetyFunctionGroup, row)->text(1); }
};

TEST_F(DataSheetFunction, TheFunctionKeepsTheLowestPLEnteredWhateverItsPFHdSum)
{
    const struct
    {
        const char* name;
        const char* pl;
        bool followsPFh;
        const char* reached;
    } cases[] = {
        {"as the data sheet gives them", "d", false, "d"},
        {"with the PL following the PFH", "d", true, "d"},
        // The PFHd sum lies in e's band: with every part at e the function reaches it.
        {"a scanner of PL e", "e", false, "e"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        enterScanner(c.pl, "8.0E-8", c.followsPFh);
        model().ReCalculateSetOfSF({ScannerSF});
        std::vector<SBError> log;
        model().Verify(model().GetSafetyFunctionById(ScannerSF), log);
        for (const SBError& entry : log)
            ADD_FAILURE() << entry.text.toStdString();
        form->ShowSafetyFunctionProperties(ScannerSF);
        EXPECT_EQ(shown(CPlDiagramForm::SFPL), QString::fromLatin1(c.reached));
        EXPECT_EQ(shown(CPlDiagramForm::SFPFh), QStringLiteral("8.21e-08"));
        EXPECT_EQ(shown(CPlDiagramForm::SFNop), QStringLiteral("4400"));
    }
}

} // namespace
