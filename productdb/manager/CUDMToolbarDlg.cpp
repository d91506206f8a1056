#include "productdb/manager/CUDMToolbarDlg.h"

#include "app/CCommandPictures.h"
#include "app/CMovrekAppServices.h"
#include "app/LanguageSections.h"
#include "app/MenuTranslator.h"
#include "platform/MessageBoxStyles.h"
#include "riskui/IContextCommands.h"

#include <QAbstractButton>
#include <QAbstractEventDispatcher>
#include <QAction>
#include <QToolBar>
#include <QVBoxLayout>

namespace UniversalDbUI {

CUDMToolbarDlg::CUDMToolbarDlg(int templateId, QWidget* parent) : QDialog(parent)
{
    setObjectName(QString::number(templateId));
    m_layout = new QVBoxLayout(this);
    m_toolBar = new QToolBar(this);
    m_toolBar->setObjectName(QString::number(ToolBarId));
    m_toolBar->setIconSize(QSize(ButtonSize, ButtonSize));
    m_toolBar->setMovable(false);
    m_toolBar->setFloatable(false);
    m_layout->addWidget(m_toolBar);
    if (QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance())
        connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, this, [this] {
            if (isVisible())
                OnIdleUpdateCmdUI();
        });
}

CUDMToolbarDlg::~CUDMToolbarDlg() = default;

void CUDMToolbarDlg::OnInitDialog()
{
    TranslateStaticCtrls();
    CreateToolBar();
}

int CUDMToolbarDlg::DoModal()
{
    OnInitDialog();
    return exec() == QDialog::Accepted ? MsgBox::IDOK : MsgBox::IDCANCEL;
}

bool CUDMToolbarDlg::CreateToolBar()
{
    if (m_toolBarBuilt)
        return true;
    for (const int command : ToolBarCommands) {
        if (command == 0) {
            m_toolBar->addSeparator();
            continue;
        }
        if (!KeepsCommand(command))
            continue;
        QAction* action = m_toolBar->addAction(CCommandPictures::Picture(command), QString::number(command));
        MenuTranslator::SetCommandId(action, command);
        action->setToolTip(ToolTipText(command));
        connect(action, &QAction::triggered, this, [this, command] { OnToolBarCommand(command); });
    }
    DropLoneSeparators();
    m_toolBarBuilt = true;
    OnIdleUpdateCmdUI();
    return true;
}

bool CUDMToolbarDlg::KeepsCommand(int command) const
{
    if (!IsButtonIdNotUsed(command))
        return true;
    const bool selection = command == CmdSelectAll || command == CmdUnselectAll || command == CmdInvertSelection;
    return selection && IsMultiSelectMode();
}

void CUDMToolbarDlg::DropLoneSeparators()
{
    QAction* previous = nullptr;
    for (QAction* action : m_toolBar->actions()) {
        if (action->isSeparator() && (!previous || previous->isSeparator())) {
            m_toolBar->removeAction(action);
            delete action;
            continue;
        }
        previous = action;
    }
    const QList<QAction*> left = m_toolBar->actions();
    if (!left.isEmpty() && left.last()->isSeparator()) {
        m_toolBar->removeAction(left.last());
        delete left.last();
    }
}

QAction* CUDMToolbarDlg::GetToolBarAction(int command) const
{
    for (QAction* action : m_toolBar->actions())
        if (!action->isSeparator() && MenuTranslator::CommandId(action) == command)
            return action;
    return nullptr;
}

QString CUDMToolbarDlg::ToolTipText(int command)
{
    QString text;
    const CMovrekAppServices* services = CMovrekAppServices::Instance();
    if (services && services->GetUIStrById(command, text))
        return text.left(CMovrekAppServices::ToolTipCapacity - 1);
    return QStringLiteral("#%1").arg(command);
}

void CUDMToolbarDlg::TranslateStaticCtrls()
{
    const struct
    {
        const char* id;
        const char* key;
        const char* english;
    } buttons[] = {{"1", "OK_BUTTON", "Ok"}, {"2", "CANCEL_BUTTON", "Cancel"}};
    for (const auto& button : buttons)
        if (auto* control = findChild<QAbstractButton*>(QString::fromLatin1(button.id)))
            control->setText(IAppInterface::TextOf(MovrekUi, QString::fromLatin1(button.key),
                                                   QString::fromLatin1(button.english)));
}

void CUDMToolbarDlg::OnIdleUpdateCmdUI()
{
    for (QAction* action : m_toolBar->actions())
        if (!action->isSeparator())
            action->setEnabled(IsCommandEnabled(MenuTranslator::CommandId(action)));
}

bool CUDMToolbarDlg::IsCommandEnabled(int) const { return false; }

std::vector<CUDMToolbarDlg::ToolBarCommand> CUDMToolbarDlg::ToolBarSteps()
{
    return {};
}

std::vector<int> CUDMToolbarDlg::ToolBarCommandIds()
{
    return RiskAssessmentUI::ContextCommandIdsOf(ToolBarSteps());
}

void CUDMToolbarDlg::OnToolBarCommand(int command)
{
    const std::vector<ToolBarCommand> steps = ToolBarSteps();
    if (const ToolBarCommand* step = RiskAssessmentUI::ContextCommandOf(steps, command))
        step->run();
}

void CUDMToolbarDlg::RefreshPage(bool) {}

} // namespace UniversalDbUI
