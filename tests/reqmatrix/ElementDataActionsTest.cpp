// The element data actions as the PLC and safety relay editors use them: on the editor's own
// element, the validation configuration only for the editor's kind, changes kept whatever
// the editor's own result, and nothing without a project the user may change.
#include "AppServicesFixture.h"
#include "MatrixLayoutFixture.h"

#include "layout/CLayoutPLC.h"
#include "layout/CLayoutSafetyRelay.h"
#include "layoutui/CAccesoriesDlg.h"
#include "layoutui/CElementValidationsDlg.h"
#include "modules/reqmatrix/dialogs/ElementDataActions.h"

#include <QDialog>
#include <QLineEdit>

#include <gtest/gtest.h>

using namespace LayoutMatrixSpace;

namespace ElementDataActionsTest {

class ElementDataActionsOfAnEditor : public AppServicesFixture
{
protected:
    void SetUp() override
    {
        AppServicesFixture::SetUp();
        logOnEditor();
        host->modal = [this](QDialog& shown) {
            shownDialogs.push_back(QString::fromLatin1(shown.metaObject()->className()));
            if (auto* validations = qobject_cast<LayoutMatrixUI::CElementValidationsDlg*>(&shown))
                validations->OnAddNew();
            if (auto* accessories = qobject_cast<LayoutMatrixUI::CAccesoriesDlg*>(&shown))
                accessories->OnBnClickedMenuAdd(LayoutMatrixUI::CAccesoriesDlg::AddNew);
            return int(MsgBox::IDOK);
        };
    }

    // The actions of an editor of the element whose validations are for the kind.
    std::unique_ptr<ElementDataActions> actionsFor(CLayoutElement* element, ElementDataActions::KindTest kind,
                                                   CMovrekDoc* document)
    {
        auto actions = std::make_unique<ElementDataActions>(editor, element, fields, std::move(kind));
        actions->SetDocument(document);
        return actions;
    }

    MatrixLayout layout;
    QDialog editor;
    QLineEdit manufacturer{&editor};
    QLineEdit reference{&editor};
    ElementDataFields fields{&manufacturer, &reference, nullptr, nullptr, nullptr};
    std::vector<QString> shownDialogs;
};

TEST_F(ElementDataActionsOfAnEditor, TheValidationConfigurationIsOnlyForTheEditorsKind)
{
    const auto isPLC = [](const CLayoutObject& object) { return object.IsPLC() != 0; };
    const auto isRelay = [](const CLayoutObject& object) { return object.IsSafetyRelay() != 0; };
    const size_t before = layout.plc->GetValidationParams().size();

    actionsFor(layout.plc, isRelay, &layout.document)->ValidationConfiguration();
    EXPECT_TRUE(shownDialogs.empty());
    EXPECT_EQ(layout.plc->GetValidationParams().size(), before);

    actionsFor(layout.plc, isPLC, &layout.document)->ValidationConfiguration();
    EXPECT_EQ(shownDialogs, std::vector<QString>{QStringLiteral("LayoutMatrixUI::CElementValidationsDlg")});
    EXPECT_EQ(layout.plc->GetValidationParams().size(), before + 1);
    EXPECT_TRUE(layout.document.IsModified());
}

// Looking at the tests and leaving with OK is no new configuration: the element's validation stays.
TEST_F(ElementDataActionsOfAnEditor, AnUnchangedValidationConfigurationKeepsTheValidation)
{
    host->modal = [](QDialog&) { return int(MsgBox::IDOK); };
    CLayoutPLC& plc = *layout.plc;
    plc.ValidateAll();
    plc.SetTestValComment(QStringLiteral("Both channels checked"));
    plc.SetTestOtherComment(QStringLiteral("Witnessed by the operator"));
    layout.document.SetModifiedFlag(false);

    actionsFor(&plc, [](const CLayoutObject& object) { return object.IsPLC() != 0; }, &layout.document)
        ->ValidationConfiguration();
    EXPECT_EQ(plc.GetFuncvalidation(), 1);
    EXPECT_EQ(plc.GetDrawingValidation(), 1);
    EXPECT_EQ(plc.GetSoftValidation(), 1);
    EXPECT_EQ(plc.GetTestValComment(), QStringLiteral("Both channels checked"));
    EXPECT_EQ(plc.GetTestOtherComment(), QStringLiteral("Witnessed by the operator"));
    EXPECT_FALSE(layout.document.IsModified());
}

TEST_F(ElementDataActionsOfAnEditor, AccessoriesChangedStayWhenTheEditorIsCancelled)
{
    const int before = layout.relay->GetAccesoriesEntries();
    auto actions = actionsFor(layout.relay, {}, &layout.document);
    actions->Accessories();
    editor.reject();
    EXPECT_EQ(layout.relay->GetAccesoriesEntries(), before + 1);
    EXPECT_TRUE(layout.document.IsModified());
}

TEST_F(ElementDataActionsOfAnEditor, WithoutAProjectNothingRunsAndTheUserIsTold)
{
    auto actions = actionsFor(layout.plc, [](const CLayoutObject&) { return true; }, nullptr);
    EXPECT_FALSE(actions->CanSearchWeb());
    actions->Accessories();
    actions->ValidationConfiguration();
    actions->ProductData();
    EXPECT_TRUE(shownDialogs.empty());
    EXPECT_EQ(host->boxes.size(), 3u);
    EXPECT_FALSE(layout.document.IsModified());
}

} // namespace ElementDataActionsTest
