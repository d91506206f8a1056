#pragma once

#include "AppServicesFixture.h"
#include "tests/document/DocumentTestHost.h"

#include "document/CMovrekDoc.h"
#include "exchange/dialogs/CCorvaneImportDlg.h"
#include "layoutui/CLayoutViewBasic.h"
#include "riskdata/CRiskZone.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <memory>
#include <utility>
#include <vector>

// The element types of the scene with their function kinds, each type's ids starting at a
// thousand times its number.
namespace SceneTypes {
constexpr qint16 GuardSwitch = 1;
constexpr qint16 EmergencyStop = 3;
constexpr qint16 Contactor = 9;
constexpr qint16 SafetyRelay = 25;
constexpr qint16 SafetyPLC = 30;
constexpr qint16 IOModule = 32;
constexpr qint16 Embedded = 47;
} // namespace SceneTypes

// A frame whose one layout view converts its client points as the view itself does.
struct SceneFrame : DocumentTestHost::RecordingFrame
{
    LayoutMatrixUI::CLayoutViewBasic* view = nullptr;
    QPoint LayoutClientToDoc(QWidget*, const QPoint& point) const override { return view->ClientToDoc(point); }
};

// A project with two access points on a layout view 1000 units high, an editor logged on, and an
// import dialog over it that places into that view; the validation library of the build lies
// in the user's validations folder.
class CorvaneImportScene : public AppServicesFixture
{
protected:
    static constexpr int PressId = 1;
    static constexpr int CellId = 2;
    static inline const QString PressUuid = QStringLiteral("0a6b1f40-0000-4000-8000-000000000001");
    static inline const QString CellUuid = QStringLiteral("0a6b1f40-0000-4000-8000-000000000002");
    static inline const QString ProjectUuid = QStringLiteral("7d1c2e55-3f00-4a00-9000-00000000abcd");
    static constexpr int LayoutHeight = 1000;

    void SetUp() override
    {
        AppServicesFixture::SetUp();
        logOnEditor();
        knowElementKinds({{SceneTypes::GuardSwitch, 0},
                          {SceneTypes::EmergencyStop, 0},
                          {SceneTypes::Contactor, 1},
                          {SceneTypes::SafetyRelay, 9},
                          {SceneTypes::SafetyPLC, 7},
                          {SceneTypes::IOModule, 11},
                          {SceneTypes::Embedded, 12}});
        // The layout view and its dialogs read texts of these sections too.
        for (const char* section : {"RODEDEZAV_UI", "REPORT_MSG"})
            if (!db.TableExists(QString::fromLatin1(section)))
                exec(QStringLiteral("CREATE TABLE [%1_EN] (CtrlID TEXT NOT NULL PRIMARY KEY, Descripcion TEXT);")
                         .arg(QLatin1String(section)));
        installValidationLibrary();
        document = std::make_unique<CMovrekDoc>();
        CMovrekDoc::InitializeIdGenerator(document->GetLayoutIdGenerator(), host->GetLayoutElementsMap(), 0);
        document->SetProjectUUID(ProjectUuid);
        press = addAccessPoint(PressId, PressUuid, QStringLiteral("Press"), QRect(100, 200, 200, 200));
        cell = addAccessPoint(CellId, CellUuid, QStringLiteral("Cell"), QRect(600, 100, 100, 50));
        view = std::make_unique<LayoutMatrixUI::CLayoutViewBasic>();
        view->SetDocument(document.get());
        view->SetScrollSizes(QZoomView::MapLoMetric, QSize(1500, LayoutHeight));
        frame.view = view.get();
        frame.layoutViews.insert(view.get());
        document->SetFrame(&frame);
        host->document = document.get();
        dialog = std::make_unique<CCorvaneImportDlg>();
        dialog->SetDocument(document.get());
        dialog->SetLayoutViewFinder([this] { return view.get(); });
        CCorvaneImportDlg::SkipNonConfiguredDevices = false;
    }

    void TearDown() override
    {
        dialog.reset();
        host->document = nullptr;
        document->SetFrame(nullptr);
        view.reset();
        document.reset();
        CCorvaneImportDlg::SkipNonConfiguredDevices = false;
        AppServicesFixture::TearDown();
    }

    // The program knows exactly these element types, each with its function kind.
    void knowElementKinds(const std::vector<std::pair<qint16, int>>& kinds) const
    {
        exec(QStringLiteral("DELETE FROM [MATRIX_ELEMENTS_EN];"));
        std::vector<QVariantList> rows;
        for (const auto& [type, kind] : kinds)
            rows.push_back({type, type * 1000, 0, kind, 0, 0, QStringLiteral("Type %1").arg(type), QStringLiteral("T")});
        insert(QStringLiteral("MATRIX_ELEMENTS"), rows);
        host->LoadReferenceCaches();
    }

    // The build's English validation library, where the import looks for it.
    void installValidationLibrary() const
    {
        const QString folder = host->GetValidationsPath();
        ASSERT_FALSE(folder.isEmpty());
        ASSERT_TRUE(QDir().mkpath(folder));
        const QString from = QDir(builtProgramFolder()).filePath(QStringLiteral("validations/tessmark_vv_en.xml"));
        ASSERT_TRUE(QFile::exists(from)) << "build the program folder first: " << qPrintable(from);
        const QString to = folder + QStringLiteral("tessmark_vv_en.xml");
        QFile::remove(to);
        ASSERT_TRUE(QFile::copy(from, to));
    }

    RisksAssessmentSpace::CRiskZone* addAccessPoint(int id, const QString& uuid, const QString& name, const QRect& box)
    {
        auto point = std::make_unique<RisksAssessmentSpace::CRiskZone>(
            quint8(RisksAssessmentSpace::CRiskZone::Rectangle), box.left(), box.top(), box.left() + box.width(),
            box.top() + box.height());
        point->SetID(id);
        point->SetUUID(uuid);
        point->SetDescription(name);
        point->CopyDesignPointsToLayoutPoints();
        point->UpdateBoundBox(RisksAssessmentSpace::CRiskZone::LayoutOutline);
        RisksAssessmentSpace::CRiskZone* added = point.get();
        document->GetAccessPointsArray().Add(std::move(point));
        return added;
    }

    std::unique_ptr<CMovrekDoc> document;
    SceneFrame frame;
    std::unique_ptr<LayoutMatrixUI::CLayoutViewBasic> view;
    std::unique_ptr<CCorvaneImportDlg> dialog;
    RisksAssessmentSpace::CRiskZone* press = nullptr;
    RisksAssessmentSpace::CRiskZone* cell = nullptr;
};
