#pragma once

#include "../document/ElementScene.h"

#include "controls/CMFCPropertyGridProperty.h"
#include "layout/CLayoutPLC.h"
#include "layoutui/CElementPropertyGrid.h"
#include "layoutui/CLayoutViewBasic.h"
#include "layoutui/CMFCPropertyGridPropertyBase.h"
#include "riskdata/CRiskZone.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QRect>
#include <QSpinBox>
#include <QTest>

#include <memory>
#include <vector>

// The rows of the general and the graphic group.
namespace ElementGridRows {
enum : int { Matrix, Zone, Description, Location, Reference, Manufacturer, Type, UserCode, Exclusion };
enum : int { XPos, YPos, Width, Height, LabelColour, Background, Picture };
} // namespace ElementGridRows

// A layout view that notes the layout rectangles it was asked to redraw.
class InvalidationRecordingView : public LayoutMatrixUI::CLayoutViewBasic
{
public:
    std::vector<QRect> invalidated;
    void InvalidateElementRect(const QRect& rect) override { invalidated.push_back(rect); }
};

// An element property grid over the palette's project, shown, with the scene's layout view as
// the frame's active view and no module views.
class ElementPropertyGridFixture : public ElementSceneFixture::ElementFixture
{
protected:
    using Row = CustomUICtrls::CMFCPropertyGridProperty;

    ElementPropertyGridFixture()
        : grid({{3, QStringLiteral("Light curtain")}, {4, QStringLiteral("Contactor")}}, nullptr)
    {
        grid.SetActiveViewFinder([this] { return &view; });
        grid.SetModuleViewsFinder([] { return std::vector<LayoutMatrixUI::CLayoutViewBasic*>(); });
        grid.SetBoolLabels(QStringLiteral("Yes"), QStringLiteral("No"));
        grid.resize(400, 900);
        grid.show();
    }

    QPoint valuePoint(const Row* row) const
    {
        const QRect rect = row->GetValueRect();
        return QPoint(rect.left() + 20, rect.center().y());
    }
    void click(const Row* row) { QTest::mouseClick(grid.viewport(), Qt::LeftButton, Qt::NoModifier, valuePoint(row)); }
    // Opens the row's edit, types the text and presses Enter; false when no edit opened.
    bool typeInto(Row* row, const QString& text)
    {
        grid.scrollToItem(row);
        click(row);
        auto* edit = qobject_cast<QLineEdit*>(row->GetInPlaceWidget());
        auto* spin = qobject_cast<QSpinBox*>(row->GetInPlaceWidget());
        if (!edit && !spin)
            return false;
        if (edit)
            edit->setText(text);
        else
            spin->setValue(text.toInt());
        QTest::keyClick(row->GetInPlaceWidget(), Qt::Key_Return);
        // The view takes an edit ended by Enter in its next event round.
        QCoreApplication::processEvents();
        return true;
    }
    // Opens the drop-down row and chooses the option; false when it did not open.
    bool choose(Row* row, int option)
    {
        grid.scrollToItem(row);
        click(row);
        auto* combo = qobject_cast<QComboBox*>(row->GetInPlaceWidget());
        if (!combo)
            return false;
        combo->setCurrentIndex(option);
        emit combo->activated(option);
        QCoreApplication::processEvents();
        return true;
    }

    Row* generic(int row) const { return grid.GetGenericProps().GetSubItem(row); }
    Row* graphic(int row) const { return grid.GetGfxProps().GetSubItem(row); }

    LayoutMatrixSpace::CLayoutPLC& plcWith(long id, const QString& description, std::initializer_list<const char*> inputs,
                                           std::initializer_list<const char*> outputs)
    {
        auto& plc = layout.place<LayoutMatrixSpace::CLayoutPLC>(id, ElementSceneFixture::PalettePLC);
        plc.SetDescription(description);
        for (const char* name : inputs)
            plc.AddParam(QString::fromLatin1(name), LayoutMatrixSpace::CParamData::InputParams);
        for (const char* name : outputs)
            plc.AddParam(QString::fromLatin1(name), LayoutMatrixSpace::CParamData::OutputParams);
        return plc;
    }

    RisksAssessmentSpace::CRiskZone& accessPoint(int id, const QString& name)
    {
        auto point = std::make_unique<RisksAssessmentSpace::CRiskZone>();
        point->SetID(id);
        point->SetDescription(name);
        RisksAssessmentSpace::CRiskZone& added = *point;
        document.GetAccessPointsArray().Add(std::move(point));
        return added;
    }

    // The texts of the group's rows in order.
    static QStringList values(const Row& group)
    {
        QStringList texts;
        for (int i = 0; i < group.GetSubItemsCount(); ++i)
            texts << group.GetSubItem(i)->FormatProperty();
        return texts;
    }

    InvalidationRecordingView view;
    PropertyPanels::CElementPropertyGrid grid;
};
