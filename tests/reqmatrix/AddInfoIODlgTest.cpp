// The additional IO information of an element: what each mode shows, how the record's values
// appear and how the fields are written back.
#include "DialogControl.h"
#include "controls/CNumEditCtrl.h"
#include "layout/elementAddInfo.h"
#include "modules/reqmatrix/ReqMatrixModule.h"
#include "modules/reqmatrix/dialogs/CAddInfoIODlg.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

using LayoutMatrixSpace::elementAddInfo;

namespace AddInfoIODlgTest {

using DialogControl::control;
using DialogControl::retype;

using Dlg = CAddInfoIODlg;

QLineEdit* field(QWidget& dialog, int id)
{
    return control<QLineEdit>(dialog, id);
}

// A record with every field filled.
elementAddInfo filledRecord()
{
    elementAddInfo info;
    info.SetIOModule(QStringLiteral("I0"));
    info.SetIOModule2(QStringLiteral("I1"));
    info.SetChNumber(4);
    info.SetChNumber2(5);
    info.SetModule(QStringLiteral("M1"));
    info.SetSlot(QStringLiteral("S2"));
    info.SetCtrlStopTime(250);
    info.SetCompRefFault(QStringLiteral("K1"));
    info.SetFbckDiscRefs(QStringLiteral("K1.13"));
    info.SetFbckDiscTime(40);
    info.SetElectricalPage(QStringLiteral("=E/12"));
    info.SetAutomatismPage(QStringLiteral("=A/3"));
    return info;
}

QByteArray bytesOf(elementAddInfo& info)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out << info.GetIOModule() << info.GetIOModule2() << info.GetChNumber() << info.GetChNumber2() << info.GetModule()
        << info.GetSlot() << info.GetCtrlStopTime() << info.GetCompRefFault() << info.GetFbckDiscRefs()
        << info.GetFbckDiscTime() << info.GetElectricalPage() << info.GetAutomatismPage();
    return bytes;
}

// The host's lookup with a few translated keys.
int translatedLookup(const QString* section, const QString* key, QString* text)
{
    if (*section != ReqMatrixModule::RodeUi)
        return 0;
    static const std::map<QString, QString> texts = {{QStringLiteral("XLS_SLOT"), QStringLiteral("STECKPLATZ")},
                                                     {QStringLiteral("ELEMENT_OUTPUT"), QStringLiteral("Ausgang")},
                                                     {QStringLiteral("LABEL_CSTIME"), QStringLiteral("Haltezeit:")}};
    const auto found = texts.find(*key);
    if (found == texts.end())
        return 0;
    *text = found->second;
    return 1;
}

class AddInfoIODlg : public ::testing::Test
{
protected:
    void TearDown() override { g_pfnUIGetCtrlText = nullptr; }
};

