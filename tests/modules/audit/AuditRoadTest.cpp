#include "BuiltModuleFixture.h"
#include "DialogControl.h"
#include "ScriptedFileChooser.h"
#include "XlsxSheetReader.h"

#include "controls/CColorStaticST.h"
#include "controls/CComboBoxImg.h"
#include "controls/CSpellCheckEdit.h"
#include "controls/grid/CTableCtrl.h"
#include "controls/grid/combo_cell_data.h"
#include "document/audit/CAuditDoc.h"
#include "modules/audit/CAnswerPickDlg.h"
#include "modules/audit/CAuditForm.h"
#include "modules/audit/CDefPlantilla.h"
#include "modules/audit/CNewTabDlg.h"
#include "modules/audit/CriteriaGrid.h"
#include "modules/audit/MachineTabs.h"
#include "platform/ColorRef.h"
#include "platform/MessageBoxStyles.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

#include <deque>
#include <functional>

namespace {

using DialogControl::control;

// One audited machine as a file brings it back: its name, each row's criterion, answer and
// comment, and its total.
struct AuditedMachine
{
    QString name;
    QStringList rows;
    float total;
    bool operator==(const AuditedMachine&) const = default;
};

// The audit tab as the user meets it: the program's main frame with the module loaded from
// the build's modules folder, its dialogs answered in order by the steps given.
class AuditRoadTest : public BuiltModuleFixture
{
protected:
    using Step = std::function<int(QDialog&)>;

    AuditRoadTest() : BuiltModuleFixture(QStringLiteral("Audit.so"), CExModuleManager::KindAudit) {}

    void SetUp() override
    {
        BuiltModuleFixture::SetUp();
        ASSERT_TRUE(files.isValid());
        logOnEditor();
        // The tables the tab, its messages and its summaries read, without rows: every text
        // shows its English default.
        exec(QStringLiteral("CREATE TABLE [AUDIT_UI_EN] (CtrlID TEXT, Descripcion TEXT);"
                            "CREATE TABLE [RODEDEZAV_UI_EN] (CtrlID TEXT, Descripcion TEXT);"
                            "CREATE TABLE [REPORT_MSG_EN] (CtrlID TEXT, Descripcion TEXT);"));
        host->tempFolder = files.path();
        host->document = &document;
        host->modal = [this](QDialog& dialog) {
            EXPECT_FALSE(steps.empty()) << "an unscripted dialog: " << dialog.metaObject()->className();
            if (steps.empty())
                return int(MsgBox::IDCANCEL);
            const Step step = steps.front();
            steps.pop_front();
            return step(dialog);
        };
    }

    static int result(QDialog& dialog) { return dialog.result() == QDialog::Accepted ? MsgBox::IDOK : MsgBox::IDCANCEL; }

