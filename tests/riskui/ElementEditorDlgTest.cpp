#include "riskui/measures/CElementEditorDlg.h"

#include "DocumentLayoutBuilder.h"
#include "AppServicesFixture.h"
#include "app/dbUserData.h"
#include "controls/CListCtrlEx.h"
#include "document/CMovrekDoc.h"
#include "layout/CLayoutInputElement.h"
#include "layout/CLayoutOutputElement.h"

#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

using RiskAssessmentUI::CElementEditorDlg;

namespace {

constexpr qint16 CurtainType = 3;
constexpr qint16 ContactorType = 4;
constexpr qint16 LogicType = 5;
constexpr qint16 HiddenType = 13;

// Element types by their first ids: 3 from 1000, 4 from 2000, 5 from 3000, 8 from 6000, 9 (a
// kind without a name) from 7000, and 13, a type the editor does not list, from 9000.
class ElementEditor : public AppServicesFixture
{
protected:
    void SetUp() override
    {
        AppServicesFixture::SetUp();
        exec(QStringLiteral("DELETE FROM [MATRIX_ELEMENTS_EN];"
                            "CREATE TABLE [RODEDEZAV_UI_EN] (CtrlID TEXT, Descripcion TEXT);"));
        insert("MATRIX_ELEMENTS", {{3, 1000, 0, 0, 0, 0, "Light curtain", "B"},
                                   {4, 2000, 0, 1, 0, 0, "Contactor", "K"},
                                   {5, 3000, 0, 3, 0, 0, "Logic", "L"},
                                   {8, 6000, 0, 7, 0, 0, "PLC", "P"},
                                   {9, 7000, 0, 9, 0, 0, "Odd kind", "O"},
                                   {12, 8000, 0, 1, 0, 1, "Old relay", "R"},
                                   {13, 9000, 0, -1, 0, 0, "Hidden", "H"}});
        host->LoadReferenceCaches();
        logOnEditor();
        CMovrekDoc::InitializeIdGenerator(document.GetLayoutIdGenerator(), host->GetLayoutElementsMap(), 0);
        document.SetModifiedFlag(false);
        host->document = &document;
    }
    void TearDown() override { host->document = nullptr; }

    // Two light curtains and a contactor on the layout.
    void placeElements()
    {
        layout.place<LayoutMatrixSpace::CLayoutInputElement>(1000, CurtainType);
        layout.place<LayoutMatrixSpace::CLayoutInputElement>(1001, CurtainType);
        contactor = &layout.place<LayoutMatrixSpace::CLayoutOutputElement>(2000, ContactorType);
    }

    int rowOf(const CElementEditorDlg& dialog, qint16 type) const
    {
        return dialog.ElementList()->FindItem(CustomUICtrls::CListCtrlEx::FindParam, QString(), quintptr(type));
    }