TEST_F(AddInfoIODlg, EachModeShowsItsTextsAndFields)
{
    struct Case
    {
        int mode;
        const char* channelLabel;
        bool stopTimeShown, feedbackEnabled, secondChannelEnabled;
    };
    const Case cases[] = {
        {Dlg::InputMode, "Input 1:", false, false, true},
        {Dlg::OutputMode, "Output 1:", true, true, true},
        {Dlg::FeedbackMode, "Input 1:", false, false, true},
        {Dlg::ResetMode, "Input 1:", false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        elementAddInfo info;
        Dlg dialog(info, c.mode);
        dialog.show();
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Additional I/O information"));
        EXPECT_EQ(control<QLabel>(dialog, Dlg::IDC_STATICIO1)->text(), QLatin1String(c.channelLabel));
        EXPECT_EQ(control<QLabel>(dialog, Dlg::IDC_STATICIO2)->text().right(3), QStringLiteral(" 2:"));
        EXPECT_EQ(field(dialog, Dlg::IDC_CTRLSTOPTIME)->isVisible(), c.stopTimeShown);
        EXPECT_EQ(control<QLabel>(dialog, Dlg::IDC_STATICCSTIME)->isVisible(), c.stopTimeShown);
        for (int id : {int(Dlg::IDC_FBREFS), int(Dlg::IDC_FBDISCTIME)})
            EXPECT_EQ(field(dialog, id)->isEnabled(), c.feedbackEnabled) << id;
        for (int id : {int(Dlg::IDC_IOMODULE2), int(Dlg::IDC_CHNUMBER2)})
            EXPECT_EQ(field(dialog, id)->isEnabled(), c.secondChannelEnabled) << id;
        EXPECT_TRUE(field(dialog, Dlg::IDC_CHNUMBER1)->isEnabled());
        EXPECT_EQ(control<QLabel>(dialog, Dlg::IDC_STATICSLOT)->text(), QStringLiteral("Slot:"));
        EXPECT_FALSE(control<QPushButton>(dialog, Dlg::IDC_OK)->icon().isNull());
    }
    elementAddInfo info;
    Dlg unknown(info, 7);
    EXPECT_EQ(control<QLabel>(unknown, Dlg::IDC_STATICIO1)->text(), QStringLiteral("Input 1:"))
        << "an unknown mode keeps the built texts";
}

TEST_F(AddInfoIODlg, FoundTextsAreTakenAndColumnNamesBecomeLabels)
{
    g_pfnUIGetCtrlText = translatedLookup;
    elementAddInfo info;
    Dlg dialog(info, Dlg::OutputMode);
    EXPECT_EQ(control<QLabel>(dialog, Dlg::IDC_STATICSLOT)->text(), QStringLiteral("Steckplatz:"));
    EXPECT_EQ(control<QLabel>(dialog, Dlg::IDC_STATICMODULE)->text(), QStringLiteral("Module:"));
    EXPECT_EQ(control<QLabel>(dialog, Dlg::IDC_STATICIO2)->text(), QStringLiteral("Ausgang 2:"));
    EXPECT_EQ(control<QLabel>(dialog, Dlg::IDC_STATICCSTIME)->text(), QStringLiteral("Haltezeit:"));
    EXPECT_EQ(control<QGroupBox>(dialog, Dlg::IDC_GROUPDIAGRAMS)->title(), QStringLiteral("Diagrams:"));
}

TEST_F(AddInfoIODlg, EmptyValuesShowAsEmptyFields)
{
    elementAddInfo info = filledRecord();
    info.SetChNumber(-1);
    info.SetCtrlStopTime(0);
    info.SetFbckDiscTime(0);
    Dlg dialog(info, Dlg::OutputMode);
    EXPECT_EQ(field(dialog, Dlg::IDC_CHNUMBER1)->text(), QString());
    EXPECT_EQ(field(dialog, Dlg::IDC_CHNUMBER2)->text(), QStringLiteral("5"));
    EXPECT_EQ(field(dialog, Dlg::IDC_CTRLSTOPTIME)->text(), QString());
    EXPECT_EQ(field(dialog, Dlg::IDC_FBDISCTIME)->text(), QString());
    EXPECT_EQ(field(dialog, Dlg::IDC_SLOT)->text(), QStringLiteral("S2"));
    EXPECT_EQ(field(dialog, Dlg::IDC_APAGE)->text(), QStringLiteral("=A/3"));
}

TEST_F(AddInfoIODlg, OKWritesTheFieldsIntoTheRecord)
{
    elementAddInfo info = filledRecord();
    Dlg dialog(info, Dlg::OutputMode);
    dialog.show();
    retype(dialog, Dlg::IDC_CHNUMBER1, QString());
    retype(dialog, Dlg::IDC_CHNUMBER2, QStringLiteral("2147483647"));
    retype(dialog, Dlg::IDC_FBDISCTIME, QStringLiteral("12.7"));
    retype(dialog, Dlg::IDC_CTRLSTOPTIME, QString());
    retype(dialog, Dlg::IDC_SLOT, QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVW"));
    retype(dialog, Dlg::IDC_EPAGE, QStringLiteral("=E/99"));
    control<QPushButton>(dialog, Dlg::IDC_OK)->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(info.GetChNumber(), -1) << "a cleared channel has none";
    EXPECT_EQ(info.GetChNumber2(), 2147483647);
    EXPECT_EQ(info.GetFbckDiscTime(), 12u) << "decimals are cut off";
    EXPECT_EQ(info.GetCtrlStopTime(), 0u);
    EXPECT_EQ(info.GetSlot(), QStringLiteral("ABCDEFGHIJKLMNOPQRS"));
    EXPECT_EQ(info.GetElectricalPage(), QStringLiteral("=E/99"));
    EXPECT_EQ(info.GetIOModule(), QStringLiteral("I0"));

    Dlg reopened(info, Dlg::OutputMode);
    EXPECT_EQ(field(reopened, Dlg::IDC_CHNUMBER1)->text(), QString());
}

TEST_F(AddInfoIODlg, ResetModeWritesTheSecondChannelBackAsShown)
{
    elementAddInfo info = filledRecord();
    Dlg dialog(info, Dlg::ResetMode);
    dialog.show();
    retype(dialog, Dlg::IDC_CHNUMBER1, QStringLiteral("9"));
    control<QPushButton>(dialog, Dlg::IDC_OK)->click();
    EXPECT_EQ(info.GetChNumber(), 9);
    EXPECT_EQ(info.GetChNumber2(), 5);
    EXPECT_EQ(info.GetIOModule2(), QStringLiteral("I1"));
    EXPECT_EQ(info.GetCtrlStopTime(), 250u) << "the hidden stop time keeps its value";
}

TEST_F(AddInfoIODlg, AnInvalidNumberKeepsTheDialogOpenOnItAndTheRecordUntouched)
{
    struct Case
    {
        int id;
        const char* text;
    };
    const Case cases[] = {
        {Dlg::IDC_FBDISCTIME, "-3"},         {Dlg::IDC_FBDISCTIME, "-"},          {Dlg::IDC_FBDISCTIME, "4294967296"},
        {Dlg::IDC_CHNUMBER1, "2147483648"}, {Dlg::IDC_CHNUMBER2, "-1"},          {Dlg::IDC_CTRLSTOPTIME, "1e3x"},
        {Dlg::IDC_CHNUMBER2, "+"},          {Dlg::IDC_CTRLSTOPTIME, "3000000000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        elementAddInfo info = filledRecord();
        const QByteArray before = bytesOf(info);
        Dlg dialog(info, Dlg::OutputMode);
        dialog.show();
        retype(dialog, Dlg::IDC_SLOT, QStringLiteral("new"));
        // Set directly: typing would refuse most of these before OK sees them.
        field(dialog, c.id)->setText(QLatin1String(c.text));
        dialog.OnOK();
        EXPECT_NE(dialog.result(), QDialog::Accepted);
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_EQ(dialog.focusWidget(), field(dialog, c.id));
        EXPECT_EQ(bytesOf(info), before);
    }
}

TEST_F(AddInfoIODlg, TheFirstInvalidFieldInCheckingOrderTakesTheFocus)
{
    elementAddInfo info;
    Dlg dialog(info, Dlg::OutputMode);
    dialog.show();
    field(dialog, Dlg::IDC_CHNUMBER1)->setText(QStringLiteral("-"));
    field(dialog, Dlg::IDC_CTRLSTOPTIME)->setText(QStringLiteral("-"));
    dialog.OnOK();
    EXPECT_EQ(dialog.focusWidget(), field(dialog, Dlg::IDC_CTRLSTOPTIME));
}

TEST_F(AddInfoIODlg, CancelLeavesTheRecord)
{
    elementAddInfo info = filledRecord();
    const QByteArray before = bytesOf(info);
    Dlg dialog(info, Dlg::InputMode);
    dialog.show();
    retype(dialog, Dlg::IDC_CHNUMBER1, QStringLiteral("77"));
    control<QPushButton>(dialog, Dlg::IDC_CANCEL)->click();
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_EQ(bytesOf(info), before);
}

} // namespace AddInfoIODlgTest
