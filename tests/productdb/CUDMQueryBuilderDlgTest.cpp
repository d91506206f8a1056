#include "productdb/manager/CUDMQueryBuilderDlg.h"

#include "DialogControl.h"
#include "ProductDbFixture.h"
#include "platform/CppSQLite3Exception.h"
#include "platform/MessageBoxStyles.h"

#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <algorithm>
#include <set>
#include <utility>

using DialogControl::control;
using UniversalDbUI::CUDMQueryBuilderDlg;
using Dlg = CUDMQueryBuilderDlg;

namespace {

const QString Products = QStringLiteral("PRODUCTS");
const QString TypeFiveOrSix = QStringLiteral("[ElementType] = 5 OR [ElementType] = 6");
const QString MadeByAcme = QStringLiteral("[Manufacturer] = 'Acme'");

// ---- the pure steps

struct CombineCase
{
    int mode;
    QString current;
    QString typed;
    QString combined;
};

TEST(QueryBuilderConditions, ModesCombineTheCurrentAndTheTypedConditionInParentheses)
{
    const CombineCase cases[] = {
        {Dlg::NewSelection, TypeFiveOrSix, MadeByAcme, MadeByAcme},
        {Dlg::NewSelection, {}, MadeByAcme, MadeByAcme},
        {Dlg::AddToSelection, TypeFiveOrSix, MadeByAcme, "(" + TypeFiveOrSix + ") OR (" + MadeByAcme + ")"},
        {Dlg::RemoveFromSelection, TypeFiveOrSix, MadeByAcme, "(" + TypeFiveOrSix + ") AND NOT (" + MadeByAcme + ")"},
        {Dlg::AddToSelection, {}, MadeByAcme, MadeByAcme},
        {Dlg::RemoveFromSelection, {}, MadeByAcme, MadeByAcme},
        {Dlg::RemoveFromSelection, QStringLiteral("  "), MadeByAcme, MadeByAcme},
        {3, TypeFiveOrSix, MadeByAcme, {}},
        {-1, TypeFiveOrSix, MadeByAcme, {}},
    };
    for (const CombineCase& c : cases)
        EXPECT_EQ(Dlg::CombineConditions(c.mode, c.current, c.typed), c.combined)
            << "mode " << c.mode << " current " << c.current.toStdString();
}

struct LiteralCase
{
    QString value;
    qint16 type;
    QString literal;
};

TEST(QueryBuilderConditions, ValuesAreQuotedByTheTypeOfTheirField)
{
    const LiteralCase cases[] = {
        {"it's", CppSQLLite3FieldInfo::SqlWVarChar, "'it''s'"},
        {"'", CppSQLLite3FieldInfo::SqlWVarChar, "''''"},
        {"", CppSQLLite3FieldInfo::SqlWVarChar, "''"},
        {"NULL", CppSQLLite3FieldInfo::SqlWVarChar, "NULL"},
        {"NULL", CppSQLLite3FieldInfo::SqlBigInt, "NULL"},
        {"NULL", 0, "NULL"},
        {"12", CppSQLLite3FieldInfo::SqlBigInt, "12"},
        {"-1", CppSQLLite3FieldInfo::SqlBigInt, "-1"},
        {"2.5", CppSQLLite3FieldInfo::SqlReal, "2.5"},
        {"x", 0, ""},
        {"x", CppSQLLite3FieldInfo::SqlLongVarBinary, ""},
    };
    for (const LiteralCase& c : cases)
        EXPECT_EQ(Dlg::ValueLiteral(c.value, c.type), c.literal) << c.value.toStdString() << " type " << c.type;
}

QStringList numberedConditions(int count)
{
    QStringList history;
    for (int i = 0; i < count; ++i)
        history << QStringLiteral("[IdOfAccList] = %1").arg(i, 3, 10, QLatin1Char('0'));
    return history;
}

TEST(QueryBuilderConditions, HistoryKeepsEveryDifferentConditionSortedAndSkipsOnlyAnEqualOne)
{
    const QStringList afterLonger = Dlg::RememberCondition({QStringLiteral("Reference = 12")}, "Reference = 1");
    EXPECT_EQ(afterLonger, QStringList({"Reference = 1", "Reference = 12"}));
    EXPECT_EQ(Dlg::RememberCondition(afterLonger, "reference = 12"), afterLonger);
    EXPECT_EQ(Dlg::RememberCondition({"b", "d"}, "c"), QStringList({"b", "c", "d"}));
    EXPECT_EQ(Dlg::RememberCondition({}, "a"), QStringList({"a"}));
}

TEST(QueryBuilderConditions, AFullHistoryLosesItsFirstHalfBeforeTheConditionIsAdded)
{
    const QStringList full = numberedConditions(65);
    QStringList expected = full.mid(32);
    expected << QStringLiteral("[Reference] = 'new'");
    EXPECT_EQ(Dlg::RememberCondition(full, "[Reference] = 'new'"), expected);
    // Once dropped, an entry is no longer there to be skipped.
    EXPECT_EQ(Dlg::RememberCondition(full, full.first()).size(), 34);

    const QStringList notYetFull = numberedConditions(64);
    EXPECT_EQ(Dlg::RememberCondition(notYetFull, "[Reference] = 'new'").size(), 65);
}

// ---- the dialog on a product database

struct Product
{
    int type;
    const char* manufacturer;
    const char* reference;
};

class QueryBuilderDlg : public ProductDbFixture
{
protected:
    void SetUp() override
    {
        openNew();
        // Every test starts from an empty typed condition, whatever ran before in this process.
        Dlg(db.GetDatabase(), {}, Products, 0).findChild<QPushButton*>(QStringLiteral("1997"))->click();
    }

