// The commands of the access-point view: tools, editing of the selection, its exchange with
// templates and the clipboard, the background, printing and the context menu.
#include "riskui/CMovrekView.h"

#include "app/CMovrekAppServices.h"
#include "app/CViewPrinter.h"
#include "services/IAppInterface.h"
#include "controls/CModelessWithMenu.h"
#include "document/AccessPointReferences.h"
#include "document/CMovrekDoc.h"
#include "document/IDocumentDialogs.h"
#include "document/IDocumentFrame.h"
#include "document/TemplateMessages.h"
#include "platform/CArchive.h"
#include "platform/CArchiveException.h"
#include "platform/CWaitCursor.h"
#include "platform/MessageBoxStyles.h"
#include "riskdata/CRiskZone.h"
#include "serialization/CEnBitmap.h"
#include "serialization/SafeFormat.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QDebug>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QPrinter>

#include <algorithm>
#include <span>

using RisksAssessmentSpace::CRiskZone;

namespace RiskAssessmentUI {

namespace {

constexpr qintptr AccessPointsUpdate = 1;
const QString MovrekSection = QStringLiteral("MOVREK_UI");

// The context menu's items: the command, its English text, and the submenu it goes in.
struct MenuItem
{
    int command;
    const char* key;
    const char* text;
};

const MenuItem DrawZoneItems[] = {
    {CMovrekView::RectangleCommand, "ID_DRAW_RECTANGLE", "Rectangle"},
    {CMovrekView::EllipseCommand, "ID_DRAW_ELIPSE", "Elipse/Circle"},
    {CMovrekView::PolygonCommand, "ID_DRAW_POLIGON", "Irregular poligon"},
    {CMovrekView::RegularPolygonCommand, "ID_DRAW_REGPOLIGON", "Regular poligon"},
};

const MenuItem ContextItems[] = {
    {CMovrekView::SelectCommand, "ID_DRAW_SELECT", "Select"},
    {CMovrekView::PropertiesCommand, "ID_VIEW_EDITPROP", "Graphic properties"},
    {CMovrekView::EditDataCommand, "ID_VIEW_ASSOCRISK", "Edit data"},
    {CMovrekView::DeleteCommand, "ID_VIEW_DELETE", "Delete"},
    {0, nullptr, nullptr},
    {CMovrekView::LoadBackgroundCommand, "ID_FILE_LOADIMAGE", "Load background image..."},
    {CMovrekView::SaveBackgroundCommand, "ID_EXPORTIMGBKGND", "Save background image..."},
    {CMovrekView::RotateBackgroundRightCommand, "ID_ROTATEBKGRIGHT", "Rotate Background right"},
    {CMovrekView::RotateBackgroundLeftCommand, "ID_ROTATEBKGLEFT", "Rotate Background left"},
    {0, nullptr, nullptr},
    {CMovrekView::ExportTemplateMenuCommand, "ID_EXPORTTEMPLATE", "Export Template"},
    {CMovrekView::ImportTemplateMenuCommand, "ID_IMPORTTEMPLATE", "Import Template"},
    {CMovrekView::CopyZoneDataCommand, "ID_COPYZONEDATA", "Copy Zone Data"},
    {CMovrekView::PasteZoneDataCommand, "ID_PASTEZONEDATA", "Paste Zone Data"},
};

} // namespace

QString CMovrekView::text(const char* key, const QString& englishDefault) const
{
    IAppInterface* app = IAppInterface::instance();
    return app ? app->Text(MovrekSection, QLatin1String(key), englishDefault) : englishDefault;
}

int CMovrekView::ask(const char* key, const QString& englishDefault, unsigned style, const QString& argument) const
{
    IAppInterface* app = IAppInterface::instance();
    if (!app)
        return MsgBox::IDCANCEL;
    QString prompt = text(key, englishDefault);
    if (!argument.isNull())
        prompt = SafeFormat(prompt, {argument});
    return app->DoMessageBox(prompt, style);
}

bool CMovrekView::IsZoneDataOnClipBoard() const
{
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    return data && data->hasFormat(QLatin1String(ZoneDataMimeType));
}

// ---------------------------------------------------------------- command rules

bool CMovrekView::OnUpdateCommandUI(CCmdUI& state)
{
    const CMovrekDoc* document = GetDocument();
    const int background = document ? document->GetBkgImageType() : 0;
    const bool editable = mayEdit();
    switch (state.m_nID) {
    case ZoomInToolCommand:
    case ZoomOutToolCommand:
    case PanToolCommand: {
        const ZoomViewMode tool = state.m_nID == ZoomInToolCommand    ? ModeZoomIn
                                  : state.m_nID == ZoomOutToolCommand ? ModeZoomOut
                                                                      : ModePan;
        state.Enable(true);
        state.SetCheck(GetZoomMode() == tool ? 1 : 0);
        return true;
    }
    case ZoomToPageCommand:
        state.Enable(true);
        return true;
    case ZoomInCommand:
        state.Enable(CanZoomIn());
        return true;
    case ZoomOutCommand:
        state.Enable(CanZoomOut());
        return true;
    case LoadBackgroundCommand:
        state.Enable(editable);
        return true;
    case SaveBackgroundCommand:
        state.Enable(background != 0);
        return true;
    case RotateBackgroundRightCommand:
    case RotateBackgroundLeftCommand:
        state.Enable(editable && background == 1);
        return true;
    case PictureBackgroundCommand:
        state.Enable(background == 1);
        return true;
    case PrintCommand:
    case PrintDirectCommand:
    case PrintPreviewCommand:
    case CopyCommand:
        state.Enable(document != nullptr);
        return true;
    case ZoomPane:
        state.Enable(true);
        state.SetText(QString::asprintf("%.2f%%", double(GetZoom()) * 100.0));
        return true;
    case PositionPane:
        state.Enable(true);
        state.SetText(QString::asprintf("%d,%d", m_mousePosition.x(), m_mousePosition.y()));
        return true;
    default:
        break;
    }
    if (state.m_nID >= FirstPresetCommand && state.m_nID <= LastPresetCommand) {
        const int preset = state.m_nID - FirstPresetCommand;
        state.Enable(preset < GetPresetCount());
        state.SetCheck(GetPresetZoom() == preset ? 1 : 0);
        return true;
    }
    return updateToolCommand(state) || CDocumentDrawingView::OnUpdateCommandUI(state);
}

bool CMovrekView::updateToolCommand(CCmdUI& state)
{
    const bool editable = mayEdit();
    const CRiskZone* selection = m_selectedAccessPoint;
    const bool withSelection = editable && selection;
    auto toolRule = [&](Mode mode) {
        // Another tool is taken up at once; the shape begun is dropped.
        state.Enable(editable);
        state.SetCheck(m_mode == mode ? 1 : 0);
    };
    switch (state.m_nID) {
    case SelectCommand:
        state.Enable(editable);
        state.SetCheck(m_mode == SelectMode ? 1 : 0);
        return true;
    case RectangleCommand: toolRule(RectangleMode); return true;
    case EllipseCommand: toolRule(EllipseMode); return true;
    case PolygonCommand: toolRule(PolygonMode); return true;
    case RegularPolygonCommand: toolRule(RegularPolygonMode); return true;
    case PropertiesCommand:
        state.Enable(editable);
        state.SetCheck(m_propertyDlg ? 1 : 0);
        return true;
    case EditDataCommand:
    case DeleteCommand:
    case ExportTemplateCommand:
    case ImportTemplateCommand:
    case ExportTemplateMenuCommand:
    case ImportTemplateMenuCommand:
        state.Enable(withSelection);
        return true;
    case ToPolygonCommand:
        state.Enable(withSelection && selection->GetGeometryType() != CRiskZone::Polygon);
        return true;
    case ToBoundingBoxCommand:
        state.Enable(withSelection && selection->GetGeometryType() != CRiskZone::Rectangle);
        return true;
    case CopyZoneDataCommand:
        state.Enable(withSelection && selection->GetRiskCount() > 0);
        return true;
    case PasteZoneDataCommand:
        state.Enable(withSelection && selection->GetRiskCount() == 0 && IsZoneDataOnClipBoard());
        return true;
    default:
        return false;
    }
}

// ---------------------------------------------------------------- commands

bool CMovrekView::OnViewCommand(int command)
{
    // A disabled item may still be reached (a key, a stale menu): the rule is asked again.
    QAction probe;
    CCmdUI state;
    state.m_nID = command;
    state.m_pAction = &probe;
    if (!OnUpdateCommandUI(state))
        return false;
    if (!probe.isEnabled())
        return true;
    if (command >= FirstPresetCommand && command <= LastPresetCommand) {
        ZoomToPreset(command - FirstPresetCommand);
        return true;
    }
    switch (command) {
    case ZoomInToolCommand: SetZoomMode(ModeZoomIn); SetMode(BaseToolMode); return true;
    case ZoomOutToolCommand: SetZoomMode(ModeZoomOut); SetMode(BaseToolMode); return true;
    case PanToolCommand: SetZoomMode(ModePan); SetMode(BaseToolMode); return true;
    case ZoomInCommand: ZoomIn(); return true;
    case ZoomOutCommand: ZoomOut(); return true;
    case ZoomToPageCommand: OnViewZoomtowindow(); return true;
    case LoadBackgroundCommand: loadBackgroundFromFile(); return true;
    case SaveBackgroundCommand: exportBackground(); return true;
    case RotateBackgroundRightCommand: rotateBackground(true); return true;
    case RotateBackgroundLeftCommand: rotateBackground(false); return true;
    case PrintCommand:
    case PrintDirectCommand:
    case PrintPreviewCommand: print(command); return true;
    case CopyCommand: copyViewToClipboard(); return true;
    case ZoomPane:
    case PositionPane:
    case PictureBackgroundCommand: return true;
    default: break;
    }
    return runToolCommand(command) || CDocumentDrawingView::OnViewCommand(command);
}

bool CMovrekView::runToolCommand(int command)
{
    switch (command) {
    case SelectCommand: startTool(SelectMode); return true;
    case RectangleCommand: startTool(RectangleMode); return true;
    case EllipseCommand: startTool(EllipseMode); return true;
    case PolygonCommand: startTool(PolygonMode); return true;
    case RegularPolygonCommand:
        if (AskNumberOfSides(m_sides))
            startTool(RegularPolygonMode);
        return true;
    case PropertiesCommand: OnViewEditProp(); return true;
    case EditDataCommand: OnViewAssocRisk(); return true;
    case DeleteCommand: OnViewDelete(); return true;
    case ExportTemplateCommand:
    case ExportTemplateMenuCommand: OnEditExportTemplate(); return true;
    case ImportTemplateCommand:
    case ImportTemplateMenuCommand: OnEditImportTemplate(); return true;
    case ToPolygonCommand: OnGeometryToPolygon(); return true;
    case ToBoundingBoxCommand: OnGeometryToBBox(); return true;
    case CopyZoneDataCommand: OnCopyZoneData(); return true;
    case PasteZoneDataCommand: OnPasteZoneData(); return true;
    default: return false;
    }
}

// ---------------------------------------------------------------- the selection

void CMovrekView::OnViewDelete()
{
    CMovrekDoc* document = GetDocument();
    CRiskZone* zone = m_selectedAccessPoint;
    if (!zone || !document || !mayEdit())
        return;
    const unsigned style = MsgBox::MB_YESNOCANCEL | MsgBox::MB_ICONQUESTION;
    if (m_selectedVertex < 0 || zone->GetGeometryType() != CRiskZone::Polygon) {
        if (ask("MSG_ZONE_DEL", QStringLiteral("Are you sure you want to delete access point '%s'?"), style,
                zone->GetDescription())
            != MsgBox::IDYES)
            return;
        RedrawAccessPoint(zone);
        if (document->DeleteAccessPoint(zone))
            forgetLostSelection();
        return;
    }
    if (ask("MSG_ZONE_DELVERTEX", QStringLiteral("Are you sure you want to delete the selected vertex?"), style)
        != MsgBox::IDYES)
        return;
    RedrawAccessPoint(zone);
    if (zone->RemovePoint(m_selectedVertex)) {
        m_selectedVertex = -1;
        m_grabbedVertex = nullptr;
        document->SetModifiedFlag(true);
        refreshDetailPicture(*zone);
        viewport()->update();
    }
}

void CMovrekView::rotateSelection(double degrees)
{
    CRiskZone* zone = m_selectedAccessPoint;
    if (!zone || !mayEdit())
        return;
    RedrawAccessPoint(zone);
    if (zone->RotateAroundPoint(degrees, zone->GetCentroid(CRiskZone::DesignOutline), CRiskZone::DesignOutline)) {
        GetDocument()->SetModifiedFlag(true);
        refreshDetailPicture(*zone);
        viewport()->update();
    }
}

void CMovrekView::OnEditRotateZoneLeft()
{
    rotateSelection(90.0);
}

void CMovrekView::OnEditRotateZoneRight()
{
    rotateSelection(-90.0);
}

void CMovrekView::OnGeometryToPolygon()
{
    CRiskZone* zone = m_selectedAccessPoint;
    if (!zone || !mayEdit())
        return;
    if (ask("MSG_ASKCGEOMETRY",
            QStringLiteral("Convert the selected access point geometry to a irregular polygon? \n\nNote: This could "
                           "greatly increase the number of vertices in case current geometry is curved."),
            MsgBox::MB_YESNOCANCEL | MsgBox::MB_ICONQUESTION)
        != MsgBox::IDYES)
        return;
    if (zone->ConvertAllGeometryToPolygon()) {
        GetDocument()->SetModifiedFlag(true);
    } else if (IAppInterface* app = IAppInterface::instance()) {
        app->DoMessageBox(QStringLiteral("Failed!"), MsgBox::MB_OK | MsgBox::MB_ICONEXCLAMATION);
    }
    viewport()->update();
}

void CMovrekView::OnGeometryToBBox()
{
    CRiskZone* zone = m_selectedAccessPoint;
    if (!zone || !mayEdit())
        return;
    if (ask("MSG_ASKCGEOMETRYBBOX", QStringLiteral("Convert the selected access point geometry to a bounding box?"),
            MsgBox::MB_YESNOCANCEL | MsgBox::MB_ICONQUESTION)
        != MsgBox::IDYES)
        return;
    if (zone->ConvertGeometryToBoundingRect()) {
        GetDocument()->SetModifiedFlag(true);
        viewport()->update();
    }
}

void CMovrekView::OnEditExportTemplate()
{
    if (m_selectedAccessPoint && GetDocument() && mayEdit())
        GetDocument()->ExportApTemplate(m_selectedAccessPoint);
}

void CMovrekView::OnEditImportTemplate()
{
    if (m_selectedAccessPoint && GetDocument() && mayEdit())
        GetDocument()->ImportAPTemplate(m_selectedAccessPoint);
    viewport()->update();
}

void CMovrekView::OnViewAssocRisk()
{
    CMovrekDoc* document = GetDocument();
    CRiskZone* zone = m_selectedAccessPoint;
    if (!zone || !document || !mayEdit())
        return;
    const int oldId = zone->GetID();
    if (!runAccessPointForm(*zone))
        return;
    zone->SetRequiresBackgroundUpdate(1);
    if (zone->GetID() != oldId) {
        if (document->GetPLCalculationModule() == CMovrekDoc::PLDiagramModel)
            document->GetPLGfxData().ChangeAllSafetyFunctionsAccessPointId(oldId, zone->GetID());
        MoveLayoutDevices(*document, oldId, zone->GetID());
    }
    document->SortAccessPoints();
    document->SetModifiedFlag(true);
    if (IDocumentFrame* frame = document->GetFrame())
        frame->PopulateMCTree();
    document->UpdateAllViews(nullptr, AccessPointsUpdate);
    viewport()->update();
}

void CMovrekView::OnViewEditProp()
{
    if (!mayEdit())
        return;
    if (!m_propertyDlg && m_propertyFactory)
        m_propertyDlg = m_propertyFactory(*this);
    if (!m_propertyDlg)
        return;
    m_propertyDlg->show();
    m_propertyDlg->raise();
    emit selectionChanged(m_selectedAccessPoint);
}

void CMovrekView::DestroyPropertyDlg()
{
    delete m_propertyDlg.data();
}

// ---------------------------------------------------------------- the clipboard

void CMovrekView::OnCopyZoneData()
{
    CMovrekDoc* document = GetDocument();
    CRiskZone* zone = m_selectedAccessPoint;
    if (!document || !zone || zone->GetRiskCount() == 0 || !mayEdit())
        return;
    QByteArray bytes;
    try {
        CArchive ar(bytes, CArchive::store);
        if (!document->SaveAPTemplateToArchive(zone, ar))
            return;
    } catch (const CArchiveException& failure) {
        TemplateMessages::showError(failure.message());
        return;
    }
    auto* data = new QMimeData;
    data->setData(QLatin1String(ZoneDataMimeType), bytes);
    QGuiApplication::clipboard()->setMimeData(data);
}

void CMovrekView::OnPasteZoneData()
{
    CMovrekDoc* document = GetDocument();
    CRiskZone* zone = m_selectedAccessPoint;
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    if (!document || !zone || zone->GetRiskCount() > 0 || !data || !mayEdit()
        || !data->hasFormat(QLatin1String(ZoneDataMimeType)))
        return;
    QByteArray bytes = data->data(QLatin1String(ZoneDataMimeType));
    int loaded = 0;
    try {
        CArchive ar(bytes, CArchive::load);
        loaded = document->LoadAPTemplateFromArchive(zone, ar);
    } catch (const CArchiveException& failure) {
        TemplateMessages::showError(failure.message());
        return;
    }
    if (!loaded)
        return;
    document->ReMapAccessPointMCGroups(zone);
    document->SetModifiedFlag(true);
    document->UpdateAllViews(nullptr, AccessPointsUpdate);
    viewport()->update();
}

void CMovrekView::copyViewToClipboard()
{
    const QImage page = CreateImageFromView();
    if (!page.isNull())
        QGuiApplication::clipboard()->setImage(page);
}

// ---------------------------------------------------------------- printing

void CMovrekView::print(int command)
{
    CMovrekDoc* document = GetDocument();
    IDocumentDialogs* dialogs = document ? document->GetDialogs() : nullptr;
    if (!m_printer)
        m_printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    const auto paint = [this](QPrinter* printer) {
        QPainter painter;
        if (!painter.begin(printer))
            return;
        PrintPage(painter, QRect(QPoint(0, 0), QSize(printer->width(), printer->height())));
    };
    switch (command) {
    case PrintCommand:
        if (dialogs && dialogs->ChoosePrinter(this, *m_printer))
            paint(m_printer.get());
        break;
    case PrintDirectCommand:
        if (CViewPrinter::UseSystemDefaultPrinter(*m_printer))
            paint(m_printer.get());
        break;
    default:
        if (dialogs)
            dialogs->ShowPrintPreview(this, *m_printer, paint);
        break;
    }
}

// ---------------------------------------------------------------- the background

void CMovrekView::loadBackgroundFromFile()
{
    CMovrekDoc* document = GetDocument();
    IAppInterface* app = IAppInterface::instance();
    IDocumentDialogs* dialogs = document ? document->GetDialogs() : nullptr;
    if (!dialogs || !app || !mayEdit())
        return;
    QString filter;
    app->GetFileFilter(filter, QStringLiteral("FILE_FILTER_PIC"));
    const QString path = dialogs->AskOpenFile(filter, app->GetUserImageFolder());
    if (path.isEmpty())
        return;
    QSize size;
    if (GetImageSize(size)
        && ask("MSG_ASK_BKGXCHG", QStringLiteral("Are you sure you want to change the background file?"),
               MsgBox::MB_YESNO | MsgBox::MB_ICONQUESTION)
               != MsgBox::IDYES)
        return;
    const QString lower = path.toLower();
    if (lower.endsWith(QLatin1String(".wmf")) || lower.endsWith(QLatin1String(".emf"))) {
        CMetaFile metafile;
        if (!metafile.Load(path)) {
            ask("MSG_ERR_NOLOADWMF", QStringLiteral("Could not load file"), MsgBox::MB_OK | MsgBox::MB_ICONEXCLAMATION);
            return;
        }
        document->SetBkgImageType(2);
        document->GetBkgWMF().SetBits(metafile.GetBits());
        if (metafile.GetWidth() <= 0 || metafile.GetHeight() <= 0)
            ask("MSG_PIC_NOUINFO",
                QStringLiteral("The metafile does not contain location information, it will be adapted to the "
                               "dimensions of the current document."),
                MsgBox::MB_OK | MsgBox::MB_ICONINFORMATION);
        else
            setPageSize(QSize(metafile.GetWidth(), metafile.GetHeight()));
        document->SetAllAccessPointsRequireBackgroundUpdate();
        document->SetModifiedFlag(true);
    } else if (!document->LoadMainAccessPointPicture(path)) {
        return;
    }
    afterBackgroundLoaded(QFileInfo(path).completeBaseName());
}

void CMovrekView::loadBackgroundFromCamera()
{
    CMovrekDoc* document = GetDocument();
    IDocumentDialogs* dialogs = document ? document->GetDialogs() : nullptr;
    if (!CMovrekAppServices::OSCanUseCamera()) {
        loadBackgroundFromFile();
        return;
    }
    if (!dialogs || !mayEdit())
        return;
    QImage captured;
    {
        const CWaitCursor wait;
        // The photo buttons: set-up, preview, photo and close.
        if (!dialogs->CaptureWebcamImage(this, 0x47, captured) || captured.isNull())
            return;
    }
    if (document->LoadMainAccessPointPicture(captured))
        afterBackgroundLoaded(QString());
}

void CMovrekView::afterBackgroundLoaded(const QString& title)
{
    QSize size;
    if (GetImageSize(size) && !size.isEmpty())
        setPageSize(size);
    ZoomTo(1.0f);
    FitWhenShown();
    viewport()->update();
    UpdateZonePane();
    startTool(SelectMode);
    CMovrekDoc* document = GetDocument();
    if (IDocumentFrame* frame = document ? document->GetFrame() : nullptr)
        frame->UpdateModuleViews(this, 0, true);
    if (!title.isEmpty())
        setWindowTitle(title);
}

void CMovrekView::exportBackground()
{
    CMovrekDoc* document = GetDocument();
    IAppInterface* app = IAppInterface::instance();
    IDocumentDialogs* dialogs = document ? document->GetDialogs() : nullptr;
    if (!dialogs || !app)
        return;
    const CPicture* picture = document->GetBkgImage();
    if (document->GetBkgImageType() != 1 || !picture) {
        ask("MSG_BKGI_EXPERR",
            QStringLiteral("Only backgrounds of image type could be exported, WMF backgrounds are not allowed."),
            MsgBox::MB_OK | MsgBox::MB_ICONEXCLAMATION);
        return;
    }
    QString filter;
    app->GetFileFilter(filter, QStringLiteral("FILE_FILTER_PIC"));
    const QString path = dialogs->AskSaveFileName(QStringLiteral("*.bmp"), QStringLiteral("*.bmp"), filter);
    if (path.isEmpty())
        return;
    if (!picture->SaveToFile(path))
        ask("MSG_ERR_FILESAVE",
            QStringLiteral("ERROR: Could not open file for writing. Check you've permissions to open the file."),
            MsgBox::MB_OK | MsgBox::MB_ICONEXCLAMATION);
}

void CMovrekView::rotateBackground(bool clockwise)
{
    CMovrekDoc* document = GetDocument();
    const CPicture* picture = document ? document->GetBkgImage() : nullptr;
    if (!picture || !mayEdit())
        return;
    CEnBitmap bitmap(0xFFFFFF);
    if (!bitmap.CopyImage(picture->GetBitmap()) || !(clockwise ? bitmap.RotateCW90() : bitmap.RotateCCW90()))
        return;
    const CPicture rotated(bitmap.GetBitmap());
    if (!document->SetBkImage(&rotated))
        return;
    document->SetAllAccessPointsRequireBackgroundUpdate();
    document->SetModifiedFlag(true);
    QSize size;
    if (GetImageSize(size) && !size.isEmpty())
        setPageSize(size);
    FitWhenShown();
    viewport()->update();
    if (!document->LayoutUsesExImg())
        document->UpdateAllViews(this, 0);
}

// ---------------------------------------------------------------- context menu

void CMovrekView::contextMenuEvent(QContextMenuEvent* event)
{
    if (m_mode >= 1)
        return;
    showContextMenu(event->globalPos());
    event->accept();
}

void CMovrekView::showContextMenu(const QPoint& globalPos)
{
    QMenu menu(this);
    auto addCommand = [this](QMenu& into, const QString& label, int command) {
        QAction* action = into.addAction(label);
        action->setData(command);
        CCmdUI state;
        state.m_nID = command;
        state.m_pAction = action;
        if (!updateToolCommand(state))
            OnUpdateCommandUI(state);
        return action;
    };
    auto add = [&](QMenu& into, const MenuItem& item) {
        if (!item.command) {
            into.addSeparator();
            return;
        }
        QAction* action = addCommand(into, text(item.key, QLatin1String(item.text)), item.command);
        // Delete is offered whenever there is a selection; its handler still asks for rights.
        if (item.command == DeleteCommand)
            action->setEnabled(m_selectedAccessPoint != nullptr);
    };
    QMenu* drawZone = menu.addMenu(text("ID_DRAW_ZONE", QStringLiteral("Draw zone")));
    for (const MenuItem& item : DrawZoneItems)
        add(*drawZone, item);
    drawZone->setEnabled(mayEdit());
    for (const MenuItem& item : ContextItems)
        add(menu, item);
    // The zoom presets, each named by its factor; the current one is checked.
    menu.addSeparator();
    QMenu* zoom = menu.addMenu(text("ID_VIEW_ZOOM", QStringLiteral("Zoom")));
    for (int preset = 0; preset < menuPresetCount(); ++preset)
        addCommand(*zoom, QStringLiteral("%1%").arg(qRound(ZoomPresets().at(preset) * 100.0f)), FirstPresetCommand + preset);
    const QAction* chosen = menu.exec(globalPos);
    const std::vector<int> dispatched = ContextCommandIds();
    if (chosen && std::find(dispatched.begin(), dispatched.end(), chosen->data().toInt()) != dispatched.end())
        OnViewCommand(chosen->data().toInt());
}

std::vector<int> CMovrekView::ContextCommandIds()
{
    std::vector<int> ids;
    for (const auto& items : {std::span<const MenuItem>(DrawZoneItems), std::span<const MenuItem>(ContextItems)})
        for (const MenuItem& item : items)
            if (item.command)
                ids.push_back(item.command);
    for (int preset = 0; preset < menuPresetCount(); ++preset)
        ids.push_back(FirstPresetCommand + preset);
    return ids;
}

int CMovrekView::menuPresetCount() const
{
    return std::min(LastPresetCommand - FirstPresetCommand + 1, GetPresetCount());
}

} // namespace RiskAssessmentUI
