#include "modules/plcalcmodule/CPSMRSTreeForm.h"

#include "app/CMovrekAppServices.h"
#include "document/CMovrekDoc.h"
#include "document/IDocumentDialogs.h"
#include "modules/plcalcmodule/PLCalcModule.h"
#include "platform/CArchive.h"
#include "platform/MessageBoxStyles.h"
#include "plcalc/BElement.h"
#include "plcalc/Bloque.h"
#include "plcalc/FuncData.h"
#include "plcalc/SCanal.h"
#include "plcalc/Subsistema.h"
#include "plcalc/diagram/CPLDiagramData.h"
#include "productdb/IBPPDb.h"
#include "riskdata/CRiskZone.h"
#include "serialization/PathUtils.h"

#include <QTreeWidgetItem>

using namespace PerformanceLevelCalculation;

namespace {

// The VDMA 66413 libraries' function type with its input, logic and output bits: every kind
// of device.
constexpr int AnyVDMADevice = 7;

void showMessage(const char* key, const QString& englishDefault, unsigned icon)
{
    PLTree::MessageBox(PLTree::Text(PLTree::PlUi, QLatin1String(key), englishDefault), MsgBox::MB_OK | icon);
}

void showLibraryInfo()
{
    showMessage("MSG_LIB_INFO",
                QStringLiteral("To load data you must select a node of the following type:\nSafety function, "
                               "Channel, or Block"),
                MsgBox::MB_ICONEXCLAMATION);
}

// Asks where the template goes and writes it there; a write that fails is told.
bool saveTemplate(CMovrekDoc* document, const QString& proposedName, const std::function<int(const QString&)>& write)
{
    const QString path = document ? document->AskTemplateFile(proposedName) : QString();
    if (path.isEmpty())
        return false;
    if (write(path))
        return true;
    showMessage("MSG_ERR_CTPL", QStringLiteral("ERROR: Could not save template file."), MsgBox::MB_ICONERROR);
    return false;
}

} // namespace

// ---- templates

void CPSMRSTreeForm::OnSaveTemplate()
{
    const PLTreeNodeData* record = FindNodeData(SelectedItem());
    if (!record)
        return;
    const PLTreeNodeObjects objects = ResolveNode(m_document, *record);
    if (record->kind == PLTreeNodeData::NODE_ZONEFUNC)
        SaveSFTemplate(objects.sf);
    else if (record->kind == PLTreeNodeData::NODE_SUBSYSTEM)
        SaveSubsystemTemplate(objects.subsystem);
}

bool CPSMRSTreeForm::SaveSFTemplate(FuncData* sf)
{
    if (!sf)
        return false;
    QString name = sf->GetName();
    SanitizeFileName(name, false);
    return saveTemplate(m_document, name,
                        [sf](const QString& path) { return CMovrekDoc::SaveStandardSafetyTemplate(*sf, path); });
}

bool CPSMRSTreeForm::SaveSubsystemTemplate(Subsistema* subsystem)
{
    if (!subsystem)
        return false;
    return saveTemplate(m_document, QString(), [subsystem](const QString& path) {
        return CMovrekDoc::SaveStandardSubsystemTemplate(*subsystem, path);
    });
}

void CPSMRSTreeForm::OnLoadTemplate()
{
    QTreeWidgetItem* item = SelectedItem();
    const PLTreeNodeData* record = FindNodeData(item);
    if (!record || !editable())
        return;
    const PLTreeNodeObjects objects = ResolveNode(m_document, *record);
    if (record->kind == PLTreeNodeData::NODE_ZONE && objects.accessPoint) {
        const QString path = m_document->AskTemplateToOpen();
        // The access point reads the whole template aside before it takes the function.
        if (path.isEmpty() || !objects.accessPoint->ImportTPL(path))
            return;
        SetDocumentModified();
        BuildPLTree();
    } else if (record->kind == PLTreeNodeData::NODE_ZONEFUNC && objects.sf && LoadSubsystemTemplate(objects.sf)) {
        RefreshSFSubsystems(item);
    }
}