    void addProducts(const std::vector<Product>& products)
    {
        for (const Product& product : products)
            db.GetDatabase().execUpdate(
                QStringLiteral("INSERT INTO [PRODUCTS] (ElementType, Manufacturer, Reference) VALUES (?, ?, ?)"),
                {product.type, product.manufacturer ? QVariant(QString::fromUtf8(product.manufacturer)) : QVariant(),
                 QString::fromUtf8(product.reference)});
    }

    void addSampleProducts()
    {
        addProducts({{5, "Acme", "A5"}, {5, "Other", "O5"}, {6, "Acme", "A6"}, {6, "it's", "I6"},
                     {7, "Acme", "A7"}, {-1, nullptr, "N"}});
    }

    std::set<QString> referencesWhere(const QString& condition)
    {
        std::set<QString> references;
        for (CppSQLite3Query query = db.GetDatabase().execQuery("SELECT Reference FROM PRODUCTS WHERE " + condition);
             !query.eof(); query.nextRow())
            references.insert(query.getStringField(0));
        return references;
    }

    // The references of the rows the dialog's query returned, read from its first row on.
    std::set<QString> referencesReturned(Dlg& dlg)
    {
        std::set<QString> references;
        for (CppSQLite3Query& query = dlg.GetQuery(); !query.eof(); query.nextRow())
            references.insert(db.GetDatabase()
                                  .execQuery("SELECT Reference FROM PRODUCTS WHERE IdOfProduct = ?",
                                             {query.getInt64Field(0)})
                                  .getStringField(0));
        return references;
    }

    std::vector<QString> allProductRows()
    {
        std::vector<QString> rows;
        for (CppSQLite3Query query = db.GetDatabase().execQuery(
                 "SELECT IdOfProduct || '|' || ElementType || '|' || Reference FROM PRODUCTS ORDER BY IdOfProduct");
             !query.eof(); query.nextRow())
            rows.push_back(query.getStringField(0));
        return rows;
    }

    static void type(Dlg& dlg, const QString& condition)
    {
        control<QPlainTextEdit>(dlg, Dlg::IDC_QUERY)->setPlainText(condition);
    }
    static QString typed(Dlg& dlg) { return control<QPlainTextEdit>(dlg, Dlg::IDC_QUERY)->toPlainText(); }
    static void click(Dlg& dlg, int id) { control<QPushButton>(dlg, id)->click(); }
    static bool enabled(Dlg& dlg, int id) { return control<QWidget>(dlg, id)->isEnabled(); }

    static QStringList texts(const QListWidget* list)
    {
        QStringList shown;
        for (int row = 0; row < list->count(); ++row)
            shown << list->item(row)->text();
        return shown;
    }

