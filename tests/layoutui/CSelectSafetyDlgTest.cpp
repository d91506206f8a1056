#include "RecordingApp.h"
#include "controls/CComboBoxImg.h"
#include "controls/CMultiLineListBox.h"
#include "document/CMovrekDoc.h"
#include "document/IDocumentDialogs.h"
#include "layoutui/CSelectSafetyDlg.h"
#include "plcalc/diagram/CPLDiagramData.h"
#include "riskdata/CRiskZone.h"
#include "riskdata/MachineData.h"

#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include <functional>
#include <gtest/gtest.h>
#include <optional>

using LayoutMatrixUI::CSelectSafetyDlg;
using PerformanceLevelCalculation::FuncDataPLGfx;

namespace {

// The graphic safety-function editor as the test scripts it: Cancel without a script, and
// what it was asked.
struct SelectSFEditorDialogs : IDocumentDialogs
{
    std::function<bool(GraphicSafetyFunctionChoice&)> answer;
    int shown = 0;
    const RisksAssessmentSpace::CRiskZone* askedAccessPoint = nullptr;
    bool askedWithHazard = false;

    bool ChooseGraphicSafetyFunction(QWidget*, const SafetyFunctionEditorRequest& request,
                                     GraphicSafetyFunctionChoice& choice) override
    {
        ++shown;
        askedAccessPoint = request.AccessPoint;
        askedWithHazard = request.Hazard != nullptr;
        return answer && answer(choice);
    }
    bool ChooseFont(CLogFont&, quint32&) override { return false; }
    bool ChooseLayoutBackgroundSource(QWidget*, int&) override { return false; }
    QString AskOpenFile(const QString&, const QString&) override { return {}; }
    bool SelectLayoutElements(QWidget*, CMovrekDoc&, const CRuntimeClass*, const std::set<long>&,
                              std::vector<LayoutMatrixSpace::CLayoutElement*>&) override
    {
        return false;
    }
    void ChangeElementsPLC(CMovrekDoc&, LayoutMatrixSpace::CLayoutObjectList&) override {}
};

// A project with access points 1 ("A01 - Press", machine "P-200") and 2 ("A02 - Robot cell"),
// and the graphic safety functions 3 "Stop" and 5 "Guard lock" on access point 1 and 8
// "Muting" on access point 2. Each test starts a run afresh: nothing chosen, every access
// point browsed.
class SelectSafetyDlgTest : public testing::Test
{
protected:
    SelectSafetyDlgTest()
    {
        CSelectSafetyDlg::m_lSFId = 0;
        CSelectSafetyDlg::m_zoneFilterId = CSelectSafetyDlg::ViewAllEntry;
        for (auto [id, name] : {std::pair{1, "Press"}, std::pair{2, "Robot cell"}}) {
            auto zone = std::make_unique<RisksAssessmentSpace::CRiskZone>();
            zone->SetID(id);
            zone->SetAccessPointType(2);
            zone->SetDescription(QString::fromLatin1(name));
            if (id == 1) {
                RisksAssessmentSpace::MachineData machine;
                machine.SetModel(QStringLiteral("P-200"));
                zone->SetMachineInfo(machine);
            }
            doc.GetAccessPointsArray().Add(std::move(zone));
        }
        addSafetyFunction(3, 1, "Stop", "STO");
        addSafetyFunction(5, 1, "Guard lock", "SS1");
        addSafetyFunction(8, 2, "Muting", "");
        doc.SetDialogs(&editor);
    }
    ~SelectSafetyDlgTest() override
    {
        CSelectSafetyDlg::m_lSFId = 0;
        CSelectSafetyDlg::m_zoneFilterId = CSelectSafetyDlg::ViewAllEntry;
    }

    void addSafetyFunction(long id, qint32 accessPoint, const char* name, const char* type)
    {
        FuncDataPLGfx& safetyFunction = doc.GetPLGfxData().GetSafetyFunctionMap()[id];
        safetyFunction.SetAccessPointId(accessPoint);
        safetyFunction.SetName(QString::fromLatin1(name));
        safetyFunction.SetType(QString::fromLatin1(type));
        doc.GetPLGfxData().GetSafetyFunctionIdGen().MarkID(id);
    }

