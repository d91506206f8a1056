#include "HelpScreenshots.h"

#include "app/CExModuleManager.h"
#include "app/CMainFrame.h"
#include "app/CMovrekAppServices.h"
#include "controls/CMultiTabDlg.h"
#include "document/IFrameDocument.h"
#include "platform/MessageBoxStyles.h"
#include "riskui/CAssessmentFormView.h"

#include <QApplication>
#include <QComboBox>
#include <QDeadlineTimer>
#include <QDialog>
#include <QLabel>
#include <QPixmap>
#include <QSplitter>
#include <QTreeView>

#include <cstdio>
#include <utility>

namespace {
// The module tabs' pictures, by module.
const std::pair<const char*, const char*> ModulePictures[] = {
    {CMainFrame::PLTreeGUID, "module-pl-calculation.png"},   {CMainFrame::PLDiagramGUID, "module-pl-diagram.png"},
    {CMainFrame::ReqMatrixGUID, "module-requirements-matrix.png"}, {CMainFrame::ValidationGUID, "module-check-matrix.png"},
    {CMainFrame::AuditGUID, "module-audit.png"},
};

constexpr int PreferencesCommand = 32944;
constexpr int LoadedModulesCommand = 32867;
constexpr int ZoomToPageCommand = 32781;
} // namespace

HelpScreenshots::HelpScreenshots(const QString& folder) : m_folder(folder)
{
    m_watch.setInterval(100);
    connect(&m_watch, &QTimer::timeout, this, &HelpScreenshots::closeModalWindow);
}

void HelpScreenshots::WatchModalWindows()
{
    m_watch.start();
}

bool HelpScreenshots::Take(CMainFrame& frame)
{
    if (!m_folder.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "Cannot make the picture folder %s\n", qPrintable(m_folder.path()));
        return false;
    }
    frame.showNormal();
    frame.resize(FrameWidth, FrameHeight);
    // Module trees are built when the access points or safety functions change (hint 1).
    if (IFrameDocument* document = frame.GetActiveDocument())
        document->UpdateAllViews(nullptr, 1);
    settle();
    shootViews(frame);
    shootModules(frame);
    shootDialogs(frame);
    return !m_failed;
}

void HelpScreenshots::shootViews(CMainFrame& frame)
{
    const std::pair<int, const char*> views[] = {
        {CMainFrame::FirstViewCommand, "project-information.png"},
        {CMainFrame::FirstViewCommand + 1, "access-points.png"},
        {CMainFrame::FirstViewCommand + 2, "risk-assessment.png"},
    };
    for (const auto& [command, name] : views) {
        showView(frame, command);
        if (command == CMainFrame::FirstViewCommand + 2)
            frame.ShowAssessmentFirstSubView();
        settle();
        save(frame, QString::fromLatin1(name));
    }
    shootFinalStage(frame);
    if (frame.ShowAssessmentSecondSubView()) {
        settle();
        save(frame, QStringLiteral("risk-assessment-tasks.png"));
    }
}

void HelpScreenshots::shootFinalStage(CMainFrame& frame)
{
    QWidget* analysis = frame.GetMainView(2);
    const QString selectorName = QString::number(RiskAssessmentUI::CAssessmentFormView::StageSelectorId);
    for (QComboBox* stages : analysis ? analysis->findChildren<QComboBox*>(selectorName) : QList<QComboBox*>()) {
        if (!stages->isVisible() || stages->count() < 2)
            continue;
        // The stage follows the user's choice only.
        stages->setCurrentIndex(1);
        emit stages->activated(1);
        settle();
        save(frame, QStringLiteral("risk-assessment-final.png"));
        stages->setCurrentIndex(0);
        emit stages->activated(0);
        return;
    }
}

