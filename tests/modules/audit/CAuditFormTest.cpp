#include "AuditFormFixture.h"
#include "CsvFormulaCells.h"
#include "NextModalDialog.h"

#include "app/CViewMessage.h"
#include "controls/CComboBoxImg.h"
#include "modules/audit/CAuditForm.h"
#include "modules/audit/CDefPlantilla.h"
#include "modules/audit/CNewTabDlg.h"
#include "modules/audit/MachineTabs.h"
#include "modules/audit/CLeyendaScore.h"
#include "modules/audit/CSearchMachine.h"
#include "modules/audit/CSortMachines.h"
#include "modules/audit/MachineScoreList.h"
#include "platform/ColorRef.h"

#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

namespace {

using Audit::CAuditForm;
using DialogControl::control;

constexpr quint32 Grey = 0x808080u;
constexpr quint32 Blue = 0xFF0000u; // 0x00BBGGRR
constexpr quint32 Black = 0x000000u;
constexpr quint32 White = 0xFFFFFFu;

class CAuditFormTest : public AuditFormFixture
{
protected:
    void SetUp() override
    {
        AuditFormFixture::SetUp();
        // The dialogs the form runs go through the services; those not scripted are cancelled.
        host->modal = [this](QDialog& dialog) { return modal ? modal(dialog) : int(MsgBox::IDCANCEL); };
    }

    // The form after its first update, as the program shows it.
    std::unique_ptr<CAuditForm> openForm()
    {
        auto form = std::make_unique<CAuditForm>(&document);
        form->OnInitialUpdate();
        return form;
    }
    static CustomUICtrls::CComboBoxImg* list(CAuditForm& form)
    {
        return control<CustomUICtrls::CComboBoxImg>(form, CAuditForm::IDC_MACHINES);
    }
    static QTabWidget* tabs(CAuditForm& form) { return control<QTabWidget>(form, CAuditForm::IDC_MACHINETABS); }
    static QStringList rows(CAuditForm& form)
    {
        QStringList texts;
        for (int row = 0; row < list(form)->count(); ++row)
            texts << list(form)->itemText(row);
        return texts;
    }
    // The ids of the enabled buttons, in id order.
    static std::vector<int> enabledButtons(CAuditForm& form)
    {
        std::vector<int> enabled;
        for (int id : {1000, 1001, 1019, 1071, 1072, 1080, 1081, 1095, 1096})
            if (control<QPushButton>(form, id)->isEnabled())
                enabled.push_back(id);
        return enabled;
    }
    // The shown machine: the tab's caption, the selected row's text and the active machine's name.
    static void expectShown(CAuditForm& form, Audit::CAuditDoc& audit, const QString& name)
    {
        ASSERT_EQ(tabs(form)->count(), 1);
        EXPECT_EQ(tabs(form)->tabText(0), name);
        EXPECT_EQ(list(form)->currentText(), name);
        ASSERT_NE(audit.getMachine(), nullptr);
        EXPECT_EQ(audit.getMachine()->GetName(), name);
        EXPECT_NE(form.GetMachineView(), nullptr);
    }
    // A range of the colour over every total the sample machines can reach, and each of their
    // questions answered with the first answer the template offers it, as a ranked machine is.
    void colourEveryTotal(quint32 colour)
    {
        Audit::AuditTemplate coloured = *audit().getAuditTemplate();
        coloured.emptyPriorities();
        coloured.addPriority(Priorities(QStringLiteral("All"), -1000.0f, 1000.0f, colour));
        audit().setAuditTemplate(coloured);
        for (const auto& machine : audit().getMachines())
            for (Audit::Criterio* criterion : machine->GetListOfCriterios().pointers()) {
                const auto offered =
                    coloured.getAnswersForCriteriaQuestion(criterion->getCriterio(), criterion->getDesc());
                ASSERT_FALSE(offered.empty());
                criterion->setPrioridad(offered.front()->getAnswer());
            }
        ASSERT_TRUE(audit().IsFullyAnswered(*audit().getMachines().front()));
    }