    // A double-click on the entry, as the user makes it.
    static void doubleClick(Dlg& dlg, int listId, const QString& entry)
    {
        auto* list = control<QListWidget>(dlg, listId);
        const QList<QListWidgetItem*> found = list->findItems(entry, Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1) << "no entry " << entry.toStdString();
        dlg.show();
        list->scrollToItem(found.first());
        const QPoint centre = list->visualItemRect(found.first()).center();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, centre);
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, centre);
    }

    // A field, an operator and a value picked one after the other.
    static void compare(Dlg& dlg, const QString& field, int operatorId, const QString& value)
    {
        doubleClick(dlg, Dlg::IDC_FIELDS, field);
        click(dlg, operatorId);
        doubleClick(dlg, Dlg::IDC_VALUES, value);
    }

    static void chooseMode(Dlg& dlg, int mode) { control<QComboBox>(dlg, Dlg::IDC_SELECTIONMODE)->setCurrentIndex(mode); }

    // OK pressed: whether the dialog was accepted.
    static bool pressOk(Dlg& dlg)
    {
        dlg.setResult(QDialog::Rejected);
        click(dlg, Dlg::IDC_OK);
        return dlg.result() == QDialog::Accepted;
    }

    std::vector<DialogRecorder::ShownBox> takeBoxes() { return std::exchange(app.boxes, {}); }
};

TEST_F(QueryBuilderDlg, ListsTheFieldsThatAreNeitherKeyNorBlobInTableOrder)
{
    raw("CREATE TABLE [MIXED] (Zeta TEXT, Id INTEGER PRIMARY KEY, Picture BLOB, Alpha REAL, Count INTEGER)");
    Dlg dlg(db.GetDatabase(), {}, QStringLiteral("MIXED"), 0);
    EXPECT_EQ(texts(control<QListWidget>(dlg, Dlg::IDC_FIELDS)), QStringList({"[Zeta]", "[Alpha]", "[Count]"}));
    EXPECT_EQ(dlg.FillFieldList(), 3);
    const QStringList modes{"Create new selection", "Add result to current selection",
                            "Remove result from current selection"};
    auto* modeBox = control<QComboBox>(dlg, Dlg::IDC_SELECTIONMODE);
    ASSERT_EQ(modeBox->count(), 3);
    for (int row = 0; row < 3; ++row)
        EXPECT_EQ(modeBox->itemText(row), modes[row]);
    EXPECT_EQ(modeBox->currentIndex(), 0);
}

TEST_F(QueryBuilderDlg, ATableOfKeyAndBlobOnlyOffersNothingToQuery)
{
    raw("CREATE TABLE [PICTURES] (Id INTEGER PRIMARY KEY, Picture BLOB)");
    {
        Dlg products(db.GetDatabase(), {}, Products, 0);
        type(products, "1");
        ASSERT_TRUE(enabled(products, Dlg::IDC_OK));
    }
    Dlg dlg(db.GetDatabase(), {}, QStringLiteral("PICTURES"), 0);
    EXPECT_EQ(control<QListWidget>(dlg, Dlg::IDC_FIELDS)->count(), 0);
    EXPECT_EQ(typed(dlg), "1");
    for (const int id : {Dlg::IDC_VERIFY, Dlg::IDC_OK, Dlg::IDC_QUERY, Dlg::IDC_VALUES, Dlg::IDC_EQUAL, Dlg::IDC_GREATER,
                         Dlg::IDC_LESS, Dlg::IDC_NOTEQUAL, Dlg::IDC_GREATEROREQUAL, Dlg::IDC_LESSOREQUAL, Dlg::IDC_LIKE,
                         Dlg::IDC_AND, Dlg::IDC_OR, Dlg::IDC_UNDERSCORE, Dlg::IDC_IS, Dlg::IDC_NOT, Dlg::IDC_PERCENT})
        EXPECT_FALSE(enabled(dlg, id)) << id;
    EXPECT_TRUE(enabled(dlg, Dlg::IDC_CANCEL));
}

TEST_F(QueryBuilderDlg, VerifyAndOkNeedATypedCondition)
{
    Dlg dlg(db.GetDatabase(), {}, Products, 0);
    EXPECT_FALSE(enabled(dlg, Dlg::IDC_VERIFY));
    EXPECT_FALSE(enabled(dlg, Dlg::IDC_OK));
    EXPECT_TRUE(enabled(dlg, Dlg::IDC_QUERY));
    EXPECT_FALSE(dlg.ExecuteQuery(true));
    ASSERT_EQ(app.boxes.size(), 1u);
    EXPECT_EQ(app.boxes[0].prompt, "The SQL query should not be empty");
    EXPECT_EQ(app.boxes[0].style, unsigned(MsgBox::MB_ICONEXCLAMATION));
    type(dlg, "[ElementType] = 5");
    EXPECT_TRUE(enabled(dlg, Dlg::IDC_VERIFY));
    EXPECT_TRUE(enabled(dlg, Dlg::IDC_OK));
}