void HelpScreenshots::shootModules(CMainFrame& frame)
{
    CExModuleManager& modules = CMovrekAppServices::Instance()->GetModuleManager();
    for (int command = CMainFrame::FirstViewCommand + 3;
         command < CMainFrame::FirstViewCommand + frame.GetMainViewCount(); ++command) {
        const QString guid = modules.GetModuleGUIDByCommandId(command);
        for (const auto& [moduleGuid, name] : ModulePictures) {
            // The project's other PL model has nothing to show.
            if (guid.compare(QLatin1String(moduleGuid), Qt::CaseInsensitive) != 0
                || !frame.GetCommandState(command).enabled)
                continue;
            showView(frame, command);
            save(frame, QString::fromLatin1(name));
        }
    }
    frame.OnSelectView(CMainFrame::FirstViewCommand);
}

void HelpScreenshots::showView(CMainFrame& frame, int command)
{
    frame.OnSelectView(command);
    settle();
    // A picture shows the whole drawing, every column and every branch.
    if (frame.GetCommandState(ZoomToPageCommand).enabled)
        frame.OnCommand(ZoomToPageCommand);
    frame.OnDisplayChange();
    if (QWidget* view = frame.GetMainView(command - CMainFrame::FirstViewCommand))
        for (QTreeView* tree : view->findChildren<QTreeView*>()) {
            tree->expandAll();
            widenTreePane(*tree);
        }
    settle();
}

void HelpScreenshots::widenTreePane(QTreeView& tree)
{
    for (QWidget* pane = &tree; pane->parentWidget(); pane = pane->parentWidget()) {
        auto* splitter = qobject_cast<QSplitter*>(pane->parentWidget());
        if (!splitter || splitter->orientation() != Qt::Horizontal || splitter->indexOf(pane) != 0)
            continue;
        QList<int> sizes = splitter->sizes();
        if (sizes.size() < 2 || sizes[0] >= TreePaneWidth)
            return;
        sizes[1] -= TreePaneWidth - sizes[0];
        sizes[0] = TreePaneWidth;
        splitter->setSizes(sizes);
        return;
    }
}

void HelpScreenshots::shootDialogs(CMainFrame& frame)
{
    frame.SetTabDialogRunner([this](CustomUICtrls::CMultiTabDlg& dialog) {
        dialog.show();
        settle();
        save(dialog, QStringLiteral("preferences.png"));
        return int(MsgBox::IDCANCEL);
    });
    frame.OnCommand(PreferencesCommand);
    frame.SetTabDialogRunner(nullptr);
    shootModalCommand(frame, LoadedModulesCommand, QStringLiteral("loaded-modules.png"));
}

void HelpScreenshots::shootModalCommand(CMainFrame& frame, int command, const QString& name)
{
    m_awaited = name;
    frame.OnCommand(command);
    if (!m_awaited.isEmpty()) {
        std::fprintf(stderr, "Command %d opened no window for %s\n", command, qPrintable(name));
        m_failed = true;
        m_awaited.clear();
    }
}

void HelpScreenshots::closeModalWindow()
{
    QWidget* window = QApplication::activeModalWidget();
    if (!window)
        return;
    if (m_awaited.isEmpty()) {
        // A message the program shows by itself; it is answered as closing it would.
        QStringList texts;
        for (const QLabel* label : window->findChildren<QLabel*>())
            if (!label->text().isEmpty())
                texts << label->text();
        std::fprintf(stderr, "Closed an unexpected window \"%s\": %s\n", qPrintable(window->windowTitle()),
                     qPrintable(texts.join(QLatin1Char(' '))));
        ++m_unexpected;
    } else {
        settle();
        save(*window, std::exchange(m_awaited, QString()));
    }
    if (auto* dialog = qobject_cast<QDialog*>(window))
        dialog->reject();
    else
        window->close();
}

void HelpScreenshots::save(QWidget& widget, const QString& name)
{
    const QString path = m_folder.filePath(name);
    if (!widget.grab().save(path, "PNG")) {
        std::fprintf(stderr, "Cannot write %s\n", qPrintable(path));
        m_failed = true;
    }
}

void HelpScreenshots::settle()
{
    const QDeadlineTimer deadline(300);
    while (!deadline.hasExpired())
        QApplication::processEvents(QEventLoop::AllEvents, 50);
}