    // The template definition loads the file the chooser answers and is taken with OK.
    Step loadTemplate(const QString& path)
    {
        return [this, path](QDialog& dialog) {
            EXPECT_NE(dynamic_cast<Audit::CDefPlantilla*>(&dialog), nullptr);
            chooser.answers.push_back(path);
            control<QPushButton>(dialog, Audit::CDefPlantilla::IDC_LOAD)->click();
            control<QPushButton>(dialog, 1)->click();
            return result(dialog);
        };
    }
    // A new machine of that name, from the template, without criteria or as a copy of the
    // listed machine.
    static constexpr int FromTemplate = -1;
    static constexpr int WithoutCriteria = -2;
    static Step newMachine(const QString& name, int copyOf = FromTemplate)
    {
        return [name, copyOf](QDialog& dialog) {
            using Audit::CNewTabDlg;
            EXPECT_NE(dynamic_cast<CNewTabDlg*>(&dialog), nullptr);
            if (copyOf == FromTemplate) {
                control<QRadioButton>(dialog, CNewTabDlg::IDC_RADIO_TEMPLATE)->click();
            } else if (copyOf == WithoutCriteria) {
                control<QRadioButton>(dialog, CNewTabDlg::IDC_RADIO_EMPTY)->click();
            } else {
                control<QRadioButton>(dialog, CNewTabDlg::IDC_RADIO_COPY)->click();
                control<QListWidget>(dialog, CNewTabDlg::IDC_MACHINES)->setCurrentRow(copyOf);
            }
            control<QLineEdit>(dialog, CNewTabDlg::IDC_NAME)->setText(name);
            control<QLineEdit>(dialog, CNewTabDlg::IDC_MODEL)->setText(QStringLiteral("M-") + name);
            control<QPushButton>(dialog, CNewTabDlg::IDC_OK)->click();
            return result(dialog);
        };
    }
    // The answer picker: the answer of that row taken with the comment. The picker is the
    // loaded module's, so its list is found by the Qt class it is built on.
    static Step pick(int answerRow, const QString& comment)
    {
        return [answerRow, comment](QDialog& dialog) {
            using Audit::CAnswerPickDlg;
            EXPECT_NE(dynamic_cast<CAnswerPickDlg*>(&dialog), nullptr);
            control<QListWidget>(dialog, CAnswerPickDlg::IDC_ANSWERS)->setCurrentRow(answerRow);
            control<CustomUICtrls::CSpellCheckEdit>(dialog, CAnswerPickDlg::IDC_COMMENT)->setPlainText(comment);
            control<QPushButton>(dialog, CAnswerPickDlg::IDC_OK)->click();
            return result(dialog);
        };
    }

    void click(int id) { control<QPushButton>(*form, id)->click(); }
    // As the program starts, a new project made in the main frame; its audit tab defines its
    // template by loading the shipped one from the program folder.
    void openTabWithShippedTemplate()
    {
        form = showTabInMainFrame(QStringLiteral("Audit"));
        ASSERT_TRUE(form && form->inherits("Audit::CAuditForm"));
        document.SetFrame(frame.get());
        document.OnNewDocument();
        const QString shippedFolder = QDir(dir.path()).filePath(QStringLiteral("Templates/Audit"));
        const QString shipped = QStringLiteral("Templates/Audit/machine-safety.xml");
        ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("Templates/Audit")));
        ASSERT_TRUE(QFile::copy(QDir(builtProgramFolder()).filePath(shipped), QDir(dir.path()).filePath(shipped)));
        ASSERT_EQ(static_cast<Audit::CAuditForm&>(*form).GetAuditDocument(), &audit()) << "the form works on the project";
        ASSERT_TRUE(control<QPushButton>(*form, Audit::CAuditForm::IDC_DEFINETEMPLATE)->isEnabled());
        shippedTemplate = QDir(dir.path()).filePath(shipped);
        steps = {loadTemplate(shippedTemplate)};
        click(Audit::CAuditForm::IDC_DEFINETEMPLATE);
        EXPECT_TRUE(steps.empty());
        EXPECT_EQ(chooser.request.initialDirectory, shippedFolder) << "the template chooser starts in the shipped folder";
        ASSERT_EQ(audit().getAuditTemplate()->getCountCriterios(), 3);
    }
    Audit::CAuditDoc& audit() { return document.GetAuditDocument(); }
    std::vector<AuditedMachine> audited()
    {
        std::vector<AuditedMachine> machines;
        for (const Audit::CAuditMachine* machine : audit().getMachines()) {
            AuditedMachine one{machine->GetName(), {}, audit().CalculateTotalScore(*machine)};
            for (const Audit::Criterio* row : machine->GetListOfCriterios().pointers())
                one.rows << row->getCriterio() + u'|' + row->getDesc() + u'|' + row->getPrioridad() + u'|' + row->getComment();
            machines.push_back(one);
        }
        return machines;
    }

    QTemporaryDir files;
    ScriptedFileChooser chooser;
    std::deque<Step> steps;
    QWidget* form = nullptr;
    QString shippedTemplate;
};

