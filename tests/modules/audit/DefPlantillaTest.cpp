#include "AuditSamples.h"
#include "ScriptedFileChooser.h"
#include "TemplateDialogFixture.h"
#include "controls/CMultiLineCheckListBox.h"
#include "modules/audit/CCriterioDlg.h"
#include "modules/audit/CDefPlantilla.h"
#include "modules/audit/CScoreDlg.h"

#include <QDir>
#include <QFile>
#include <QTabWidget>

namespace DefPlantillaTest {

using Audit::CDefPlantilla;
using DialogControl::control;
using DialogControl::retype;

class TemplateDefinition : public TemplateDialogFixture
{
protected:
    void SetUp() override
    {
        TemplateDialogFixture::SetUp();
        ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("Templates/Audit")));
    }

    QString templatePath(const QString& name) const { return QDir(dir.path()).filePath(QStringLiteral("Templates/Audit/") + name); }
    // A template file of one criterion "Hydraulics" with a question, three scores and a range.
    QString writeOtherTemplate() const
    {
        Score a(QStringLiteral("A"), 1.0f, 0x0000FFu), b(QStringLiteral("B"), 2.0f, 0x00FF00u), c(QStringLiteral("C"), 3.0f, 0xFF0000u);
        Audit::CriteriosDeAnalisis hydraulics(QStringLiteral("Hydraulics"), 0x00FFFFu);
        Audit::CScoreQuestions hoses(QStringLiteral("Hoses restrained?"), {&a, &b, &c}, false);
        hydraulics.setQuestions({&hoses});
        Priorities all(QStringLiteral("All"), 0.0f, 100.0f, 0xFFFFFFu);
        Audit::AuditTemplate other;
        other.setScores({&a, &b, &c});
        other.setPriorities({&all});
        other.setCriteriosDeAnalisis({&hydraulics});
        const QString path = templatePath(QStringLiteral("hydraulics.xml"));
        EXPECT_EQ(other.WriteXML(path), 1);
        return path;
    }
    static bool enabled(QWidget& dialog, int id) { return control<QPushButton>(dialog, id)->isEnabled(); }
    static QStringList criterionNames(const Audit::AuditTemplate& audited)
    {
        QStringList names;
        for (const Audit::CriteriosDeAnalisis* criterion : audited.getCriteriosDeAnalisis())
            names << criterion->getCriterio();
        return names;
    }
    static QStringList tabTexts(CDefPlantilla& dialog)
    {
        QStringList texts;
        auto* tabs = control<QTabWidget>(dialog, CDefPlantilla::IDC_TABS);
        for (int tab = 0; tab < tabs->count(); ++tab)
            texts << tabs->tabText(tab);
        return texts;
    }
    void addMachine() { audit.addMachine(AuditSamples::Machine(QStringLiteral("Press")).release()); }

    ScriptedFileChooser files;
};

TEST_F(TemplateDefinition, PagesAndLoadFollowTheMachinesOfTheProject)
{
    {
        CDefPlantilla dialog(audit);
        EXPECT_EQ(tabTexts(dialog), QStringList({QStringLiteral("Criterion"), QStringLiteral("Score")}));
        EXPECT_TRUE(enabled(dialog, CDefPlantilla::IDC_LOAD));
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Define Template"));
    }
    audit.setAuditTemplate(AuditSamples::Template());
    addMachine();
    CDefPlantilla dialog(audit);
    EXPECT_EQ(tabTexts(dialog), QStringList{QStringLiteral("Criterion")});
    EXPECT_EQ(dialog.ScorePage(), nullptr);
    EXPECT_FALSE(enabled(dialog, CDefPlantilla::IDC_LOAD));
}

TEST_F(TemplateDefinition, SaveIsOfferedWhileTheCopyHasACriterionAndAScore)
{
    CDefPlantilla dialog(audit);
    dialog.show();
    EXPECT_FALSE(enabled(dialog, CDefPlantilla::IDC_SAVE));
    retype(*dialog.CriterionPage(), Audit::CCriterioDlg::IDC_NAME, QStringLiteral("Guards"));
    click(*dialog.CriterionPage(), Audit::CCriterioDlg::IDC_ADDCRITERION);
    EXPECT_FALSE(enabled(dialog, CDefPlantilla::IDC_SAVE)) << "no score yet";
    retype(*dialog.ScorePage(), Audit::CScoreDlg::IDC_SCORENAME, QStringLiteral("High"));
    click(*dialog.ScorePage(), Audit::CScoreDlg::IDC_SCOREADD);
    EXPECT_TRUE(enabled(dialog, CDefPlantilla::IDC_SAVE));
    control<CustomUICtrls::CListCtrlEx>(*dialog.CriterionPage(), Audit::CCriterioDlg::IDC_CRITERIA)->SelectItem(0, true);
    click(*dialog.CriterionPage(), Audit::CCriterioDlg::IDC_REMOVECRITERION);
    EXPECT_FALSE(enabled(dialog, CDefPlantilla::IDC_SAVE)) << "the last criterion went";
}