    std::function<int(QDialog&)> modal;
};

TEST_F(CAuditFormTest, WithoutMachinesOnlyTemplateImportAndWithATemplateAddAreEnabled)
{
    auto form = openForm();
    EXPECT_EQ(list(*form)->count(), 0);
    EXPECT_EQ(tabs(*form)->count(), 0);
    EXPECT_EQ(enabledButtons(*form), (std::vector<int>{1019, 1096})) << "no template yet";

    audit().setAuditTemplate(AuditSamples::Template());
    form->OnUpdate(nullptr, 0, nullptr);
    EXPECT_EQ(enabledButtons(*form), (std::vector<int>{1000, 1019, 1096}));

    Audit::AuditTemplate noScores = AuditSamples::Template();
    noScores.emptyScores();
    audit().setAuditTemplate(noScores);
    form->OnUpdate(nullptr, 0, nullptr);
    EXPECT_EQ(enabledButtons(*form), (std::vector<int>{1019, 1096}));
    EXPECT_EQ(control<QPushButton>(*form, 1019)->text(), QStringLiteral("Define Template"));
    EXPECT_EQ(control<QPushButton>(*form, 1000)->toolTip(), QStringLiteral("Add Machine"));
}

TEST_F(CAuditFormTest, TheShippedTemplateDefinedMakesMachinesAddable)
{
    auto form = openForm();
    ASSERT_EQ(enabledButtons(*form), (std::vector<int>{1019, 1096}));
    chooser.answers.push_back(QDir(builtProgramFolder()).filePath(QStringLiteral("Templates/Audit/machine-safety.xml")));
    int runs = 0;
    modal = [&runs](QDialog& dialog) {
        ++runs;
        auto* definition = qobject_cast<Audit::CDefPlantilla*>(&dialog);
        EXPECT_NE(definition, nullptr);
        if (!definition)
            return int(MsgBox::IDCANCEL);
        definition->OnLoad();
        definition->accept();
        return int(MsgBox::IDOK);
    };
    form->OnDefineTemplate();
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(audit().getAuditTemplate()->getCountCriterios(), 3);
    EXPECT_EQ(enabledButtons(*form), (std::vector<int>{1000, 1019, 1096}));
}

TEST_F(CAuditFormTest, WhoMayNotEditKeepsOnlyTheTemplateButton)
{
    fillMachines({QStringLiteral("Press"), QStringLiteral("Saw")});
    auto form = openForm();
    EXPECT_EQ(enabledButtons(*form), (std::vector<int>{1000, 1001, 1019, 1071, 1072, 1080, 1081, 1095, 1096}));
    int dialogsRun = 0;
    modal = [&dialogsRun](QDialog&) {
        ++dialogsRun;
        return int(MsgBox::IDCANCEL);
    };
    asEachWhoMayNotEdit(document, [&] {
        form->UpdateButtons();
        EXPECT_EQ(enabledButtons(*form), std::vector<int>{1019});
        chooser.answers.push_back(filePath(QStringLiteral("any.xml")));
        form->OnImportXML();
        form->OnRemoveMachine();
        form->OnAddMachine();
        form->OnDefineTemplate();
        EXPECT_EQ(dialogsRun, 0);
        EXPECT_EQ(chooser.asked, 0);
        chooser.answers.clear();
        EXPECT_EQ(machineNames(), (QStringList{QStringLiteral("Press"), QStringLiteral("Saw")}));
    });
}

TEST_F(CAuditFormTest, ARefreshShowsTheFirstMachineAndASortTheLast)
{
    fillMachines({QStringLiteral("Press"), QStringLiteral("Saw"), QStringLiteral("Drill")});
    auto form = openForm();
    EXPECT_EQ(rows(*form), (QStringList{"Press", "Saw", "Drill"}));
    expectShown(*form, audit(), QStringLiteral("Press"));

    std::list<Audit::CAuditMachine*> reversed = audit().getMachines();
    reversed.reverse();
    audit().setMachinesSorted(reversed);
    form->FillMachineList();
    EXPECT_EQ(rows(*form), (QStringList{"Drill", "Saw", "Press"}));
    expectShown(*form, audit(), QStringLiteral("Press"));

    list(*form)->setCurrentIndex(1);
    emit list(*form)->activated(1);
    expectShown(*form, audit(), QStringLiteral("Saw"));
    form->OnUpdate(nullptr, 5, nullptr);
    {
        SCOPED_TRACE("other hints are ignored");
        expectShown(*form, audit(), QStringLiteral("Saw"));
    }
    CViewMessage::Send(form.get(), CViewMessage::UpdateView, nullptr, 0);
    expectShown(*form, audit(), QStringLiteral("Drill"));
}

TEST_F(CAuditFormTest, TheSearchShowsTheChosenMachineAndTheSortStoresItsOrder)
{
    fillMachines({QStringLiteral("Press"), QStringLiteral("Saw"), QStringLiteral("Drill")});
    auto form = openForm();
    modal = [](QDialog& dialog) {
        auto* search = qobject_cast<Audit::CSearchMachine*>(&dialog);
        EXPECT_NE(search, nullptr);
        if (!search)
            return int(MsgBox::IDCANCEL);
        control<Audit::MachineScoreList>(dialog, Audit::CSearchMachine::IDC_MACHINES)->SelectItem(1, true);
        search->OnOK();
        return dialog.result();
    };
    form->OnSearchMachine();
    expectShown(*form, audit(), QStringLiteral("Saw"));

    modal = [](QDialog& dialog) {
        auto* sort = qobject_cast<Audit::CSortMachines*>(&dialog);
        EXPECT_NE(sort, nullptr);
        if (!sort)
            return int(MsgBox::IDCANCEL);
        sort->SortBy(Audit::CSortMachines::SortKey::NameAscending);
        sort->OnOK();
        return dialog.result();
    };
    form->OnSortMachines();
    EXPECT_EQ(machineNames(), (QStringList{"Drill", "Press", "Saw"}));
    EXPECT_EQ(rows(*form), (QStringList{"Drill", "Press", "Saw"}));
    expectShown(*form, audit(), QStringLiteral("Saw"));
    EXPECT_TRUE(document.IsModified());

    modal = nullptr;
    form->OnSortMachines();
    form->OnSearchMachine();
    EXPECT_EQ(machineNames(), (QStringList{"Drill", "Press", "Saw"})) << "cancelled dialogs change nothing";
    expectShown(*form, audit(), QStringLiteral("Saw"));
}

TEST_F(CAuditFormTest, RemovingARowShowsTheMachineThatTakesItsPlace)
{
    fillMachines({QStringLiteral("Press"), QStringLiteral("Saw"), QStringLiteral("Drill")});
    auto form = openForm();
    form->ShowMachine(audit().getMachine(2));
    form->OnRemoveMachine();
    EXPECT_EQ(rows(*form), (QStringList{"Press", "Saw"}));
    EXPECT_EQ(machineNames(), (QStringList{"Press", "Saw"}));
    {
        SCOPED_TRACE("the new last row");
        expectShown(*form, audit(), QStringLiteral("Saw"));
    }

    form->ShowMachine(audit().getMachine(0));
    form->OnRemoveMachine();
    EXPECT_EQ(rows(*form), QStringList{"Saw"});
    {
        SCOPED_TRACE("the machine that moved into the row");
        expectShown(*form, audit(), QStringLiteral("Saw"));
    }
    EXPECT_TRUE(document.IsModified());

    form->OnRemoveMachine();
    EXPECT_EQ(list(*form)->count(), 0);
    EXPECT_EQ(tabs(*form)->count(), 0);
    EXPECT_EQ(form->GetMachineView(), nullptr);
    EXPECT_FALSE(audit().HasMachines());
    EXPECT_EQ(enabledButtons(*form), (std::vector<int>{1000, 1019, 1096}));
}

TEST_F(CAuditFormTest, AFailedDeleteKeepsTheMachineAndItsRow)
{
    fillMachines({QStringLiteral("Press"), QStringLiteral("Saw")});
    auto form = openForm();
    Audit::CAuditMachine stranger(QStringLiteral("Stranger"), QString(), QString());
    audit().SetActiveMachine(&stranger);
    form->OnRemoveMachine();
    EXPECT_EQ(machineNames(), (QStringList{"Press", "Saw"}));
    EXPECT_EQ(rows(*form), (QStringList{"Press", "Saw"}));
    expectShown(*form, audit(), QStringLiteral("Press"));
}

TEST_F(CAuditFormTest, RowsTakeTheirRangesColoursAndReadableText)
{
    fillMachines({QStringLiteral("Press")});
    const struct
    {
        quint32 range, text;
    } cases[] = {{Grey, Black}, {Blue, White}, {White, Black}, {0x00FFFFu, Black}, {0x000080u, White}};
    for (const auto& c : cases) {
        colourEveryTotal(c.range);
        auto form = openForm();
        EXPECT_EQ(list(*form)->GetItemColor(0), c.range);
        EXPECT_EQ(list(*form)->GetForegroundColor(0), c.text) << std::hex << c.range;
    }

    Audit::AuditTemplate noRange = AuditSamples::Template();
    noRange.emptyPriorities();
    audit().setAuditTemplate(noRange);
    auto form = openForm();
    const QPalette colours = list(*form)->palette();
    EXPECT_EQ(list(*form)->GetItemColor(0), fromQColor(colours.color(QPalette::Base)));
    EXPECT_EQ(list(*form)->GetForegroundColor(0), fromQColor(colours.color(QPalette::Text)));
}

TEST_F(CAuditFormTest, TheClosingDocumentEmptiesEverything)
{
    fillMachines({QStringLiteral("Press"), QStringLiteral("Saw")});
    auto form = openForm();
    CViewMessage::Send(form.get(), CViewMessage::ContentsDeleted, nullptr, 0);
    EXPECT_EQ(tabs(*form)->count(), 0);
    EXPECT_EQ(form->GetMachineView(), nullptr);
    EXPECT_EQ(list(*form)->count(), 0);
    EXPECT_FALSE(audit().HasMachines());
    EXPECT_EQ(audit().getAuditTemplate()->getCountCriterios(), 0);
    EXPECT_EQ(enabledButtons(*form), (std::vector<int>{1019, 1096}));
}

TEST_F(CAuditFormTest, AnAddedMachineTakesTheDialogsDataAndItsCriteria)
{
    fillMachines({QStringLiteral("Press")});
    auto form = openForm();
    modal = [](QDialog& dialog) {
        DialogControl::retype(dialog, Audit::CNewTabDlg::IDC_NAME, QStringLiteral("Lathe"));
        control<QLineEdit>(dialog, Audit::CNewTabDlg::IDC_MODEL)->setText(QStringLiteral("L-1"));
        control<QLineEdit>(dialog, Audit::CNewTabDlg::IDC_SERIAL)->setText(QStringLiteral("S-9"));
        return int(MsgBox::IDOK);
    };
    form->OnAddMachine();
    EXPECT_EQ(rows(*form), (QStringList{"Press", "Lathe"}));
    expectShown(*form, audit(), QStringLiteral("Lathe"));
    const Audit::CAuditMachine* lathe = audit().getMachine(1);
    EXPECT_EQ(lathe->GetModel(), QStringLiteral("L-1"));
    EXPECT_EQ(lathe->GetSerial(), QStringLiteral("S-9"));
    EXPECT_EQ(lathe->GetListOfCriterios().size(), 2u) << "one per question of the template";

    modal = [](QDialog& dialog) {
        DialogControl::retype(dialog, Audit::CNewTabDlg::IDC_NAME, QStringLiteral("Lathe copy"));
        control<QRadioButton>(dialog, Audit::CNewTabDlg::IDC_RADIO_COPY)->click();
        auto* machines = control<QListWidget>(dialog, Audit::CNewTabDlg::IDC_MACHINES);
        machines->setCurrentItem(machines->findItems(QStringLiteral("Press"), Qt::MatchExactly).value(0));
        return int(MsgBox::IDOK);
    };
    form->OnAddMachine();
    expectShown(*form, audit(), QStringLiteral("Lathe copy"));
    const Audit::CAuditMachine* copy = audit().getMachine(2);
    ASSERT_EQ(copy->GetListOfCriterios().size(), 2u);
    EXPECT_EQ(copy->GetListOfCriterios().pointers().front()->getPrioridad(), QStringLiteral("High"))
        << "Press's answers";

    modal = nullptr;
    form->OnAddMachine();
    EXPECT_EQ(audit().getMachines().size(), 3u) << "a cancelled dialog adds nothing";
}

TEST_F(CAuditFormTest, AnImportListsTheNewMachinesAndShowsTheLast)
{
    fillMachines({QStringLiteral("Press")});
    Audit::CAuditDoc source;
    source.setAuditTemplate(AuditSamples::Template());
    source.addMachine(AuditSamples::Machine(QStringLiteral("Saw")).release());
    ASSERT_EQ(source.WriteXML(filePath(QStringLiteral("saw.xml"))), 1);
    auto form = openForm();
    chooser.answers.push_back(filePath(QStringLiteral("saw.xml")));
    form->OnImportXML();
    EXPECT_EQ(rows(*form), (QStringList{"Press", "Saw"}));
    expectShown(*form, audit(), QStringLiteral("Saw"));
}

// The parser would skip the declaration and leave the reference as the machine's name "&e;".
TEST_F(CAuditFormTest, AnAuditFileWithADocumentTypeIsRefusedByTheImportButton)
{
    fillMachines({QStringLiteral("Press")});
    Audit::CAuditDoc source;
    source.setAuditTemplate(AuditSamples::Template());
    source.addMachine(AuditSamples::Machine(QStringLiteral("Saw")).release());
    const QString path = filePath(QStringLiteral("saw.xml"));
    ASSERT_EQ(source.WriteXML(path), 1);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QByteArray text = file.readAll();
    file.close();
    const qsizetype prolog = text.indexOf("?>") + 2;
    ASSERT_GT(prolog, 1);
    ASSERT_TRUE(text.contains(">Saw<"));
    text.replace(">Saw<", ">&e;<").insert(prolog, "<!DOCTYPE x [<!ENTITY e SYSTEM \"file:///etc/passwd\">]>");
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(file.write(text), text.size());
    file.close();

    auto form = openForm();
    document.SetModifiedFlag(false);
    host->boxes.clear();
    chooser.answers.push_back(path);
    control<QPushButton>(*form, CAuditForm::IDC_IMPORTMACHINES)->click();
    EXPECT_EQ(chooser.asked, 1);
    EXPECT_EQ(host->prompts(), std::vector<QString>{QStringLiteral("Invalid Audit file format.")});
    EXPECT_EQ(rows(*form), QStringList{QStringLiteral("Press")});
    EXPECT_EQ(machineNames(), QStringList{QStringLiteral("Press")});
    EXPECT_FALSE(document.IsModified());
}

TEST_F(CAuditFormTest, ARenamedMachineKeepsItsRowAndColours)
{
    fillMachines({QStringLiteral("Press"), QStringLiteral("Saw")});
    colourEveryTotal(Blue);
    auto form = openForm();
    form->RenameShownMachine(QStringLiteral("Press B"));
    EXPECT_EQ(rows(*form), (QStringList{"Press B", "Saw"}));
    EXPECT_EQ(list(*form)->currentIndex(), 0);
    EXPECT_EQ(list(*form)->GetItemColor(0), Blue);
    EXPECT_EQ(list(*form)->GetForegroundColor(0), White);
    EXPECT_EQ(tabs(*form)->tabText(0), QStringLiteral("Press B"));
}

TEST_F(CAuditFormTest, TheMachineViewsRenameAndLegendReachTheForm)
{
    fillMachines({QStringLiteral("Press"), QStringLiteral("Saw")});
    auto form = openForm();
    Audit::MachineTabs* view = form->GetMachineView();
    ASSERT_NE(view, nullptr);
    emit view->machineRenamed(QStringLiteral("Press 2"));
    EXPECT_EQ(rows(*form), (QStringList{"Press 2", "Saw"}));

    int legends = 0;
    modal = [&legends](QDialog& dialog) {
        legends += qobject_cast<Audit::CLeyendaScore*>(&dialog) ? 1 : 0;
        return int(MsgBox::IDOK);
    };
    emit view->scoreLegendRequested();
    EXPECT_EQ(legends, 1);
}

TEST_F(CAuditFormTest, TheRemoveButtonFollowsTheActiveTab)
{
    fillMachines({QStringLiteral("Press")});
    auto form = openForm();
    EXPECT_TRUE(form->OnChangeActiveTab(0));
    EXPECT_TRUE(control<QPushButton>(*form, 1001)->isEnabled());
    EXPECT_TRUE(form->OnChangeActiveTab(1));
    EXPECT_FALSE(control<QPushButton>(*form, 1001)->isEnabled()) << "no tab of that index";
}

TEST_F(CAuditFormTest, TheCSVExportWritesNamesThatLookLikeFormulasAsText)
{
    fillMachines(CsvFormulaCells::Texts());
    auto form = openForm();
    chooser.answers.push_back(filePath(QStringLiteral("machines.csv")));
    control<QPushButton>(*form, CAuditForm::IDC_EXPORTCSV)->click();
    QFile written(filePath(QStringLiteral("machines.csv")));
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    CsvFormulaCells::ExpectWrittenInert(QString::fromUtf8(written.readAll()));
}

} // namespace