    CMovrekDoc document;
    DocumentLayoutBuilder layout{document};
    LayoutMatrixSpace::CLayoutElement* contactor = nullptr;
};

TEST_F(ElementEditor, ListsTheTypesWithTheirCodesKindsAndCounts)
{
    placeElements();
    document.GetLayoutIdGenerator().GetGenForType(LogicType)->Reset(3500);
    CElementEditorDlg dialog(&document);
    dialog.show();
    const CustomUICtrls::CListCtrlEx& list = *dialog.ElementList();
    ASSERT_EQ(list.GetItemCount(), 5) << "neither the deprecated type nor the one without a kind";
    const std::vector<std::vector<QString>> expected = {{"Light curtain", "1000", "Input", "2"},
                                                        {"Contactor", "2000", "Output", "1"},
                                                        {"Logic", "3500", "Logic Block", "0"},
                                                        {"PLC", "6000", "PLC", "0"},
                                                        {"Odd kind", "7000", "9", "0"}};
    for (int row = 0; row < 5; ++row)
        for (int column = 0; column < 4; ++column)
            EXPECT_EQ(list.GetItemText(row, column), expected[size_t(row)][size_t(column)]) << row << "," << column;
    EXPECT_EQ(list.GetItemData(2), quintptr(LogicType));
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Element Editor"));
}

TEST_F(ElementEditor, AnEmptyLayoutListsTheStoredCodes)
{
    document.GetLayoutIdGenerator().GetGenForType(LogicType)->Reset(3500);
    CElementEditorDlg dialog(&document);
    dialog.show();
    EXPECT_EQ(dialog.ElementList()->GetItemText(rowOf(dialog, LogicType), CElementEditorDlg::ColumnCode),
              QStringLiteral("3000"));
}

TEST_F(ElementEditor, ACodeIsAWholeNumberFromOneUpAndNothingAfterIt)
{
    const struct
    {
        const char* text;
        long code; // 0: refused
    } cases[] = {{"2500", 2500},   {"  2500", 2500}, {"+7", 7},          {"2147483647", 2147483647},
                 {"", 0},          {"   ", 0},      {"12x", 0},         {"2500 ", 0},
                 {"x12", 0},       {"0", 0},        {"-5", 0},          {"2147483648", 0},
                 {"99999999999999999999", 0},       {"25.0", 0},        {"0x10", 0}};
    for (const auto& c : cases) {
        long code = -1;
        const bool parsed = CElementEditorDlg::ParseCode(QString::fromLatin1(c.text), code);
        EXPECT_EQ(parsed, c.code != 0) << '"' << c.text << '"';
        if (parsed) {
            EXPECT_EQ(code, c.code) << '"' << c.text << '"';
        }
    }
}

TEST_F(ElementEditor, CodesAreRefusedWhereTheyCollideWithATypeInUse)
{
    const QString inUse = QStringLiteral("Entered number is already in use by element type '%1'. Please enter "
                                         "another value.");
    const struct
    {
        bool elements;    // two curtains and a contactor on the layout
        qint16 type;
        const char* text;
        int newCode;      // the contactor's or the type's code afterwards
        QString box;      // the warning shown, empty for none
    } cases[] = {
        // Nothing changes for the code the type has, or for text that is no code.
        {false, ContactorType, "2000", 2000, {}},
        {true, ContactorType, "2000", 2000, {}},
        {false, ContactorType, "21a", 2000, {}},
        {false, ContactorType, "", 2000, {}},
        // A type that has no element on the layout gives up its range...
        {false, ContactorType, "2500", 2500, {}},
        {false, ContactorType, "1500", 1500, {}},
        // ...but the project's elements are never renumbered into it...
        {true, ContactorType, "3500", 2000, inUse.arg("Logic")},
        // ...nor into its first id, and a type in use keeps its range.
        {false, ContactorType, "3000", 2000, inUse.arg("Logic")},
        {true, ContactorType, "1500", 2000, inUse.arg("Light curtain")},
        {true, CurtainType, "1500", 1000, inUse.arg("Light curtain")},
        // A type the list does not show keeps its range too.
        {false, ContactorType, "9100", 2000, inUse.arg("Hidden")},
        // Past every range.
        {true, ContactorType, "9500", 9500, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 %2 \"%3\"").arg(c.elements).arg(c.type).arg(c.text).toStdString());
        document.DeleteContents();
        CMovrekDoc::InitializeIdGenerator(document.GetLayoutIdGenerator(), host->GetLayoutElementsMap(), 0);
        contactor = nullptr;
        if (c.elements)
            placeElements();
        document.SetModifiedFlag(false);
        host->boxes.clear();
        CElementEditorDlg dialog(&document);
        dialog.show();
        const MatrixElementRow before = *dialog.FindElementOnList(c.type);
        const int result = dialog.SetCode(static_cast<unsigned long>(c.type), QString::fromLatin1(c.text));
        const bool changed = c.newCode != before.Codigo;
        EXPECT_EQ(result != 0, changed);
        EXPECT_EQ(dialog.FindElementOnList(c.type)->Codigo, c.newCode);
        if (c.box.isEmpty()) {
            EXPECT_TRUE(host->boxes.empty());
        } else {
            ASSERT_EQ(host->boxes.size(), 1u);
            EXPECT_EQ(host->boxes[0].prompt, c.box);
        }
        // The language database keeps the default codes while the layout is empty; a layout's
        // elements are renumbered instead and the project marked changed.
        const int stored = host->GetLayoutElementsMap().at(uint16_t(c.type)).Codigo;
        if (c.elements) {
            EXPECT_EQ(stored, before.Codigo);
            EXPECT_EQ(document.IsModified(), changed);
            if (c.type == ContactorType) {
                EXPECT_EQ(contactor->GetId(), c.newCode);
            }
        } else {
            EXPECT_EQ(stored, c.newCode);
        }
        // Put the table back for the next case.
        if (!c.elements && changed) {
            MatrixElementRow back = before;
            ASSERT_EQ(host->UpdateMatrixElementData(back), 1);
        }
    }
}