TEST_F(TemplateDefinition, ALoadReplacesTheWorkingCopyAndOnlyOkReachesTheProject)
{
    const Audit::AuditTemplate sample = AuditSamples::Template();
    audit.setAuditTemplate(sample);
    files.answers = {writeOtherTemplate()};
    CDefPlantilla dialog(audit);
    dialog.show();
    click(dialog, CDefPlantilla::IDC_LOAD);

    EXPECT_EQ(files.request.initialDirectory, QDir(dir.path()).filePath(QStringLiteral("Templates/Audit")));
    EXPECT_EQ(files.request.filter, QStringLiteral("XML files |*.xml||"));
    EXPECT_EQ(criterionNames(dialog.WorkingCopy()), QStringList{QStringLiteral("Hydraulics")});
    EXPECT_EQ(dialog.WorkingCopy().getCountScores(), 3);
    EXPECT_EQ(dialog.WorkingCopy().getPriorities().size(), 1u);
    EXPECT_EQ(dialog.WorkingCopy().getPriorities().front()->getName(), QStringLiteral("All"));
    EXPECT_EQ(control<CustomUICtrls::CListCtrlEx>(*dialog.ScorePage(), Audit::CScoreDlg::IDC_SCORES)->GetItemCount(), 3);
    auto& criteria = *control<CustomUICtrls::CListCtrlEx>(*dialog.CriterionPage(), Audit::CCriterioDlg::IDC_CRITERIA);
    EXPECT_EQ(columnTexts(criteria, 0), QStringList{QStringLiteral("Hydraulics")});
    EXPECT_EQ(audit.CompareTemplate(sample), 1) << "the project keeps its template until OK";

    criteria.SelectItem(0, true);
    EXPECT_EQ(control<CustomUICtrls::CMultiLineCheckListBox>(*dialog.CriterionPage(), Audit::CCriterioDlg::IDC_QUESTIONS)->count(), 1)
        << "the rows carry the loaded criteria";
    dialog.accept();
    EXPECT_EQ(audit.CompareTemplate(dialog.WorkingCopy()), 1);
    EXPECT_EQ(criterionNames(*audit.getAuditTemplate()), QStringList{QStringLiteral("Hydraulics")});
}

TEST_F(TemplateDefinition, WithMachinesAndNoCriteriaALoadTakesOnlyTheFilesCriteria)
{
    Audit::AuditTemplate scoresOnly = AuditSamples::Template();
    scoresOnly.emptyCriterios();
    audit.setAuditTemplate(scoresOnly);
    addMachine();
    files.answers = {writeOtherTemplate()};
    CDefPlantilla dialog(audit);
    ASSERT_TRUE(enabled(dialog, CDefPlantilla::IDC_LOAD));
    click(dialog, CDefPlantilla::IDC_LOAD);
    EXPECT_EQ(criterionNames(dialog.WorkingCopy()), QStringList{QStringLiteral("Hydraulics")});
    QStringList scores;
    for (const Score* score : dialog.WorkingCopy().getScores())
        scores << score->getName();
    EXPECT_EQ(scores, QStringList({QStringLiteral("High"), QStringLiteral("Low")}));
    EXPECT_EQ(dialog.WorkingCopy().getPriorities().front()->getName(), QStringLiteral("Urgent"));
}

TEST_F(TemplateDefinition, AFileThatIsNoTemplateIsReportedAndKeepsTheLists)
{
    const QString notXml = templatePath(QStringLiteral("broken.xml"));
    QFile broken(notXml);
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("<AuditTemplate><Score>");
    broken.close();
    Audit::CAuditDoc other(1.0);
    AuditSamples::Fill(other);
    const QString auditFile = QDir(dir.path()).filePath(QStringLiteral("audit.xml"));
    ASSERT_EQ(other.WriteXML(auditFile), 1);

    audit.setAuditTemplate(AuditSamples::Template());
    CDefPlantilla dialog(audit);
    for (const QString& path : {notXml, auditFile, templatePath(QStringLiteral("missing.xml"))}) {
        host->boxes.clear();
        files.answers = {path};
        click(dialog, CDefPlantilla::IDC_LOAD);
        EXPECT_EQ(host->prompts(), std::vector<QString>{QStringLiteral("Invalid template file format.")}) << qPrintable(path);
        EXPECT_EQ(criterionNames(dialog.WorkingCopy()), QStringList{QStringLiteral("Guards")});
        EXPECT_EQ(dialog.WorkingCopy().getCountScores(), 2);
        EXPECT_EQ(control<CustomUICtrls::CListCtrlEx>(*dialog.ScorePage(), Audit::CScoreDlg::IDC_SCORES)->GetItemCount(), 2);
    }
    host->boxes.clear();
    click(dialog, CDefPlantilla::IDC_LOAD);
    EXPECT_TRUE(host->boxes.empty()) << "a cancelled file dialog changes nothing";
    EXPECT_EQ(criterionNames(dialog.WorkingCopy()), QStringList{QStringLiteral("Guards")});
}