TEST_F(AuditRoadTest, AMachineAuditedByQuestionnaireTravelsThroughItsFilesIntoANewProject)
{
    ASSERT_NO_FATAL_FAILURE(openTabWithShippedTemplate());
    auto& auditForm = static_cast<Audit::CAuditForm&>(*form);

    steps = {newMachine(QStringLiteral("Press"))};
    click(Audit::CAuditForm::IDC_ADDMACHINE);
    steps = {newMachine(QStringLiteral("Saw"), 0)};
    click(Audit::CAuditForm::IDC_ADDMACHINE);
    EXPECT_TRUE(steps.empty());
    ASSERT_EQ(audit().getMachines().size(), 2u);
    const size_t rows = audit().getMachine(0)->GetListOfCriterios().pointers().size();
    EXPECT_GT(rows, 0u) << "the template's questions";
    EXPECT_EQ(audit().getMachine(1)->GetListOfCriterios().pointers().size(), rows) << "the copy's rows";

    // The copy is shown: its questionnaire runs over every row, each answered with the
    // template's last answer, the worst score, so the total leaves the first range.
    Audit::MachineTabs* view = auditForm.GetMachineView();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(&view->Machine(), audit().getMachine(1));
    for (size_t row = 0; row < rows; ++row)
        steps.push_back(pick(3, QStringLiteral("Checked %1").arg(row)));
    control<QPushButton>(*view, Audit::MachineTabs::IDC_QUESTIONNAIRE)->click();
    EXPECT_TRUE(steps.empty());
    const Audit::CAuditMachine& saw = *audit().getMachine(1);
    const float total = audit().CalculateTotalScore(saw);
    const Priorities* range = audit().getAuditTemplate()->getPriorityForNum(total);
    ASSERT_NE(range, nullptr) << "the total " << total << " lies in a range";
    EXPECT_GT(range->getMin(), 0.0f) << "the worst answers score above the first range";
    auto* label = view->findChild<CustomUICtrls::CColorStaticST*>(QString::number(Audit::MachineTabs::IDC_TOTAL));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), range->getName() + QStringLiteral(": ") + QString::number(total, 'f', 2));
    EXPECT_EQ(label->GetBkColor(), range->getColor());
    for (const Audit::Criterio* row : saw.GetListOfCriterios().pointers())
        EXPECT_FALSE(row->getPrioridad().isEmpty()) << qPrintable(row->getDesc());
    const std::vector<AuditedMachine> before = audited();

    const QString xml = files.filePath(QStringLiteral("audit.xml"));
    const QString csv = files.filePath(QStringLiteral("audit.csv"));
    chooser.answers = {xml};
    click(Audit::CAuditForm::IDC_EXPORTMACHINES);
    chooser.answers = {csv};
    click(Audit::CAuditForm::IDC_EXPORTCSV);
    click(Audit::CAuditForm::IDC_GENSUMMARY);
    // No export reported a failure; the CSV export said where it wrote.
    ASSERT_EQ(host->boxes.size(), 1u);
    EXPECT_EQ(host->boxes.front().prompt, QStringLiteral("The file was written to:\n") + QDir::toNativeSeparators(csv));
    ASSERT_TRUE(QFile::exists(xml));
    QFile csvFile(csv);
    ASSERT_TRUE(csvFile.open(QIODevice::ReadOnly));
    const QByteArray csvBytes = csvFile.readAll();
    // UTF-8 with a byte order mark, as the project's CSV: spreadsheet programs read its accents.
    ASSERT_TRUE(csvBytes.startsWith("\xEF\xBB\xBF"));
    const QString csvText = QString::fromUtf8(csvBytes.mid(3));
    const QStringList csvLines = csvText.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    ASSERT_EQ(csvLines.size(), 3) << "a header and a line per machine";
    // The project's file name, company, person and date come first, then the machine.
    const QStringList press = csvLines[1].split(u';');
    const QStringList sawLine = csvLines[2].split(u';');
    ASSERT_GT(press.size(), 8);
    ASSERT_GT(sawLine.size(), 8);
    EXPECT_EQ(press[4], QStringLiteral("\"Press\""));
    EXPECT_EQ(sawLine[4], QStringLiteral("\"Saw\""));
    EXPECT_EQ(sawLine[7], QString::asprintf("%.2f", double(total)));
    EXPECT_EQ(sawLine[8], u'"' + range->getName() + u'"');
    ASSERT_EQ(host->openedWithExcel.size(), 1) << "the summary went to the spreadsheet program";
    const QString workbook = host->openedWithExcel.front();
    EXPECT_TRUE(workbook.startsWith(files.path() + u'/')) << "written into the program's temporary folder";
    const std::vector<QString> sheets = readXlsxSheetNames(workbook);
    ASSERT_EQ(sheets.size(), 3u) << "the summary, then a sheet per machine";
    EXPECT_EQ(std::vector<QString>(sheets.begin() + 1, sheets.end()),
              (std::vector<QString>{QStringLiteral("Press"), QStringLiteral("Saw")}));

    document.OnNewDocument();
    EXPECT_TRUE(audit().getMachines().empty()) << "a new project has no audit";
    host->boxes.clear();
    chooser.answers = {xml};
    click(Audit::CAuditForm::IDC_IMPORTMACHINES);
    EXPECT_EQ(audited(), before);
    EXPECT_EQ(host->boxes.size(), 0u) << "no rename in a new project";
    document.SetFrame(nullptr);
    closeMainFrame();
}

