#pragma once

#include "DocumentLayoutBuilder.h"
#include "MatrixLayoutViewFixture.h"
#include "TestData.h"
#include "ValidationProject.h"

#include "layout/CValidableElement.h"
#include "modules/checkmatrix/CValidationView.h"
#include "platform/MessageBoxStyles.h"

#include <QFile>
#include <QStringList>

#include <functional>
#include <memory>

// The validation view shown over the matrix layout's project (two access points, inputs with
// tests, links with steps), an editor logged on. Every dialog run through the program's
// services is written down by its class, handed to `script` and closed with `answer`.
class ValidationViewScene : public MatrixLayoutViewFixture<CValidationView>
{
protected:
    void SetUp() override
    {
        MatrixLayoutViewFixture::SetUp();
        showView();
        view->SetTool(LayoutMatrixUI::CLayoutBase::ToolSelect);
        // The dialogs load the element pictures of the types the program knows.
        copyBundle(QStringLiteral("SharedRes.rcc"));
        knowOnlyElementTypes(ValidationProject::ElementTypes());
        // The shipped language database holds the menu's table.
        exec(QStringLiteral(
            "CREATE TABLE [CHECKMATRIX_MNU_EN] (Id INTEGER, Position INTEGER, RootMenu INTEGER, Descripcion TEXT);"));
        host->modal = [this](QDialog& dialog) {
            ran << QString::fromLatin1(dialog.metaObject()->className());
            if (script)
                script(dialog);
            return answer;
        };
        document().SetModifiedFlag(false);
        host->boxes.clear();
    }

    bool enables(int command) { return MatrixLayoutViewFixture::enables(*view, command); }

    // The rows the program's language database ships for the view's commands.
    void loadShippedCommandRows()
    {
        QFile sql(testDataPath(QStringLiteral("../../resources/databases/movrekdata_en/135_checkmatrix_commands.sql")));
        ASSERT_TRUE(sql.open(QIODevice::ReadOnly));
        exec(QStringLiteral("BEGIN; DROP TABLE [CHECKMATRIX_MNU_EN];"
                            "CREATE TABLE [CHECKMATRIX_UI_EN] (CtrlID TEXT, Descripcion TEXT);")
             + QString::fromUtf8(sql.readAll()) + QStringLiteral("COMMIT;"));
    }

    // A test of the given type, not passed.
    static void addTest(LayoutMatrixSpace::CValidableElement& element,
                        LayoutMatrixSpace::ValidationParam::testType type)
    {
        auto test = std::make_unique<LayoutMatrixSpace::ValidationParam>();
        test->SetType(type);
        test->SetTestNum(long(element.GetValidationParams().size()) + 1);
        element.GetValidationParams().push_back(std::move(test));
    }

    QStringList ran;
    std::function<void(QDialog&)> script;
    int answer = MsgBox::IDCANCEL;
};