TEST_F(QueryBuilderDlg, OperatorButtonsInsertTheirTextsAtTheCaret)
{
    const std::pair<int, const char*> buttons[] = {
        {Dlg::IDC_EQUAL, "="},           {Dlg::IDC_NOTEQUAL, "<>"}, {Dlg::IDC_LIKE, "LIKE "}, {Dlg::IDC_GREATER, ">"},
        {Dlg::IDC_GREATEROREQUAL, ">="}, {Dlg::IDC_AND, "AND "},    {Dlg::IDC_LESS, "<"},     {Dlg::IDC_LESSOREQUAL, "<="},
        {Dlg::IDC_OR, "OR "},            {Dlg::IDC_UNDERSCORE, "_"}, {Dlg::IDC_PERCENT, "%"}, {Dlg::IDC_IS, "IS "},
        {Dlg::IDC_NOT, "NOT "}};
    Dlg dlg(db.GetDatabase(), {}, Products, 0);
    for (const auto& [id, inserted] : buttons) {
        auto* edit = control<QPlainTextEdit>(dlg, Dlg::IDC_QUERY);
        edit->setPlainText("ab");
        QTextCursor caret = edit->textCursor();
        caret.setPosition(1);
        edit->setTextCursor(caret);
        click(dlg, id);
        EXPECT_EQ(typed(dlg), QStringLiteral("a%1b").arg(QLatin1String(inserted))) << id;
    }
    // The selection is replaced.
    auto* edit = control<QPlainTextEdit>(dlg, Dlg::IDC_QUERY);
    edit->setPlainText("[Reference] xx 'A5'");
    QTextCursor selection = edit->textCursor();
    selection.setPosition(12);
    selection.setPosition(14, QTextCursor::KeepAnchor);
    edit->setTextCursor(selection);
    click(dlg, Dlg::IDC_EQUAL);
    EXPECT_EQ(typed(dlg), "[Reference] = 'A5'");
    EXPECT_EQ(control<QPushButton>(dlg, Dlg::IDC_PERCENT)->toolTip(),
              "The percent sign '%' wildcard will match any sequence of zero or more characters");
    EXPECT_EQ(control<QPushButton>(dlg, Dlg::IDC_UNDERSCORE)->toolTip(),
              "The underscore '_' character will match any single character");
}

TEST_F(QueryBuilderDlg, DoubleClickedValuesGoInQuotedByTheirFieldsType)
{
    addSampleProducts();
    Dlg dlg(db.GetDatabase(), {}, Products, 0);
    doubleClick(dlg, Dlg::IDC_FIELDS, "[Manufacturer]");
    EXPECT_EQ(typed(dlg), "[Manufacturer] ");
    auto* values = control<QListWidget>(dlg, Dlg::IDC_VALUES);
    EXPECT_EQ(texts(values), QStringList({"NULL", "Acme", "Other", "it's"}));
    EXPECT_EQ(values->currentRow(), 0);
    EXPECT_EQ(control<QLabel>(dlg, Dlg::IDC_VALUECOUNT)->text(), "Total distinct values: 4");
    click(dlg, Dlg::IDC_EQUAL);
    doubleClick(dlg, Dlg::IDC_VALUES, "it's");
    EXPECT_EQ(typed(dlg), "[Manufacturer] ='it''s' ");
    click(dlg, Dlg::IDC_OR);
    compare(dlg, "[Manufacturer]", Dlg::IDC_IS, "NULL");
    EXPECT_EQ(typed(dlg), "[Manufacturer] ='it''s' OR [Manufacturer] IS NULL ");
    ASSERT_TRUE(pressOk(dlg));
    EXPECT_EQ(referencesReturned(dlg), std::set<QString>({"I6", "N"}));
}