TEST_F(TemplateDefinition, SaveWritesTheWorkingCopyAndReportsAFailure)
{
    audit.setAuditTemplate(AuditSamples::Template());
    const QString saved = templatePath(QStringLiteral("Template.xml"));
    files.answers = {saved, QDir(dir.path()).filePath(QStringLiteral("no such folder/Template.xml"))};
    CDefPlantilla dialog(audit);
    click(dialog, CDefPlantilla::IDC_SAVE);
    EXPECT_EQ(files.request.initialDirectory, QDir(dir.path()).filePath(QStringLiteral("Templates/Audit")));
    EXPECT_EQ(files.request.defaultExtension, QStringLiteral("xml"));
    Audit::AuditTemplate readBack;
    ASSERT_EQ(readBack.ReadXML(saved), 1);
    EXPECT_EQ(readBack, dialog.WorkingCopy());
    EXPECT_TRUE(host->boxes.empty());

    click(dialog, CDefPlantilla::IDC_SAVE);
    EXPECT_EQ(host->prompts(), std::vector<QString>{QStringLiteral("Could not save XML file, disk full?")});
    EXPECT_EQ(dialog.WorkingCopy(), *audit.getAuditTemplate());
}

TEST_F(TemplateDefinition, CancelAfterEditsLoadsAndSavesLeavesTheProjectsTemplate)
{
    const Audit::AuditTemplate sample = AuditSamples::Template();
    audit.setAuditTemplate(sample);
    files.answers = {templatePath(QStringLiteral("saved.xml")), writeOtherTemplate()};
    CDefPlantilla dialog(audit);
    dialog.show();
    retype(*dialog.CriterionPage(), Audit::CCriterioDlg::IDC_NAME, QStringLiteral("Electrics"));
    click(*dialog.CriterionPage(), Audit::CCriterioDlg::IDC_ADDCRITERION);
    click(dialog, CDefPlantilla::IDC_SAVE);
    click(dialog, CDefPlantilla::IDC_LOAD);
    retype(*dialog.ScorePage(), Audit::CScoreDlg::IDC_SCORENAME, QStringLiteral("D"));
    click(*dialog.ScorePage(), Audit::CScoreDlg::IDC_SCOREADD);
    ASSERT_NE(dialog.WorkingCopy(), sample);
    click(dialog, 2);
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_EQ(audit.CompareTemplate(sample), 1);
}

TEST_F(TemplateDefinition, TheShippedTemplateLoadsWhole)
{
    const QString shipped = QDir(builtProgramFolder()).filePath(QStringLiteral("Templates/Audit/machine-safety.xml"));
    ASSERT_TRUE(QFile::copy(shipped, templatePath(QStringLiteral("machine-safety.xml")))) << qPrintable(shipped);
    files.answers = {templatePath(QStringLiteral("machine-safety.xml"))};
    CDefPlantilla dialog(audit);
    click(dialog, CDefPlantilla::IDC_LOAD);
    EXPECT_TRUE(host->boxes.empty()) << "no range of the file overlaps another";
    const Audit::AuditTemplate& loaded = dialog.WorkingCopy();
    EXPECT_EQ(loaded.getCountCriterios(), 3);
    EXPECT_EQ(loaded.getCountScores(), 4);
    EXPECT_EQ(loaded.getPriorities().size(), 3u);
    for (const Audit::CriteriosDeAnalisis* criterion : loaded.getCriteriosDeAnalisis()) {
        EXPECT_FALSE(criterion->getQuestions().empty()) << qPrintable(criterion->getCriterio());
        for (const Audit::CScoreQuestions* question : criterion->getQuestions())
            EXPECT_EQ(question->getScoreAnswers().size(), 4u) << qPrintable(question->getQuestion());
    }
    EXPECT_TRUE(enabled(dialog, CDefPlantilla::IDC_SAVE));
}

} // namespace DefPlantillaTest