bool CPSMRSTreeForm::LoadSubsystemTemplate(FuncData* sf)
{
    if (!sf || !editable())
        return false;
    const QString path = m_document->AskTemplateToOpen();
    if (path.isEmpty())
        return false;
    Subsistema read;
    CPLDiagramData::OldSBTemplateRead found = CPLDiagramData::OldSBTemplateRead::NotOpened;
    try {
        found = CPLDiagramData::ReadOldSBTemplateFile(read, path);
    } catch (const CArchiveException&) {
        // A template cut short or damaged is not loaded, as one that cannot be opened.
    }
    switch (found) {
    case CPLDiagramData::OldSBTemplateRead::Read:
        break;
    case CPLDiagramData::OldSBTemplateRead::NotATemplate:
        showMessage("MSG_INV_TPL", QStringLiteral("ERROR: Template file is not a valid template file."),
                    MsgBox::MB_ICONERROR);
        return false;
    case CPLDiagramData::OldSBTemplateRead::NotASubsystem:
        showMessage("MSG_TPL_NSB",
                    QStringLiteral("The file you have selected does not belong to a subsystem .\nOnly subsystems "
                                   "could be loaded on safety functions."),
                    MsgBox::MB_ICONEXCLAMATION);
        return false;
    case CPLDiagramData::OldSBTemplateRead::NotOpened:
        showMessage("MSG_ERR_LTPL", QStringLiteral("ERROR: Could not load template file."), MsgBox::MB_ICONERROR);
        return false;
    }
    return AppendSubsystemCopy(sf, read);
}

// ---- XML export

void CPSMRSTreeForm::OnExportXML()
{
    IDocumentDialogs* dialogs = m_document ? m_document->GetDialogs() : nullptr;
    if (!dialogs)
        return;
    QString proposed = m_document->GetTitle();
    proposed.replace(QStringLiteral(".zub"), QStringLiteral(".xml"));
    SanitizeFileName(proposed, false);
    QString filter;
    if (CMovrekAppServices* services = PLTree::Services())
        services->GetFileFilter(filter, QStringLiteral("FILE_FILTER_XML"));
    const QString path = dialogs->AskSaveFileName(proposed, QStringLiteral("*.xml"), filter);
    if (!path.isEmpty() && !m_document->SavePLAsXML(path, 0))
        showMessage("MSG_ERR_SAVEXML", QStringLiteral("ERROR: Could not save XML file."), MsgBox::MB_ICONERROR);
}

// ---- component libraries

void CPSMRSTreeForm::OnLoadFromSistema()
{
    QTreeWidgetItem* item = SelectedItem();
    const PLTreeNodeData* record = FindNodeData(item);
    if (!editable())
        return;
    const int kind = record ? record->kind : -1;
    const bool accepted = kind == PLTreeNodeData::NODE_ZONEFUNC || kind == PLTreeNodeData::NODE_SUBSYSTEM
                          || kind == PLTreeNodeData::NODE_CHANNEL || kind == PLTreeNodeData::NODE_BLOCK;
    CMovrekAppServices* services = PLTree::Services();
    const IBPPDb* library = services ? services->GetSistemaLib() : nullptr;
    if (!accepted || !library || !library->IsConnected()) {
        showLibraryInfo();
        return;
    }
    const PLTreeNodeObjects objects = ResolveNode(m_document, *record);
    switch (kind) {
    case PLTreeNodeData::NODE_ZONEFUNC: {
        Subsistema loaded;
        if (objects.sf && services->LoadSubsystemFromSistema(this, loaded, nullptr))
            AddSubsystemCopyToSF(item, loaded);
        break;
    }
    case PLTreeNodeData::NODE_CHANNEL: {
        Bloque loaded;
        if (!objects.channel || !services->LoadBlockFromSistema(this, loaded))
            break;
        objects.channel->AddBlock(loaded);
        SetDocumentModified();
        RemoveChildren(item);
        RefreshChannelBlocks(item);
        item->setExpanded(true);
        break;
    }
    case PLTreeNodeData::NODE_BLOCK: {
        BElement loaded;
        if (objects.block && services->LoadElementFromSistema(this, loaded))
            AddElementCopy(objects.block, loaded);
        break;
    }
    default:
        // A subsystem takes nothing from the library.
        break;
    }
}

void CPSMRSTreeForm::OnLoadFromVDMA()
{
    QTreeWidgetItem* item = SelectedItem();
    const PLTreeNodeData* record = FindNodeData(item);
    if (!editable())
        return;
    if (!record) {
        showLibraryInfo();
        return;
    }
    const PLTreeNodeObjects objects = ResolveNode(m_document, *record);
    CMovrekAppServices* services = PLTree::Services();
    IDocumentDialogs* dialogs = m_document->GetDialogs();
    if (record->kind == PLTreeNodeData::NODE_ZONEFUNC && objects.sf && dialogs) {
        Subsistema loaded;
        if (dialogs->LoadSubsystemFromVDMA(this, loaded, AnyVDMADevice))
            AddSubsystemCopyToSF(item, loaded);
    } else if (record->kind == PLTreeNodeData::NODE_BLOCK && objects.block && services) {
        Subsistema scratch;
        BElement loaded;
        if (services->LoadElementFromVDMA_Type2_3(scratch, loaded, AnyVDMADevice, 0, this))
            AddElementCopy(objects.block, loaded);
    }
}
