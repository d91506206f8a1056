#include "../exchange/SistemaLibraryFixture.h"
#include "DialogRecorder.h"
#include "PLTreeFormFixture.h"
#include "app/CMovrekAppServices.h"
#include "app/CQentarLanguageDb.h"
#include "app/dbUserData.h"
#include "exchange/dialogs/CLibraryDlg.h"
#include "exchange/sistema_library/SistemaQueries.h"
#include "plcalc/FuncData.h"
#include "plcalc/Subsistema.h"
#include "riskdata/CAccessPoints.h"
#include "riskdata/CRiskZone.h"

#include <QComboBox>
#include <QPushButton>
#include <QTreeWidget>

namespace PLTreeSistemaLibraryTest {

using namespace PerformanceLevelCalculation;

// The program's services with the library browser run as the user would: the test picks an
// item of its tree and presses OK.
struct BrowsingServices : CMovrekAppServices, DialogRecorder
{
    explicit BrowsingServices(CQentarLanguageDb* db)
        : CMovrekAppServices(db)
    {
        dbUserData user = GetLoggedUser();
        user.Perfil = 1;
        SetLoggedUser(user, true);
    }

    int DoMessageBox(const QString& prompt, unsigned style) override { return showBox(prompt, style); }
    int ShowTaskDialog(QWidget*, int& selectedOption, const TaskDialogRequest& request) override
    {
        return askQuestion(selectedOption, request);
    }
    int ReadSISTEMATableAlias(const QString&, std::map<QString, AliasDataTab>& aliases) override
    {
        aliases = {{QStringLiteral("NAME"), {QStringLiteral("Name"), 1, 0}}};
        return 1;
    }
    int runModal(QDialog& dialog) override
    {
        auto* browser = qobject_cast<CLibraryDlg*>(&dialog);
        if (!browser)
            return MsgBox::IDCANCEL;
        browser->show();
        levels = browser->findChild<QComboBox*>(QStringLiteral("1136"))->count();
        auto* tree = browser->findChild<QTreeWidget*>(QStringLiteral("1135"));
        listed.clear();
        for (int item = 0; item < tree->topLevelItemCount(); ++item)
            listed << tree->topLevelItem(item)->text(0);
        const auto chosen = tree->findItems(pick, Qt::MatchExactly);
        if (chosen.isEmpty())
            return MsgBox::IDCANCEL;
        tree->setCurrentItem(chosen.front());
        browser->findChild<QPushButton*>(QStringLiteral("1"))->click();
        return browser->result() == QDialog::Accepted ? MsgBox::IDOK : MsgBox::IDCANCEL;
    }

    QString pick; // the subsystem the user takes
    int levels = 0;
    QStringList listed; // the subsystems the browser offered
};

// Library files of the fixture library, made through the Firebird client without a server.
struct LibraryFiles : SistemaLibraryFixture
{
    void TestBody() override {}
    using FirebirdFixture::createFile;
};

struct PLTreeSistemaLibrary : PLTreeFormTest
{
    FuncData& function(int accessPoint, int position)
    {
        return *document.GetAccessPointsArray().GetAt(accessPoint)->GetSFList()[size_t(position)];
    }
    CQentarLanguageDb languageDb;
};

QStringList blockNames(const SCanal& channel)
{
    QStringList names;
    for (const Bloque& block : channel.GetBlockLst())
        names << block.GetName();
    return names;
}

TEST_F(PLTreeSistemaLibrary, FunctionTakesASubsystemOfTheLibraryThroughTheBrowser)
{
    // Made before the services, which stay the program's services of the test.
    auto files = std::make_unique<LibraryFiles>();
    BrowsingServices services{&languageDb};
    *services.GetSistemaLib() = IBPPDb(SistemaLogin{{}, "SYSDBA", "plumtrove"});
    ASSERT_EQ(services.GetSistemaLib()->Open(files->createFile(QStringLiteral("lib.SLB"), sistemaFixtureStatements())), 1);
    services.pick = QStringLiteral("Two-channel valve");

    // The light curtain function of the robot cell.
    QTreeWidgetItem* sfItem = form->FindItem([] {
        PLTreeNodeData record;
        record.kind = PLTreeNodeData::NODE_ZONEFUNC;
        record.accessPoint = 0;
        record.sfPosition = 1;
        return record;
    }());
    ASSERT_NE(sfItem, nullptr);
    form->GetTree()->setCurrentItem(sfItem);
    const std::size_t before = function(0, 1).GetSubsistemas()->size();
    form->OnLoadFromSistema();

    EXPECT_EQ(services.levels, 1);
    ASSERT_EQ(function(0, 1).GetSubsistemas()->size(), before + 1);
    const Subsistema& loaded = *function(0, 1).GetSubsistemas()->back();
    EXPECT_EQ(loaded.GetName(), QStringLiteral("Two-channel valve"));
    EXPECT_EQ(loaded.GetCategory(), Category2);
    EXPECT_DOUBLE_EQ(loaded.GetDirectPFh(), 2.5e-7);
    EXPECT_EQ(blockNames(*loaded.GetFirstChannel()), QStringList{QStringLiteral("Sensor block")});
    EXPECT_EQ(blockNames(*loaded.GetTestChannel()), QStringList{QStringLiteral("Logic block")});
    EXPECT_EQ(loaded.GetFirstChannel()->GetBlockLst().front().GetElementCount(), 2);
    EXPECT_EQ(sfItem->child(sfItem->childCount() - 1)->text(0), QStringLiteral("Two-channel valve"));
    EXPECT_TRUE(services.prompts().empty());

    // A browser left without a choice adds nothing.
    services.pick = QStringLiteral("No such subsystem");
    form->GetTree()->setCurrentItem(sfItem);
    form->OnLoadFromSistema();
    EXPECT_EQ(function(0, 1).GetSubsistemas()->size(), before + 1);
}

TEST_F(PLTreeSistemaLibrary, CallersChooseSubsystemsByTheProgramsClausesOnly)
{
    auto files = std::make_unique<LibraryFiles>();
    BrowsingServices services{&languageDb};
    *services.GetSistemaLib() = IBPPDb(SistemaLogin{{}, "SYSDBA", "plumtrove"});
    ASSERT_EQ(services.GetSistemaLib()->Open(files->createFile(QStringLiteral("lib.SLB"), sistemaFixtureStatements())), 1);
    services.pick = QStringLiteral("Reversed valve");
    Subsistema loaded;
    QByteArray direct(SistemaQueries::DirectPLClause);
    ASSERT_EQ(services.LoadSubsystemFromSistema(nullptr, loaded, &direct), 1);
    // Only subsystems whose PL, MTTFd and DCavg are all given directly.
    EXPECT_EQ(services.listed, QStringList({QStringLiteral("Two-channel valve"), QStringLiteral("Reversed valve")}));
    EXPECT_EQ(loaded.GetName(), QStringLiteral("Reversed valve"));

    // A clause of the caller's own is never run: the browser does not open.
    services.listed.clear();
    QByteArray own("WHERE 1=1; DELETE FROM COMPONENTS");
    Subsistema untouched;
    EXPECT_EQ(services.LoadSubsystemFromSistema(nullptr, untouched, &own), 0);
    EXPECT_TRUE(services.listed.isEmpty());
    EXPECT_TRUE(untouched.GetName().isEmpty());
}

} // namespace PLTreeSistemaLibraryTest
