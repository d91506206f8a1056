#include "PLCConnectionScene.h"

#include "layoutui/CPLCConDlg.h"
#include "layoutui/CPLCEditLinks.h"
#include "controls/CMFCButtonEx.h"
#include "layout/CLayoutLink.h"
#include "tests/support/NextModalDialog.h"

#include <QComboBox>
#include <QGroupBox>

#include <functional>

using namespace PLCConnectionTesting;
using LayoutMatrixUI::CPLCConDlg;
using LayoutMatrixUI::CPLCEditLinks;

namespace {

class PLCConnections : public PLCConnectionScene
{
protected:
    // The connection list of PLC 800 for the class, opened over the view.
    void open(const CRuntimeClass* runtimeClass)
    {
        dialog.SetLayoutView(&view);
        dialog.SetPLC(&main);
        ASSERT_EQ(dialog.AddFilterClass(runtimeClass), 1);
        dialog.OnInitDialog();
    }
    CustomUICtrls::CMultiLineCheckListBoxImg& list() { return *dialog.GetList(); }
    void tick(const QString& tag, bool checked)
    {
        const int row = rowOf(list(), tag);
        ASSERT_GE(row, 0) << tag.toStdString();
        list().item(row)->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
    }

    CPLCConDlg dialog;
};

TEST_F(PLCConnections, OffersTheClassFreeOrOnThisPLCWithContainedOnesAndTicksThoseConnected)
{
    open(CLayoutInputElement::staticClass());
    EXPECT_EQ(rowsOf(list()), (QStringList{QStringLiteral("100-Door"), QStringLiteral("[x] 101-Stop"),
                                          QStringLiteral("0300.104-Inner")}))
        << "neither input 102 of another PLC nor input 103 that may not be linked";
    EXPECT_EQ(dialog.GetZoneCombo()->itemText(0), QStringLiteral("<Show All>"));
    EXPECT_EQ(dialog.GetZoneCombo()->count(), 3);
    EXPECT_EQ(dialog.GetSelectedAccessPoint(), -1);
}

TEST_F(PLCConnections, RefusesClassesThatAreNoLayoutElements)
{
    EXPECT_EQ(dialog.AddFilterClass(CLayoutLink::staticClass()), 0);
    EXPECT_EQ(dialog.AddFilterClass(nullptr), 0);
    EXPECT_EQ(dialog.AddFilterClass(CLayoutIOModule::staticClass()), 1);
    EXPECT_EQ(dialog.AddFilterClass(CLayoutIOModule::staticClass()), 1) << "again";
    EXPECT_EQ(dialog.IsClassAllowed(CLayoutIOModule::staticClass()), 1);
    EXPECT_EQ(dialog.IsClassAllowed(CLayoutLink::staticClass()), 0);
}

TEST_F(PLCConnections, EachTickIsWrittenAtOnceAndAnUntickLeavesNoPLC)
{
    struct Case
    {
        const CRuntimeClass* runtimeClass;
        QString tag;
        std::function<long()> plc;
    };
    const Case cases[] = {
        {CLayoutInputElement::staticClass(), QStringLiteral("100"), [&] { return door.GetPLC(); }},
        {CLayoutInputElement::staticClass(), QStringLiteral("0300.104"), [&] { return inner.GetPLC(); }},
        {CLayoutOutputElement::staticClass(), QStringLiteral("200"), [&] { return motor.GetPLC(); }},
        {CLayoutIOModule::staticClass(), QStringLiteral("1200"), [&] { return module.GetPLC(); }},
    };
    door.GetPLCParams()->Add(1, QStringLiteral("I0.0"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tag.toStdString());
        CPLCConDlg connections;
        connections.SetLayoutView(&view);
        connections.SetPLC(&main);
        connections.AddFilterClass(c.runtimeClass);
        connections.OnInitDialog();
        const int row = rowOf(*connections.GetList(), c.tag);
        ASSERT_GE(row, 0);
        document.SetModifiedFlag(false);
        connections.GetList()->item(row)->setCheckState(Qt::Checked);
        EXPECT_EQ(c.plc(), 800);
        EXPECT_TRUE(document.IsModified());
        connections.GetList()->item(row)->setCheckState(Qt::Unchecked);
        EXPECT_EQ(c.plc(), -1);
    }
    EXPECT_TRUE(door.GetPLCParams()->GetMap().empty()) << "no PLC, no values";
}

TEST_F(PLCConnections, TheZoneFilterNarrowsTheListAndKeepsWhatWasTicked)
{
    open(CLayoutInputElement::staticClass());
    tick(QStringLiteral("100"), true);
    dialog.GetZoneCombo()->setCurrentIndex(2);
    EXPECT_EQ(dialog.GetSelectedAccessPoint(), 2);
    EXPECT_EQ(rowsOf(list()), QStringList{QStringLiteral("[x] 101-Stop")});
    dialog.GetZoneCombo()->setCurrentIndex(1);
    EXPECT_EQ(rowsOf(list()), (QStringList{QStringLiteral("[x] 100-Door"), QStringLiteral("0300.104-Inner")}));
    EXPECT_EQ(door.GetPLC(), 800);
}

TEST_F(PLCConnections, SelectingARowSelectsItsElementInTheView)
{
    open(CLayoutOutputElement::staticClass());
    list().setCurrentRow(rowOf(list(), QStringLiteral("201")));
    EXPECT_EQ(view.GetSelectedItem(), &pump);
}

TEST_F(PLCConnections, WithoutALayoutViewNothingIsListed)
{
    dialog.SetPLC(&main);
    dialog.AddFilterClass(CLayoutInputElement::staticClass());
    dialog.OnInitDialog();
    EXPECT_EQ(dialog.GetZoneCombo()->count(), 0);
    EXPECT_EQ(list().count(), 0);
}

TEST_F(PLCConnections, AReadOnlyProjectCannotBeTickedAndStaysAsItWas)
{
    app.canEdit = false;
    open(CLayoutInputElement::staticClass());
    const int row = rowOf(list(), QStringLiteral("101"));
    ASSERT_GE(row, 0);
    EXPECT_FALSE(list().item(row)->flags() & Qt::ItemIsUserCheckable);
    list().item(row)->setCheckState(Qt::Unchecked);
    tick(QStringLiteral("100"), true);
    EXPECT_EQ(stop.GetPLC(), 800);
    EXPECT_EQ(door.GetPLC(), -1);
    EXPECT_EQ(rowsOf(list()).filter(QStringLiteral("[x]")), QStringList{QStringLiteral("[x] 101-Stop")});
    EXPECT_FALSE(document.IsModified());
}

TEST_F(PLCConnections, ThePLCLinksDialogOpensTheConnectionListOfEachClass)
{
    CPLCEditLinks links;
    links.SetPLC(&main);
    links.SetLayoutView(&view);
    links.OnInitDialog();
    EXPECT_EQ(links.windowTitle(), QStringLiteral("PLC I/O"));
    EXPECT_EQ(links.findChild<QGroupBox*>(QStringLiteral("1132"))->title(), QStringLiteral("Connected Elements:"));
    const struct
    {
        int button;
        QString text;
        QStringList rows;
    } cases[] = {
        {CPLCEditLinks::IDC_INPUTS, QStringLiteral("Inputs"),
         {QStringLiteral("100-Door"), QStringLiteral("[x] 101-Stop"), QStringLiteral("0300.104-Inner")}},
        {CPLCEditLinks::IDC_OUTPUTS, QStringLiteral("Outputs"),
         {QStringLiteral("200-Motor"), QStringLiteral("201-")}},
        {CPLCEditLinks::IDC_IOMODULES, QStringLiteral("I/O Modules"), {QStringLiteral("1200-")}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        CustomUICtrls::CMFCButtonEx* button = links.GetButton(c.button);
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->text(), c.text);
        QStringList shown;
        {
            NextModalDialog<CPLCConDlg> answer([&](CPLCConDlg& connections) {
                EXPECT_EQ(connections.GetPLC(), &main);
                shown = rowsOf(*connections.GetList());
                connections.accept();
            });
            button->click();
        }
        EXPECT_EQ(shown, c.rows);
    }
}

TEST_F(PLCConnections, AfterThePLCLinksDialogItsElementsKeepOnlyValuesOfItsParameters)
{
    stop.GetPLCParams()->GetMap() = {{1, QStringLiteral("I0.1")}, {7, QStringLiteral("old")}};
    motor.SetPLC(800, 0);
    motor.GetPLCParams()->GetMap() = {{1, QStringLiteral("Q0.1")}, {2, QStringLiteral("old")}};
    motor.GetPLCFeedbackParams()->GetMap() = {{2, QStringLiteral("I1.0")}, {5, QStringLiteral("old")}};
    elsewhere.GetPLCParams()->GetMap() = {{9, QStringLiteral("other PLC")}};
    {
        NextModalDialog<CPLCEditLinks> answer([](CPLCEditLinks& links) { links.accept(); });
        view.EditPLCLinks(&main);
    }
    EXPECT_EQ(stop.GetPLCParams()->GetMap(), (PLCCfgParams::Map{{1, QStringLiteral("I0.1")}}));
    EXPECT_EQ(motor.GetPLCParams()->GetMap(), (PLCCfgParams::Map{{1, QStringLiteral("Q0.1")}}));
    EXPECT_EQ(motor.GetPLCFeedbackParams()->GetMap(), (PLCCfgParams::Map{{2, QStringLiteral("I1.0")}}));
    EXPECT_EQ(elsewhere.GetPLCParams()->GetMap().size(), 1u);
}

} // namespace