TEST_F(QueryBuilderDlg, APickedRealValueFindsTheRowThatHoldsIt)
{
    raw("ALTER TABLE [PRODUCTS] ADD [PFHd] REAL");
    // In ascending order, as the value list shows them.
    const double held[] = {4.9406564584124654e-324, 1.2345678912e-08, 2.5e-7, 123456.789, 1.7976931348623157e+308};
    for (double pfhd : held)
        db.GetDatabase().execUpdate(QStringLiteral("INSERT INTO [PRODUCTS] (Reference, PFHd) VALUES (?, ?)"),
                                    {QString::number(pfhd, 'g', 17), pfhd});
    for (int row = 0; row < int(std::size(held)); ++row) {
        const double pfhd = held[row];
        Dlg dlg(db.GetDatabase(), {}, Products, 0);
        click(dlg, Dlg::IDC_CLEAR);
        doubleClick(dlg, Dlg::IDC_FIELDS, "[PFHd]");
        click(dlg, Dlg::IDC_EQUAL);
        const QString text = control<QListWidget>(dlg, Dlg::IDC_VALUES)->item(row)->text();
        doubleClick(dlg, Dlg::IDC_VALUES, text);
        ASSERT_TRUE(pressOk(dlg)) << text.toStdString();
        EXPECT_EQ(referencesReturned(dlg), std::set<QString>({QString::number(pfhd, 'g', 17)})) << text.toStdString();
    }
}

TEST_F(QueryBuilderDlg, NamedNumbersShowTheirNameAndGoInAsTheNumber)
{
    addSampleProducts();
    Dlg dlg(db.GetDatabase(), {}, Products, 0);
    dlg.SetFieldValueNames("ElementType", {{5, "Light curtain"}, {-1, "<Not Assigned>"}});
    dlg.SetFieldValueNames("PLSource", {{0, "None"}});
    doubleClick(dlg, Dlg::IDC_FIELDS, "[ElementType]");
    EXPECT_EQ(texts(control<QListWidget>(dlg, Dlg::IDC_VALUES)),
              QStringList({"-1 - <Not Assigned>", "5 - Light curtain", "6", "7"}));
    type(dlg, {});
    compare(dlg, "[ElementType]", Dlg::IDC_EQUAL, "-1 - <Not Assigned>");
    click(dlg, Dlg::IDC_OR);
    compare(dlg, "[ElementType]", Dlg::IDC_EQUAL, "5 - Light curtain");
    click(dlg, Dlg::IDC_OR);
    compare(dlg, "[ElementType]", Dlg::IDC_EQUAL, "7");
    EXPECT_EQ(typed(dlg), "[ElementType] =-1 OR [ElementType] =5 OR [ElementType] =7 ");
    ASSERT_TRUE(pressOk(dlg));
    EXPECT_EQ(referencesReturned(dlg), std::set<QString>({"N", "A5", "O5", "A7"}));
}

TEST_F(QueryBuilderDlg, ValuesOfAFieldAreReadAgainOnlyWhenAnotherFieldWasShown)
{
    addSampleProducts();
    Dlg dlg(db.GetDatabase(), {}, Products, 0);
    auto* values = control<QListWidget>(dlg, Dlg::IDC_VALUES);
    doubleClick(dlg, Dlg::IDC_FIELDS, "[Reference]");
    EXPECT_EQ(values->count(), 6);
    addProducts({{9, "Late", "Z9"}});
    doubleClick(dlg, Dlg::IDC_FIELDS, "[Reference]");
    EXPECT_EQ(values->count(), 6);
    doubleClick(dlg, Dlg::IDC_FIELDS, "[ElementType]");
    doubleClick(dlg, Dlg::IDC_FIELDS, "[Reference]");
    EXPECT_EQ(values->count(), 7);
    EXPECT_EQ(typed(dlg), "[Reference] [Reference] [ElementType] [Reference] ");

    Dlg next(db.GetDatabase(), {}, Products, 0);
    doubleClick(next, Dlg::IDC_FIELDS, "[ElementType]");
    EXPECT_EQ(control<QListWidget>(next, Dlg::IDC_VALUES)->count(), 5);
}