TEST_F(ElementEditor, EnterInTheCellAppliesTheCodeAndEscapeDropsItWithTheDialogStayingOpen)
{
    CElementEditorDlg dialog(&document);
    dialog.show();
    CustomUICtrls::CListCtrlEx& list = *dialog.ElementList();
    const int row = rowOf(dialog, ContactorType);

    const auto typeInCell = [&](const char* text, Qt::Key key) {
        ASSERT_TRUE(list.DisplayEditor(row, CElementEditorDlg::ColumnCode));
        dialog.CodeEditor()->setText(QString::fromLatin1(text));
        QTest::keyClick(dialog.CodeEditor(), key);
    };
    typeInCell("2600", Qt::Key_Escape);
    EXPECT_EQ(list.GetItemText(row, CElementEditorDlg::ColumnCode), QStringLiteral("2000"));
    EXPECT_EQ(host->GetLayoutElementsMap().at(ContactorType).Codigo, 2000);
    EXPECT_TRUE(dialog.isVisible());

    typeInCell("2600", Qt::Key_Return);
    EXPECT_EQ(list.GetItemText(row, CElementEditorDlg::ColumnCode), QStringLiteral("2600"));
    EXPECT_EQ(host->GetLayoutElementsMap().at(ContactorType).Codigo, 2600);
    EXPECT_TRUE(dialog.isVisible());

    // A refused code leaves the cell as it was.
    typeInCell("26 00", Qt::Key_Return);
    EXPECT_EQ(list.GetItemText(row, CElementEditorDlg::ColumnCode), QStringLiteral("2600"));

    // Neither key closes the dialog without an editor open.
    QTest::keyClick(&dialog, Qt::Key_Escape);
    QTest::keyClick(&dialog, Qt::Key_Return);
    EXPECT_TRUE(dialog.isVisible());
}

TEST_F(ElementEditor, AUserWhoMayNotEditCannotOpenTheCodeCell)
{
    dbUserData reader;
    reader.Perfil = 2;
    host->SetLoggedUser(reader, true);
    CElementEditorDlg dialog(&document);
    dialog.show();
    const int row = rowOf(dialog, ContactorType);
    EXPECT_FALSE(dialog.ElementList()->DisplayEditor(row, CElementEditorDlg::ColumnCode));
    EXPECT_EQ(dialog.SetCode(ContactorType, QStringLiteral("2600")), 0);
    EXPECT_EQ(host->GetLayoutElementsMap().at(ContactorType).Codigo, 2000);
}

TEST_F(ElementEditor, ChangingTheProjectsIdsRunsTheEditorAndStartsTheIdsFromItsCodes)
{
    host->boxAnswers = {MsgBox::IDYES};
    int shown = 0;
    host->modal = [&](QDialog& opened) {
        auto& dialog = dynamic_cast<CElementEditorDlg&>(opened);
        dialog.show();
        ++shown;
        EXPECT_NE(dialog.SetCode(ContactorType, QStringLiteral("2600")), 0);
        // Closed by its frame: what it applied stays applied.
        dialog.close();
        return MsgBox::IDCANCEL;
    };
    EXPECT_EQ(document.ChangeIdsForProject(1), 1);
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(document.GetLayoutIdGenerator().GetBaseId(ContactorType), 2600);
    EXPECT_TRUE(document.IsModified());
}

TEST_F(ElementEditor, WithoutAProjectTheServicesHaveNoEditorToRun)
{
    host->document = nullptr;
    int shown = 0;
    host->modal = [&](QDialog&) { return ++shown, MsgBox::IDOK; };
    EXPECT_EQ(host->DoElementEditorDlg(), MsgBox::IDCANCEL);
    EXPECT_EQ(shown, 0);
}

} // namespace