    // Runs the dialog modally with the script inside its event loop; a dialog the script
    // left open is cancelled afterwards, and stillOpen tells that it was.
    int run(CSelectSafetyDlg& dlg, const std::function<void()>& script)
    {
        stillOpen = false;
        QTimer::singleShot(0, &dlg, [&] {
            script();
            stillOpen = dlg.isVisible();
            if (stillOpen)
                dlg.reject();
        });
        return dlg.DoModal();
    }

    template <class Widget>
    static Widget* ctrl(const CSelectSafetyDlg& dlg, int id)
    {
        return dlg.findChild<Widget*>(QString::number(id));
    }
    static CustomUICtrls::CMultiLineListBox* list(const CSelectSafetyDlg& dlg)
    {
        return ctrl<CustomUICtrls::CMultiLineListBox>(dlg, CSelectSafetyDlg::IDC_SF_LIST);
    }
    static CustomUICtrls::CComboBoxImg* zones(const CSelectSafetyDlg& dlg)
    {
        return ctrl<CustomUICtrls::CComboBoxImg>(dlg, CSelectSafetyDlg::IDC_ZONE_COMBO);
    }
    static QString count(const CSelectSafetyDlg& dlg) { return ctrl<QLabel>(dlg, CSelectSafetyDlg::IDC_COUNT)->text(); }
    static void clickOk(const CSelectSafetyDlg& dlg) { ctrl<QPushButton>(dlg, CSelectSafetyDlg::IDC_OK)->click(); }
    static QStringList rows(const CSelectSafetyDlg& dlg)
    {
        QStringList texts;
        for (int row = 0; row < list(dlg)->count(); ++row)
            texts << list(dlg)->item(row)->text();
        return texts;
    }
    static QString selectedRow(const CSelectSafetyDlg& dlg)
    {
        const QListWidgetItem* item = list(dlg)->currentItem();
        return item ? item->text() : QString();
    }
    // Selects the list row with the text.
    static void pick(const CSelectSafetyDlg& dlg, const QString& text)
    {
        const QList<QListWidgetItem*> found = list(dlg)->findItems(text, Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1) << text.toStdString();
        list(dlg)->setCurrentItem(found.front());
    }