TEST_F(QueryBuilderDlg, MoreThanAThousandValuesShowTheFirstThousand)
{
    raw("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 1005) "
        "INSERT INTO PRODUCTS (ElementType, Reference) SELECT 1, printf('R%04d', 1006 - i) FROM n");
    Dlg dlg(db.GetDatabase(), {}, Products, 0);
    EXPECT_EQ(dlg.ShowDistinctValues("Reference"), 1000);
    const QStringList shown = texts(control<QListWidget>(dlg, Dlg::IDC_VALUES));
    ASSERT_EQ(shown.size(), 1000);
    EXPECT_EQ(shown.first(), "R0001");
    EXPECT_EQ(shown.last(), "R1000");
    EXPECT_EQ(control<QLabel>(dlg, Dlg::IDC_VALUECOUNT)->text(), "First 1000 distinct values");

    app.texts[{"MOVREK_UI", "LABEL_UDMFDV"}] = "Die ersten %d Werte";
    dlg.ShowDistinctValues("Reference");
    EXPECT_EQ(control<QLabel>(dlg, Dlg::IDC_VALUECOUNT)->text(), "Die ersten 1000 Werte");
    EXPECT_EQ(dlg.ShowDistinctValues("ElementType"), 1);
    EXPECT_EQ(control<QLabel>(dlg, Dlg::IDC_VALUECOUNT)->text(), "Total distinct values: 1");
    EXPECT_EQ(dlg.ShowDistinctValues({}), 0);
}

struct ModeCase
{
    int mode;
    QString current;
    std::set<QString> returned;
};

TEST_F(QueryBuilderDlg, TheModeCombinesTheConditionsAndTheQueryReturnsExactlyTheirRows)
{
    addSampleProducts();
    const ModeCase cases[] = {
        {Dlg::NewSelection, TypeFiveOrSix, {"A5", "A6", "A7"}},
        {Dlg::AddToSelection, TypeFiveOrSix, {"A5", "O5", "A6", "I6", "A7"}},
        {Dlg::RemoveFromSelection, TypeFiveOrSix, {"O5", "I6"}},
        {Dlg::AddToSelection, {}, {"A5", "A6", "A7"}},
        {Dlg::RemoveFromSelection, {}, {"A5", "A6", "A7"}},
    };
    for (const ModeCase& c : cases) {
        Dlg dlg(db.GetDatabase(), c.current, Products, 0);
        type(dlg, MadeByAcme);
        chooseMode(dlg, c.mode);
        const QString combined = Dlg::CombineConditions(c.mode, c.current, MadeByAcme);
        EXPECT_EQ(control<QLabel>(dlg, Dlg::IDC_PREVIEW)->text(), "SELECT * FROM [PRODUCTS] WHERE " + combined);
        ASSERT_TRUE(pressOk(dlg)) << c.mode;
        EXPECT_EQ(dlg.GetSelectionMode(), c.mode);
        EXPECT_EQ(dlg.GetResultCondition(), combined);
        EXPECT_EQ(referencesReturned(dlg), c.returned) << c.mode;
        EXPECT_EQ(referencesWhere(combined), c.returned);
    }
    EXPECT_TRUE(app.boxes.empty());
}

TEST_F(QueryBuilderDlg, AQueryWithoutRowsCannotBeAccepted)
{
    addSampleProducts();
    const QStringList historyBefore = Dlg::ConditionHistory();
    Dlg dlg(db.GetDatabase(), {}, Products, 0);
    type(dlg, "[ElementType] = 999");
    EXPECT_FALSE(pressOk(dlg));
    ASSERT_EQ(app.boxes.size(), 1u);
    EXPECT_EQ(app.boxes[0].prompt, "Query will not return any record");
    EXPECT_EQ(app.boxes[0].style, unsigned(MsgBox::MB_ICONEXCLAMATION));
    EXPECT_EQ(Dlg::ConditionHistory(), historyBefore);

    click(dlg, Dlg::IDC_VERIFY);
    EXPECT_EQ(takeBoxes().back().prompt, "Query will not return any record");
    type(dlg, "[ElementType] = 7");
    click(dlg, Dlg::IDC_VERIFY);
    const auto boxes = takeBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].prompt, "Syntax its ok and will return records");
    EXPECT_EQ(boxes[0].style, unsigned(MsgBox::MB_ICONINFORMATION));
    EXPECT_EQ(referencesReturned(dlg), std::set<QString>({"A7"}));
}