TEST_F(AuditRoadTest, AProjectNameWithoutACharacterATabMayHoldGivesTheSummaryTheTitle)
{
    ASSERT_NO_FATAL_FAILURE(openTabWithShippedTemplate());
    steps = {newMachine(QStringLiteral("Press"))};
    click(Audit::CAuditForm::IDC_ADDMACHINE);
    document.SetPrjName(QStringLiteral("[?*]"));
    document.SetTitle(QStringLiteral("Press line.zub"));
    host->boxes.clear();
    click(Audit::CAuditForm::IDC_GENSUMMARY);
    EXPECT_TRUE(host->boxes.empty()) << "no failure to write is reported";
    ASSERT_EQ(host->openedWithExcel.size(), 1);
    EXPECT_EQ(readXlsxSheetNames(host->openedWithExcel.front()),
              (std::vector<QString>{QStringLiteral("Press line.zub"), QStringLiteral("Press")}));
    document.SetFrame(nullptr);
    closeMainFrame();
}

TEST_F(AuditRoadTest, ATemplateDefinedAgainOffersEachRowItsQuestionsAnswers)
{
    ASSERT_NO_FATAL_FAILURE(openTabWithShippedTemplate());
    steps = {newMachine(QStringLiteral("Press"))};
    click(Audit::CAuditForm::IDC_ADDMACHINE);
    Audit::MachineTabs* view = static_cast<Audit::CAuditForm&>(*form).GetMachineView();
    ASSERT_NE(view, nullptr);
    steps = {loadTemplate(shippedTemplate)};
    click(Audit::CAuditForm::IDC_DEFINETEMPLATE);
    EXPECT_TRUE(steps.empty());

    // The shipped answers are not named after their scores: a score name offered here would be
    // stored as an answer that counts nothing.
    const Audit::AuditTemplate& model = *audit().getAuditTemplate();
    const CustomUICtrls::CTableCtrl& table = view->Grid().Table();
    ASSERT_GT(table.GetRowCount(), 1);
    for (int row = 1; row < table.GetRowCount(); ++row) {
        const Audit::Criterio* criterion = view->Grid().CriterionOfRow(row);
        ASSERT_NE(criterion, nullptr);
        QStringList answers;
        for (const Audit::CScoreAnswers* answer : model.getAnswersForCriteriaQuestion(criterion->getCriterio(), criterion->getDesc()))
            answers << answer->getAnswer();
        ASSERT_FALSE(answers.isEmpty());
        const auto* cell = dynamic_cast<const CustomUICtrls::combo_cell_data*>(
            table.GetCell(unsigned(row), Audit::CriteriaGrid::ColPriority));
        ASSERT_TRUE(cell && cell->GetOptions());
        EXPECT_EQ(*cell->GetOptions(), answers) << qPrintable(criterion->getDesc());
    }
    document.SetFrame(nullptr);
    closeMainFrame();
}

