// The norm calculators, opened for a new calculation on the shipped norm tables, fit a 1366 x
// 768 screen with their buttons in view, and none of their controls lies over another.
#include "BuiltLanguageDb.h"
#include "SmallScreenFit.h"

#include "norms/dialogs/CEN1032VibCuerpoDlg.h"
#include "norms/dialogs/CEN1037Dlg.h"
#include "norms/dialogs/CEN13855Dlg.h"
#include "norms/dialogs/CEN13855_1Dlg.h"
#include "norms/dialogs/CEN13855_2Dlg.h"
#include "norms/dialogs/CEN13855_3Dlg.h"
#include "norms/dialogs/CEN13855_4Dlg.h"
#include "norms/dialogs/CEN15066Dlg.h"
#include "norms/dialogs/CEN15066QSDlg.h"
#include "norms/dialogs/CEN294Dlg.h"
#include "norms/dialogs/CEN294_3Dlg.h"
#include "norms/dialogs/CEN294_4Dlg.h"
#include "norms/dialogs/CEN349Dlg.h"
#include "norms/dialogs/CEN547_3Dlg.h"
#include "norms/dialogs/CEN626Dlg.h"
#include "norms/dialogs/CEN811_A1Dlg.h"
#include "norms/dialogs/CEN842Dlg.h"
#include "norms/dialogs/CEN999Dlg.h"
#include "norms/dialogs/CEN999Multi.h"
#include "norms/dialogs/CEN999OtrosDlg.h"
#include "norms/dialogs/CEN999ScannerDlg.h"
#include "norms/dialogs/CIEC61800_5_2Dlg.h"
#include "norms/dialogs/CISO13857Dlg.h"
#include "norms/dialogs/CInfoDlg.h"
#include "norms/dialogs/CSelAgentesDlg.h"
#include "norms/dialogs/CSelSustanciaDlg.h"

#include "norms/dialogs/CTableOpDlg.h"

#include <QAbstractButton>
#include <QTabBar>
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>

namespace {

using namespace NormativeDialogs;

using NormCalculatorsSmallScreen = BuiltLanguageDb;

// Every calculator the program opens, for a new calculation.
std::vector<DialogMaker> calculators()
{
    return {
        [] { return std::make_unique<CEN1032VibCuerpoDlg>(nullptr, nullptr); },
        [] { return std::make_unique<CEN1037Dlg>(nullptr, nullptr); },
        [] { return std::make_unique<CEN13855_1Dlg>(nullptr, nullptr); },
        [] { return std::make_unique<CEN13855_2Dlg>(nullptr, nullptr); },
        [] { return std::make_unique<CEN13855_3Dlg>(nullptr, nullptr); },
        [] { return std::make_unique<CEN13855_4Dlg>(nullptr, nullptr); },
        [] { return std::make_unique<CEN294Dlg>(nullptr, nullptr); },
        [] { return std::make_unique<CEN294_3Dlg>(nullptr, nullptr); },
        [] { return std::make_unique<CEN349Dlg>(nullptr, nullptr); },
        [] { return std::make_unique<CEN547_3Dlg>(nullptr, nullptr); },
        [] { return std::make_unique<CEN626Dlg>(nullptr, nullptr); },
        [] { return std::make_unique<CEN811_A1Dlg>(nullptr, nullptr); },
        [] { return std::make_unique<CEN842Dlg>(nullptr, nullptr); },
        [] { return std::make_unique<CIEC61800_5_2Dlg>(nullptr, nullptr); },
        [] { return std::make_unique<CISO13857Dlg>(nullptr, nullptr); },
        [] { return std::make_unique<CInfoDlg>(nullptr, nullptr); },
        [] { return std::make_unique<CEN999Dlg>(nullptr, nullptr); },
        [] { return std::make_unique<CEN999Multi>(nullptr, nullptr); },
        [] { return std::make_unique<CEN13855Dlg>(nullptr, nullptr, 0.0); },
        [] { return std::make_unique<CEN294_4Dlg>(nullptr, nullptr, false); },
        [] { return std::make_unique<CEN999OtrosDlg>(nullptr, nullptr, nullptr); },
        [] { return std::make_unique<CEN999ScannerDlg>(nullptr, nullptr, nullptr); },
        &madeDialog<CEN15066Dlg>,
        &madeDialog<CEN15066QSDlg>,
        [] { return std::make_unique<CSelAgentesDlg>(nullptr); },
        [] { return std::make_unique<CSelSustanciaDlg>(nullptr); },
    };
}

TEST_F(NormCalculatorsSmallScreen, EachCalculatorFitsWithItsButtonsInView)
{
    ExpectEachFitsSmallScreen(calculators());
}

// The shown controls of the dialog that have no shown control inside them, buttons whatever
// they hold; a tab bar's scroll arrows are its own business.
std::vector<QWidget*> shownControls(QWidget& dialog)
{
    std::vector<QWidget*> controls;
    for (QWidget* widget : dialog.findChildren<QWidget*>()) {
        if (!widget->isVisibleTo(&dialog) || widget->visibleRegion().isEmpty()
            || qobject_cast<QTabBar*>(widget->parentWidget()))
            continue;
        const QList<QWidget*> inside = widget->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
        const bool holdsShown = std::any_of(inside.begin(), inside.end(),
                                            [&dialog](const QWidget* child) { return child->isVisibleTo(&dialog); });
        if (!holdsShown || qobject_cast<QAbstractButton*>(widget))
            controls.push_back(widget);
    }
    return controls;
}

QRect shownRect(QWidget& dialog, const QWidget& widget)
{
    return widget.visibleRegion().boundingRect().translated(widget.mapTo(&dialog, QPoint(0, 0)));
}

TEST_F(NormCalculatorsSmallScreen, NoControlOfACalculatorLiesOverAnother)
{
    for (const DialogMaker& make : calculators()) {
        const std::unique_ptr<QDialog> dialog = make();
        // As the wizard opens it: the calculator adds its Manual Info button when it opens.
        if (auto* calculator = dynamic_cast<CTableOpDlg*>(dialog.get()))
            calculator->OnInitDialog();
        dialog->show();
        QCoreApplication::processEvents();
        const std::vector<QWidget*> controls = shownControls(*dialog);
        for (auto one = controls.begin(); one != controls.end(); ++one)
            for (auto other = std::next(one); other != controls.end(); ++other)
                if (!(*one)->isAncestorOf(*other) && !(*other)->isAncestorOf(*one))
                    EXPECT_FALSE(shownRect(*dialog, **one).intersects(shownRect(*dialog, **other)))
                        << dialog->metaObject()->className() << ": " << qPrintable((*one)->objectName()) << " and "
                        << qPrintable((*other)->objectName());
    }
}


} // namespace