TEST_F(QueryBuilderDlg, OnlyOneStatementThatReadsIsRunAndTheTableKeepsEveryRow)
{
    addSampleProducts();
    const std::vector<QString> before = allProductRows();
    const QString refused[] = {
        "1; DELETE FROM PRODUCTS",
        "[ElementType] = 5; UPDATE PRODUCTS SET Reference = 'gone'",
        "[ElementType] = 5; DROP TABLE PRODUCTS; --",
        "1; SELECT 1",
        "IdOfProduct IN (DELETE FROM PRODUCTS RETURNING IdOfProduct)",
        "1 UNION SELECT 1 FROM (WITH d AS (DELETE FROM PRODUCTS RETURNING 1) SELECT 1)",
        "[Nope] = 1",
    };
    for (const QString& condition : refused) {
        for (const int mode : {Dlg::NewSelection, Dlg::AddToSelection}) {
            Dlg dlg(db.GetDatabase(), QStringLiteral("[ElementType] = 6"), Products, 0);
            type(dlg, condition);
            chooseMode(dlg, mode);
            EXPECT_FALSE(pressOk(dlg)) << condition.toStdString();
            const auto boxes = takeBoxes();
            ASSERT_EQ(boxes.size(), 1u) << condition.toStdString();
            EXPECT_TRUE(boxes[0].prompt.startsWith("Invalid query syntax!\n\nError details: "))
                << boxes[0].prompt.toStdString();
            EXPECT_EQ(boxes[0].style, unsigned(MsgBox::MB_ICONEXCLAMATION));
            EXPECT_EQ(allProductRows(), before) << condition.toStdString();
        }
    }
}

TEST_F(QueryBuilderDlg, TheSyntaxMessageCarriesSQLitesTextAndCode)
{
    Dlg dlg(db.GetDatabase(), {}, Products, 0);
    type(dlg, "[Nope] = 1");
    click(dlg, Dlg::IDC_VERIFY);
    ASSERT_EQ(app.boxes.size(), 1u);
    EXPECT_EQ(app.boxes[0].prompt,
              "Invalid query syntax!\n\nError details: SQLITE_ERROR[1]: no such column: Nope \nCode: 1");
    takeBoxes();
    type(dlg, "1; DELETE FROM PRODUCTS");
    click(dlg, Dlg::IDC_VERIFY);
    ASSERT_EQ(app.boxes.size(), 1u);
    EXPECT_TRUE(app.boxes[0].prompt.endsWith(": Only one statement may be run \nCode: 1000"))
        << app.boxes[0].prompt.toStdString();
}

TEST_F(QueryBuilderDlg, AConditionOverAnEndlessViewOfTheFileIsStoppedAndTheDialogStays)
{
    addSampleProducts();
    raw("CREATE VIEW Numbers AS WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n) SELECT i FROM n");
    Dlg dlg(db.GetDatabase(), {}, Products, 0);
    type(dlg, "IdOfProduct IN (SELECT MAX(i) FROM Numbers)");
    click(dlg, Dlg::IDC_VERIFY);
    ASSERT_EQ(app.boxes.size(), 1u);
    EXPECT_TRUE(app.boxes[0].prompt.startsWith("Invalid query syntax!\n\nError details: SQLITE_INTERRUPT[9]: The query "
                                               "was stopped: "))
        << app.boxes[0].prompt.toStdString();
    takeBoxes();
    type(dlg, "[ElementType] = 7");
    ASSERT_TRUE(pressOk(dlg));
    EXPECT_EQ(referencesReturned(dlg), std::set<QString>({"A7"}));
}

TEST_F(QueryBuilderDlg, TrailingSemicolonsBlanksAndCommentsAreNoSecondStatement)
{
    addSampleProducts();
    for (const QString condition : {"[ElementType] = 7;", "[ElementType] = 7 ; ;  ", "[ElementType] = 7; -- note",
                                    "[ElementType] = 7 /* note */"}) {
        Dlg dlg(db.GetDatabase(), {}, Products, 0);
        type(dlg, condition);
        ASSERT_TRUE(pressOk(dlg)) << condition.toStdString();
        EXPECT_EQ(referencesReturned(dlg), std::set<QString>({"A7"}));
    }
    EXPECT_TRUE(app.boxes.empty());
}