// A question left unanswered adds nothing to the total, which would rank the machine in the
// template's best range: the machine takes a range only once every question has its answer.
TEST_F(AuditRoadTest, TheMachineListShowsThePriorityOnlyOnceEveryQuestionIsAnswered)
{
    ASSERT_NO_FATAL_FAILURE(openTabWithShippedTemplate());
    steps = {newMachine(QStringLiteral("Press"))};
    click(Audit::CAuditForm::IDC_ADDMACHINE);
    Audit::MachineTabs* view = static_cast<Audit::CAuditForm&>(*form).GetMachineView();
    ASSERT_NE(view, nullptr);
    auto* machines = control<CustomUICtrls::CComboBoxImg>(*form, Audit::CAuditForm::IDC_MACHINES);
    auto* total = view->findChild<CustomUICtrls::CColorStaticST*>(QString::number(Audit::MachineTabs::IDC_TOTAL));
    ASSERT_NE(total, nullptr);
    const Audit::AuditTemplate& model = *audit().getAuditTemplate();
    const QPalette colours = machines->palette();
    const auto expectNoRange = [&](const char* when) {
        SCOPED_TRACE(when);
        const QString sum = QString::asprintf("%.2f", double(audit().CalculateTotalScore(*audit().getMachine(0))));
        EXPECT_EQ(total->text(), sum);
        EXPECT_EQ(machines->GetItemColor(0), fromQColor(colours.color(QPalette::Base)));
        EXPECT_EQ(machines->GetForegroundColor(0), fromQColor(colours.color(QPalette::Text)));
    };
    expectNoRange("new machine");

    // The best answer everywhere but the last question, which the engineer skips.
    const size_t rows = audit().getMachine(0)->GetListOfCriterios().pointers().size();
    ASSERT_GT(rows, 1u);
    for (size_t row = 0; row + 1 < rows; ++row)
        steps.push_back(pick(0, QString()));
    steps.push_back([](QDialog& dialog) {
        control<QPushButton>(dialog, Audit::CAnswerPickDlg::IDC_CANCEL)->click();
        return result(dialog);
    });
    control<QPushButton>(*view, Audit::MachineTabs::IDC_QUESTIONNAIRE)->click();
    EXPECT_TRUE(steps.empty());
    const Priorities* best = model.getPriorityForNum(audit().CalculateTotalScore(*audit().getMachine(0)));
    ASSERT_NE(best, nullptr);
    ASSERT_NE(best->getColor(), fromQColor(colours.color(QPalette::Base)));
    expectNoRange("one question unanswered");

    // The questionnaire goes on with the question left, which stays selected.
    steps.push_back(pick(3, QString()));
    control<QPushButton>(*view, Audit::MachineTabs::IDC_QUESTIONNAIRE)->click();
    EXPECT_TRUE(steps.empty());
    ASSERT_TRUE(audit().IsFullyAnswered(*audit().getMachine(0)));
    const float sum = audit().CalculateTotalScore(*audit().getMachine(0));
    const Priorities* answered = model.getPriorityForNum(sum);
    ASSERT_NE(answered, nullptr);
    EXPECT_EQ(machines->GetItemColor(0), answered->getColor()) << qPrintable(answered->getName());
    EXPECT_EQ(machines->GetForegroundColor(0), ReadableTextColor(answered->getColor()));
    EXPECT_EQ(total->text(), QStringLiteral("%1: %2").arg(answered->getName(), QString::asprintf("%.2f", double(sum))));

    // A machine without questions has nothing that could rank it.
    steps = {newMachine(QStringLiteral("Saw"), WithoutCriteria)};
    click(Audit::CAuditForm::IDC_ADDMACHINE);
    EXPECT_TRUE(steps.empty());
    ASSERT_EQ(machines->count(), 2);
    ASSERT_TRUE(audit().getMachine(1)->GetListOfCriterios().pointers().empty());
    EXPECT_EQ(machines->GetItemColor(1), fromQColor(colours.color(QPalette::Base)));
    EXPECT_EQ(machines->GetItemColor(0), answered->getColor()) << "the first keeps its range";
    document.SetFrame(nullptr);
    closeMainFrame();
}

} // namespace