    RecordingApp app;
    CMovrekDoc doc;
    SelectSFEditorDialogs editor;
    bool stillOpen = false;
};

// The id of the one safety function besides those the fixture made; 0 for none.
long selectSFAddedId(const CMovrekDoc& project)
{
    for (const auto& entry : project.GetPLGfxData().GetSafetyFunctionMap())
        if (entry.first != 3 && entry.first != 5 && entry.first != 8)
            return entry.first;
    return 0;
}

const QStringList AllSafetyFunctions{"None", "<Add New>", "03 - Stop\n\tSTO", "05 - Guard lock\n\tSS1",
                                     "08 - Muting\n\t"};

TEST_F(SelectSafetyDlgTest, FirstOpeningBrowsesEveryAccessPointWithNoneSelected)
{
    CSelectSafetyDlg dlg(&doc, 1);
    run(dlg, [&] {
        CustomUICtrls::CComboBoxImg* combo = zones(dlg);
        ASSERT_EQ(combo->count(), 3);
        EXPECT_EQ(combo->currentIndex(), 0);
        EXPECT_EQ(combo->itemText(0), QStringLiteral("<View All>"));
        EXPECT_EQ(combo->GetItemData(0), -1);
        EXPECT_EQ(combo->itemText(1), QStringLiteral("A01 - Press (2)"));
        EXPECT_EQ(combo->GetAddTxt(1), QStringLiteral("P-200"));
        EXPECT_EQ(combo->GetItemData(1), 1);
        EXPECT_EQ(combo->itemText(2), QStringLiteral("A02 - Robot cell (1)"));
        EXPECT_EQ(combo->GetAddTxt(2), QString());
        EXPECT_EQ(rows(dlg), AllSafetyFunctions);
        EXPECT_EQ(selectedRow(dlg), QStringLiteral("None"));
        EXPECT_EQ(count(dlg), QStringLiteral("3"));
        EXPECT_EQ(dlg.windowTitle(), QStringLiteral("Pick or create a Safety Function"));
    });
}

TEST_F(SelectSafetyDlgTest, AnAccessPointListsItsFunctionsByNameAndIsRemembered)
{
    CSelectSafetyDlg dlg(&doc, 1);
    run(dlg, [&] {
        zones(dlg)->setCurrentIndex(1);
        EXPECT_EQ(rows(dlg), (QStringList{"None", "<Add New>", "05 - Guard lock\n\tSS1", "03 - Stop\n\tSTO"}));
        EXPECT_EQ(selectedRow(dlg), QStringLiteral("None"));
        EXPECT_EQ(count(dlg), QStringLiteral("2"));
        zones(dlg)->setCurrentIndex(2);
        EXPECT_EQ(rows(dlg), (QStringList{"None", "<Add New>", "08 - Muting\n\t"}));
    });
    EXPECT_EQ(CSelectSafetyDlg::GetLastSelectedAP(), 2);

    // The next opening in the run browses the same access point.
    CSelectSafetyDlg again(&doc, 1);
    run(again, [&] {
        EXPECT_EQ(zones(again)->currentIndex(), 2);
        EXPECT_EQ(rows(again), (QStringList{"None", "<Add New>", "08 - Muting\n\t"}));
    });
}

TEST_F(SelectSafetyDlgTest, OkAndDoubleClickChooseTheSelectedEntryAndCancelKeepsTheLastChoice)
{
    const struct
    {
        const char* name;
        QString row;
        bool doubleClick;
        bool cancel;
        int result;
        long chosen;
    } cases[] = {
        {"OK on a function", "05 - Guard lock\n\tSS1", false, false, QDialog::Accepted, 5},
        {"double click on a function", "08 - Muting\n\t", true, false, QDialog::Accepted, 8},
        {"OK on none", "None", false, false, QDialog::Accepted, -1},
        {"Cancel", "03 - Stop\n\tSTO", false, true, QDialog::Rejected, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CSelectSafetyDlg::SetDefaultSelectedSF(4);
        CSelectSafetyDlg dlg(&doc, 1);
        const int result = run(dlg, [&] {
            pick(dlg, c.row);
            if (c.cancel)
                ctrl<QPushButton>(dlg, CSelectSafetyDlg::IDC_CANCEL)->click();
            else if (c.doubleClick)
                emit list(dlg)->itemDoubleClicked(list(dlg)->currentItem());
            else
                clickOk(dlg);
        });
        EXPECT_EQ(result, c.result);
        EXPECT_FALSE(stillOpen);
        EXPECT_EQ(CSelectSafetyDlg::GetSFId(), c.chosen);
        EXPECT_FALSE(dlg.IsNewSF());
        EXPECT_EQ(editor.shown, 0);
    }
}

TEST_F(SelectSafetyDlgTest, TheRememberedChoiceIsPreselectedWhenListed)
{
    const struct
    {
        const char* name;
        long filter;
        long remembered;
        QString selected;
    } cases[] = {
        {"listed under its access point", 1, 3, "03 - Stop\n\tSTO"},
        {"listed among all", -1, 8, "08 - Muting\n\t"},
        {"on another access point", 1, 8, "None"},
        {"deleted since", -1, 9, "None"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CSelectSafetyDlg::m_zoneFilterId = c.filter;
        CSelectSafetyDlg::SetDefaultSelectedSF(c.remembered);
        CSelectSafetyDlg dlg(&doc, 1);
        run(dlg, [&] { EXPECT_EQ(selectedRow(dlg), c.selected); });
    }
}

TEST_F(SelectSafetyDlgTest, NothingIsListedOrChosenUnderTheStandardModelOrAGoneAccessPoint)
{
    const struct
    {
        const char* name;
        int module;
        long filter;
        int comboSelection;
    } cases[] = {
        {"standard PL model", CMovrekDoc::StandardPLModel, -1, 0},
        {"remembered access point deleted", CMovrekDoc::PLDiagramModel, 99, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        doc.SetPLCalculationModule(c.module);
        CSelectSafetyDlg::m_zoneFilterId = c.filter;
        CSelectSafetyDlg::SetDefaultSelectedSF(5);
        CSelectSafetyDlg dlg(&doc, 1);
        const int result = run(dlg, [&] {
            EXPECT_EQ(zones(dlg)->currentIndex(), c.comboSelection);
            EXPECT_EQ(list(dlg)->count(), 0);
            EXPECT_EQ(count(dlg).remove(QLatin1Char('(')).remove(QLatin1Char(')')), QStringLiteral("0"));
            clickOk(dlg);
        });
        EXPECT_TRUE(stillOpen) << "OK does nothing without a selected entry";
        EXPECT_EQ(result, QDialog::Rejected);
        EXPECT_EQ(CSelectSafetyDlg::GetSFId(), 5);
    }
}

TEST_F(SelectSafetyDlgTest, AddNewCreatesThroughTheEditorOrStaysOpen)
{
    constexpr long NewFunctionId = -99;
    const struct
    {
        const char* name;
        std::function<bool(GraphicSafetyFunctionChoice&)> answer;
        bool closes;
        long chosen;
        bool created;
    } cases[] = {
        {"editor cancelled", nullptr, false, 0, false},
        {"a new function",
         [](GraphicSafetyFunctionChoice& choice) {
             choice.CreationOption = GraphicSafetyFunctionChoice::NewFunction;
             choice.Edited.SetName(QStringLiteral("Light curtain"));
             choice.Edited.SetAccessPointId(2);
             choice.Level = {4, 1, 2, 0, 3, 0};
             return true;
         },
         true, NewFunctionId, true},
        {"a copy of a function",
         [](GraphicSafetyFunctionChoice& choice) {
             choice.CreationOption = GraphicSafetyFunctionChoice::CopyOfExisting;
             choice.Copied = std::make_unique<FuncDataPLGfx>();
             choice.Copied->SetType(QStringLiteral("STO"));
             choice.Edited.SetName(QStringLiteral("Stop copy"));
             choice.Edited.SetType(QStringLiteral("STO"));
             choice.Edited.SetAccessPointId(1);
             choice.Level = {2, 0, 1, 1, 1, 0};
             return true;
         },
         true, NewFunctionId, true},
        {"a copy without the copied data",
         [](GraphicSafetyFunctionChoice& choice) {
             choice.CreationOption = GraphicSafetyFunctionChoice::CopyOfExisting;
             return true;
         },
         false, 0, false},
        {"an existing function picked in the editor",
         [](GraphicSafetyFunctionChoice& choice) {
             choice.CreationOption = GraphicSafetyFunctionChoice::ExistingFunction;
             choice.Chosen = 8;
             return true;
         },
         true, 8, false},
        {"an unknown creation option",
         [](GraphicSafetyFunctionChoice& choice) {
             choice.CreationOption = 7;
             return true;
         },
         false, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CMovrekDoc project;
        for (int id : {1, 2}) {
            auto zone = std::make_unique<RisksAssessmentSpace::CRiskZone>();
            zone->SetID(id);
            project.GetAccessPointsArray().Add(std::move(zone));
        }
        for (long id : {3L, 5L, 8L}) {
            project.GetPLGfxData().GetSafetyFunctionMap()[id] = doc.GetPLGfxData().GetSafetyFunctionMap()[id];
            project.GetPLGfxData().GetSafetyFunctionIdGen().MarkID(id);
        }
        SelectSFEditorDialogs scripted;
        scripted.answer = c.answer;
        project.SetDialogs(&scripted);
        project.SetModifiedFlag(false);
        CSelectSafetyDlg::SetDefaultSelectedSF(0);
        CSelectSafetyDlg dlg(&project, 2);
        const int result = run(dlg, [&] {
            pick(dlg, QStringLiteral("<Add New>"));
            clickOk(dlg);
        });
        EXPECT_EQ(scripted.shown, 1);
        EXPECT_EQ(scripted.askedAccessPoint, project.GetAccesPointById(2));
        EXPECT_TRUE(scripted.askedWithHazard);
        EXPECT_EQ(stillOpen, !c.closes);
        EXPECT_EQ(result, c.closes ? QDialog::Accepted : QDialog::Rejected);
        EXPECT_EQ(CSelectSafetyDlg::GetSFId(), c.chosen == NewFunctionId ? selectSFAddedId(project) : c.chosen);
        EXPECT_EQ(dlg.IsNewSF(), c.created);
        EXPECT_EQ(project.GetPLGfxData().GetSFCount(), c.created ? 4 : 3);
        EXPECT_EQ(project.IsModified(), c.created);
    }
}

TEST_F(SelectSafetyDlgTest, ANewFunctionTakesTheEditorsDefinitionAndLevel)
{
    editor.answer = [](GraphicSafetyFunctionChoice& choice) {
        choice.CreationOption = GraphicSafetyFunctionChoice::FromTemplate;
        choice.Edited.SetName(QStringLiteral("Two-hand control"));
        choice.Edited.SetType(QStringLiteral("SLS"));
        choice.Edited.SetAccessPointId(1);
        choice.Edited.SetDirectPLr('b');
        choice.Level = {4, 1, 2, 0, 3, 0};
        return true;
    };
    CSelectSafetyDlg dlg(&doc, 1);
    run(dlg, [&] {
        pick(dlg, QStringLiteral("<Add New>"));
        clickOk(dlg);
    });
    const long id = selectSFAddedId(doc);
    ASSERT_GE(id, 1);
    EXPECT_EQ(CSelectSafetyDlg::GetSFId(), id);
    const FuncDataPLGfx* created = doc.GetPLGfxData().GetSafetyFunctionById(id);
    ASSERT_NE(created, nullptr);
    EXPECT_EQ(created->GetName(), QStringLiteral("Two-hand control"));
    EXPECT_EQ(created->GetType(), QStringLiteral("SLS"));
    EXPECT_EQ(created->GetAccessPointId(), 1);
    EXPECT_EQ(created->GetPLrOption(), PerformanceLevelCalculation::PLrFromAnalysis);
    EXPECT_EQ(created->GetAnalisysPLr(), 'd');
    EXPECT_EQ(created->GetCategory(), 3);
    EXPECT_EQ(created->GetCatFreq(), 1);
    EXPECT_EQ(created->GetCatLesion(), 2);
    EXPECT_EQ(created->GetCatProb(), 0);
    EXPECT_TRUE(dlg.IsNewSF());
    EXPECT_EQ(doc.GetPLGfxData().GetSFCountForAP(1), 3);

    // Opened again, the same dialog reports an existing function as chosen, not created.
    run(dlg, [&] {
        pick(dlg, QStringLiteral("03 - Stop\n\tSTO"));
        clickOk(dlg);
    });
    EXPECT_EQ(CSelectSafetyDlg::GetSFId(), 3);
    EXPECT_FALSE(dlg.IsNewSF());
}

TEST_F(SelectSafetyDlgTest, WithoutADocumentOnlyTheViewAllEntryIsOffered)
{
    CSelectSafetyDlg dlg(nullptr, 1);
    run(dlg, [&] {
        EXPECT_EQ(zones(dlg)->count(), 1);
        EXPECT_EQ(list(dlg)->count(), 0);
        EXPECT_EQ(dlg.CreateSafetyFunction(), 0);
    });
    EXPECT_TRUE(stillOpen);
}

} // namespace