TEST_F(QueryBuilderDlg, TheReadOnlyQueryRefusesWritesBeforeTheyRun)
{
    addSampleProducts();
    const std::vector<QString> before = allProductRows();
    CppSQLite3DB& connection = db.GetDatabase();
    for (const QString sql : {"DELETE FROM PRODUCTS", "UPDATE PRODUCTS SET Reference = 'x'",
                              "INSERT INTO PRODUCTS (Reference) VALUES ('x')", "DROP TABLE PRODUCTS",
                              "WITH d AS (SELECT 1) DELETE FROM PRODUCTS", "SELECT 1; DELETE FROM PRODUCTS", "",
                              "-- nothing"}) {
        EXPECT_THROW(connection.execReadOnlyQuery(sql), CppSQLite3Exception) << sql.toStdString();
        EXPECT_EQ(allProductRows(), before) << sql.toStdString();
    }
    EXPECT_EQ(connection.execReadOnlyQuery("SELECT COUNT(*) FROM PRODUCTS; -- rows").getIntField(0), 6);
}

TEST_F(QueryBuilderDlg, OkRemembersTheConditionForTheNextOpening)
{
    addSampleProducts();
    // No other test uses it, so this run has not remembered it yet.
    const QString condition = QStringLiteral("[Reference] = 'A5' OR [Reference] = 'O5'");
    ASSERT_FALSE(Dlg::ConditionHistory().contains(condition));
    {
        Dlg dlg(db.GetDatabase(), {}, Products, 0);
        type(dlg, condition);
        ASSERT_TRUE(pressOk(dlg));
    }
    EXPECT_TRUE(Dlg::ConditionHistory().contains(condition));
    EXPECT_TRUE(std::is_sorted(Dlg::ConditionHistory().begin(), Dlg::ConditionHistory().end()));

    Dlg next(db.GetDatabase(), {}, Products, 0);
    EXPECT_EQ(typed(next), condition);
    auto* lastQueries = control<QComboBox>(next, Dlg::IDC_LASTQUERIES);
    ASSERT_EQ(lastQueries->count(), Dlg::ConditionHistory().size());
    EXPECT_EQ(lastQueries->currentIndex(), lastQueries->count() - 1);
    click(next, Dlg::IDC_CLEAR);
    EXPECT_EQ(typed(next), "");
    EXPECT_FALSE(enabled(next, Dlg::IDC_OK));

    const int entry = int(Dlg::ConditionHistory().indexOf(condition));
    emit lastQueries->activated(entry);
    EXPECT_EQ(typed(next), condition);
    EXPECT_TRUE(enabled(next, Dlg::IDC_OK));
}

TEST_F(QueryBuilderDlg, TheFilterFlagNarrowsTheCurrentConditionAndReturnsWholeRows)
{
    addSampleProducts();
    Dlg dlg(db.GetDatabase(), TypeFiveOrSix, Products, 1);
    type(dlg, MadeByAcme);
    chooseMode(dlg, Dlg::AddToSelection);
    ASSERT_TRUE(pressOk(dlg));
    CppSQLite3Query& query = dlg.GetQuery();
    EXPECT_GE(query.fieldIndex("Manufacturer"), 0);
    std::set<QString> references;
    for (; !query.eof(); query.nextRow())
        references.insert(query.getStringField("Reference"));
    EXPECT_EQ(references, std::set<QString>({"A5", "A6"}));
}

TEST_F(QueryBuilderDlg, TranslatedTextsReplaceTheDialogsOwn)
{
    app.texts[{"MOVREK_UI", "DLG_SQLQUERYBUILDER"}] = "Abfrage";
    app.texts[{"RODEDEZAV_UI", "BT_VERIFY"}] = "Prüfen";
    app.texts[{"AUDIT_UI", "LABEL_SELMETHOD"}] = "Auswahl:";
    app.texts[{"MOVREK_UI", "LABEL_UDMADDTOSEL"}] = "Hinzufügen";
    Dlg dlg(db.GetDatabase(), {}, Products, 0);
    EXPECT_EQ(dlg.windowTitle(), "Abfrage");
    EXPECT_EQ(control<QPushButton>(dlg, Dlg::IDC_VERIFY)->text(), "Prüfen");
    EXPECT_EQ(control<QLabel>(dlg, Dlg::IDC_SELMETHODLABEL)->text(), "Auswahl:");
    EXPECT_EQ(control<QComboBox>(dlg, Dlg::IDC_SELECTIONMODE)->itemText(1), "Hinzufügen");
    EXPECT_EQ(control<QLabel>(dlg, Dlg::IDC_FIELDSLABEL)->text(), "Available Fields:");
}

} // namespace
