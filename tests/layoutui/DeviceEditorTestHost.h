#pragma once

#include "layout/CAccesoryList.h"
#include "layout/CLayoutElement.h"
#include "layout/ValidationParam.h"
#include "layoutui/IDeviceEditorHost.h"
#include "productdb/catalog/ESafetySolution.h"
#include "productdb/catalog/ESafetySolutionDevice.h"

#include <QStringList>

#include <functional>
#include <optional>

// The device editors' host in the tests: it writes down every step and answers the dialogs
// with what the test sets (Cancel without an answer).
struct DeviceEditorTestHost : LayoutMatrixUI::IDeviceEditorHost
{
    QStringList steps;
    QWidget* view = nullptr;
    // The solution editor's answer; the modes and types it was set up with.
    std::optional<ESDCatalogData::ESafetySolution> solution;
    QStringList solutionSetUps;
    std::optional<ESDCatalogData::ESafetySolutionDevice> catalogDevice;
    QUuid catalog;
    bool elementEdited = false;
    // Applied to the element the view's editor is asked to edit.
    std::function<void(LayoutMatrixSpace::CLayoutElement&)> editElement;
    bool subsystemEdited = false;
    std::optional<LayoutMatrixSpace::CAccesoryList> accessories;
    // The number of tests the validations dialog leaves; Cancel without.
    std::optional<int> validations;
    QString pictureFile;
    QImage webImage;

    static long idOf(const LayoutMatrixSpace::CLayoutObject* object)
    {
        const auto* element = dynamic_cast<const LayoutMatrixSpace::CLayoutElement*>(object);
        return element ? element->GetId() : -1;
    }

    QWidget* ActiveLayoutView() const override { return view; }
    void SelectElement(LayoutMatrixSpace::CLayoutObject* object, int add, int notify) override
    {
        steps << QStringLiteral("SelectElement %1 %2 %3").arg(idOf(object)).arg(add).arg(notify);
    }
    void InvalidateElement(LayoutMatrixSpace::CLayoutObject* object) override
    {
        steps << QStringLiteral("InvalidateElement %1").arg(idOf(object));
    }
    void UnSelectAll() override { steps << QStringLiteral("UnSelectAll"); }
    bool EditElement(LayoutMatrixSpace::CLayoutElement* element, QWidget*) override
    {
        steps << QStringLiteral("EditElement %1").arg(idOf(element));
        if (editElement && element)
            editElement(*element);
        return elementEdited;
    }
    bool EditSubsystem(long subsystemId, LayoutMatrixSpace::CLayoutElement* device, QWidget*, int flag) override
    {
        steps << QStringLiteral("EditSubsystem %1 %2 %3").arg(subsystemId).arg(idOf(device)).arg(flag);
        return subsystemEdited;
    }
    void AddLinks(LayoutMatrixSpace::CLayoutElement* element, QWidget*) override
    {
        steps << QStringLiteral("AddLinks %1").arg(idOf(element));
    }
    void UpdateTabbedViewForElement(LayoutMatrixSpace::CLayoutElement* element) override
    {
        steps << QStringLiteral("UpdateTabbedViewForElement %1").arg(idOf(element));
    }
    void RefreshPLDiagramView() override { steps << QStringLiteral("RefreshPLDiagramView"); }
    void AnnounceSubsystem(long subsystemId) override
    {
        steps << QStringLiteral("AnnounceSubsystem %1").arg(subsystemId);
    }
    bool EditSolution(QWidget*, int mode, int type, ESDCatalogData::ESafetySolution& edited) override
    {
        solutionSetUps << QStringLiteral("%1 %2").arg(mode).arg(type);
        if (!solution)
            return false;
        edited = *solution;
        return true;
    }
    bool SelectCatalogDevice(QWidget*, bool graphicModel, ESDCatalogData::ESafetySolutionDevice& device,
                             QUuid& chosen) override
    {
        steps << QStringLiteral("SelectCatalogDevice %1").arg(graphicModel ? 1 : 0);
        if (!catalogDevice)
            return false;
        device = *catalogDevice;
        chosen = catalog;
        return true;
    }
    bool EditAccessories(QWidget*, CMovrekDoc&, const LayoutMatrixSpace::CLayoutElement* device,
                         LayoutMatrixSpace::CAccesoryList& edited) override
    {
        steps << QStringLiteral("EditAccessories %1").arg(idOf(device));
        if (!accessories)
            return false;
        edited = *accessories;
        return true;
    }
    bool EditValidations(QWidget*, LayoutMatrixSpace::CLayoutElement* device,
                         const LayoutMatrixSpace::CValidableElement&,
                         LayoutMatrixSpace::ValidationParamList& edited) override
    {
        steps << QStringLiteral("EditValidations %1").arg(idOf(device));
        if (!validations)
            return false;
        for (int test = 0; test < *validations; ++test)
            edited.push_back(std::make_unique<LayoutMatrixSpace::ValidationParam>());
        return true;
    }
    void EditElementLinks(QWidget*, CMovrekDoc&, LayoutMatrixSpace::CLayoutElement* element) override
    {
        steps << QStringLiteral("EditElementLinks %1").arg(idOf(element));
    }
    QString AskPictureFile(QWidget*, const QString&, const QString&) override
    {
        steps << QStringLiteral("AskPictureFile");
        return pictureFile;
    }
    bool SearchWebImage(QWidget*, const QString& query, QImage& chosen) override
    {
        steps << QStringLiteral("SearchWebImage ") + query;
        chosen = webImage;
        return !webImage.isNull();
    }
};
