#pragma once

// What the tests of the component list dialogs share: an element table with one type of each
// function kind, component lists made of types, and drags from a page's offer into its list.
#include "AppServicesFixture.h"
#include "DialogControl.h"

#include "controls/CListBoxST.h"
#include "exchange/dialogs/CXMLBuildComponentsLstDlg.h"
#include "plcalc/CommonSFData.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTest>

#include <vector>

// Element type 20 + k has the function kind k (-1 to 13) and the name "Kind k"; type 40 is a
// second input, "Door switch".
class CorvaneListsFixture : public AppServicesFixture
{
protected:
    static constexpr int SecondInputType = 40;
    static constexpr int TypeOfKind(int kind) { return 20 + kind; }

    void SetUp() override
    {
        AppServicesFixture::SetUp();
        // Sections the dialogs read that the small database lacks, as the program's has them.
        exec(QStringLiteral("CREATE TABLE [RODEDEZAV_UI_EN] (CtrlID TEXT NOT NULL PRIMARY KEY, Descripcion TEXT);"
                            "CREATE TABLE [REPORT_MSG_EN] (CtrlID TEXT NOT NULL PRIMARY KEY, Descripcion TEXT);"
                            "DELETE FROM [MATRIX_ELEMENTS_EN]"));
        std::vector<QVariantList> rows;
        for (int kind = -1; kind <= 13; ++kind)
            rows.push_back({TypeOfKind(kind), kind, 0, kind, 0, 0, QStringLiteral("Kind %1").arg(kind), QStringLiteral("T")});
        rows.push_back({SecondInputType, 99, 0, 0, 0, 0, QStringLiteral("Door switch"), QStringLiteral("D")});
        insert(QStringLiteral("MATRIX_ELEMENTS"), rows);
        host->LoadReferenceCaches();
    }

    // The first message box shown, for a failure that says why there was one.
    std::string FirstBox() const { return host->boxes.empty() ? std::string() : host->boxes.front().prompt.toStdString(); }

    static PerformanceLevelCalculation::CommonSFData::ComponentList ListOf(const std::vector<int>& types)
    {
        PerformanceLevelCalculation::CommonSFData::ComponentList list;
        for (int type : types)
            list.push_back({type, QStringLiteral("ref %1").arg(type), QStringLiteral("c0ffee-%1").arg(type)});
        return list;
    }
    static std::vector<int> TypesOf(const PerformanceLevelCalculation::CommonSFData::ComponentList& list)
    {
        std::vector<int> types;
        for (const auto& entry : list)
            types.push_back(entry.id);
        return types;
    }

    static CustomUICtrls::CListBoxST& Available(QWidget& page)
    {
        return *DialogControl::control<CustomUICtrls::CListBoxST>(page, CXMLBuildComponentsLstDlg::IDC_AVAILABLE);
    }
    static CustomUICtrls::CListBoxST& Components(QWidget& page)
    {
        return *DialogControl::control<CustomUICtrls::CListBoxST>(page, CXMLBuildComponentsLstDlg::IDC_COMPONENTS);
    }
    static QStringList RowTexts(const CustomUICtrls::CListBoxST& list)
    {
        QStringList texts;
        for (int row = 0; row < list.count(); ++row)
            texts << list.item(row)->text();
        return texts;
    }
    static std::vector<qintptr> RowTypes(const CustomUICtrls::CListBoxST& list)
    {
        std::vector<qintptr> types;
        for (int row = 0; row < list.count(); ++row)
            types.push_back(list.GetItemData(row));
        return types;
    }
    static int RowOfType(const CustomUICtrls::CListBoxST& list, qintptr type)
    {
        for (int row = 0; row < list.count(); ++row)
            if (list.GetItemData(row) == type)
                return row;
        return -1;
    }

    // The mouse as the pressed control's viewport sees it while it holds the capture, at a
    // point of a viewport of the page.
    static void Mouse(QWidget* pressed, QEvent::Type type, QWidget* over, QPoint point)
    {
        const QPoint global = over->mapToGlobal(point);
        QMouseEvent event(type, pressed->mapFromGlobal(global), global,
                          type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                          type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(pressed, &event);
    }
    // Presses on a row of the list, moves past the drag distance and releases over the point
    // of the target's viewport.
    static void Drag(CustomUICtrls::CListBoxST& from, int row, CustomUICtrls::CListBoxST& to, QPoint at)
    {
        QWidget* viewport = from.viewport();
        const QPoint start = from.visualItemRect(from.item(row)).center();
        Mouse(viewport, QEvent::MouseButtonPress, viewport, start);
        Mouse(viewport, QEvent::MouseMove, viewport, start + QPoint(QApplication::startDragDistance() + 2, 0));
        Mouse(viewport, QEvent::MouseMove, to.viewport(), at);
        Mouse(viewport, QEvent::MouseButtonRelease, to.viewport(), at);
    }
    // Drags the offered row of the type into the list, below its last row.
    static void DropBelow(QWidget& page, qintptr type)
    {
        CustomUICtrls::CListBoxST& to = Components(page);
        Drag(Available(page), RowOfType(Available(page), type), to, QPoint(10, to.viewport()->height() - 4));
    }
};
