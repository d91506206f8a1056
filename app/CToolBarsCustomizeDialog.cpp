#include "app/CToolBarsCustomizeDialog.h"

#include "app/CUserToolBars.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QInputDialog>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QToolBar>

namespace {
constexpr int BarRole = Qt::UserRole;
constexpr int CommandRole = Qt::UserRole + 1;
} // namespace

CToolBarsCustomizeDialog::CToolBarsCustomizeDialog(CUserToolBars& userBars, const QList<QToolBar*>& programBars,
                                                   const std::map<int, QString>& commands, QWidget* parent)
    : QDialog(parent)
    , m_userBars(userBars)
    , m_programBars(programBars)
    , m_commandTexts(commands)
    , m_bars(new QListWidget(this))
    , m_buttons(new QListWidget(this))
    , m_commands(new QListWidget(this))
    , m_delete(new QPushButton(tr("&Delete"), this))
    , m_add(new QPushButton(tr("&Add >>"), this))
    , m_remove(new QPushButton(tr("<< &Remove"), this))
    , m_reset(new QPushButton(tr("R&eset"), this))
{
    setWindowTitle(tr("Customize"));
    auto* newBar = new QPushButton(tr("&New..."), this);
    auto* close = new QDialogButtonBox(QDialogButtonBox::Close, this);
    auto* grid = new QGridLayout(this);
    grid->addWidget(new QLabel(tr("Toolbars:"), this), 0, 0);
    grid->addWidget(new QLabel(tr("Commands:"), this), 0, 1);
    grid->addWidget(new QLabel(tr("Buttons:"), this), 0, 3);
    grid->addWidget(m_bars, 1, 0, 5, 1);
    grid->addWidget(m_commands, 1, 1, 5, 1);
    grid->addWidget(m_add, 2, 2);
    grid->addWidget(m_remove, 3, 2);
    grid->addWidget(m_buttons, 1, 3, 5, 1);
    grid->addWidget(newBar, 6, 0);
    grid->addWidget(m_delete, 7, 0);
    grid->addWidget(m_reset, 6, 3);
    grid->addWidget(close, 8, 0, 1, 4);
    for (const auto& [command, text] : m_commandTexts) {
        auto* item = new QListWidgetItem(text, m_commands);
        item->setData(CommandRole, command);
    }
    connect(newBar, &QPushButton::clicked, this, &CToolBarsCustomizeDialog::askNewToolBar);
    connect(m_delete, &QPushButton::clicked, this, &CToolBarsCustomizeDialog::DeleteToolBar);
    connect(m_add, &QPushButton::clicked, this, &CToolBarsCustomizeDialog::AddCommand);
    connect(m_remove, &QPushButton::clicked, this, &CToolBarsCustomizeDialog::RemoveButton);
    connect(m_reset, &QPushButton::clicked, this, &CToolBarsCustomizeDialog::ResetToolBar);
    connect(close, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_bars, &QListWidget::currentRowChanged, this, &CToolBarsCustomizeDialog::fillButtons);
    fillBars(nullptr);
}

QToolBar* CToolBarsCustomizeDialog::selectedBar() const
{
    const QListWidgetItem* item = m_bars->currentItem();
    return item ? static_cast<QToolBar*>(item->data(BarRole).value<QObject*>()) : nullptr;
}

void CToolBarsCustomizeDialog::fillBars(QToolBar* select)
{
    m_bars->clear();
    for (QToolBar* bar : m_programBars + m_userBars.GetToolBars()) {
        auto* item = new QListWidgetItem(bar->windowTitle().isEmpty() ? bar->objectName() : bar->windowTitle(), m_bars);
        item->setData(BarRole, QVariant::fromValue<QObject*>(bar));
        if (bar == select)
            m_bars->setCurrentItem(item);
    }
    if (!m_bars->currentItem())
        m_bars->setCurrentRow(0);
    fillButtons();
}

void CToolBarsCustomizeDialog::fillButtons()
{
    QToolBar* bar = selectedBar();
    const bool editable = m_userBars.IsUserToolBar(bar);
    m_buttons->clear();
    if (bar)
        for (const QAction* action : bar->actions())
            m_buttons->addItem(action->isSeparator() ? tr("(separator)") : action->text());
    for (QWidget* button : {static_cast<QWidget*>(m_delete), static_cast<QWidget*>(m_add),
                            static_cast<QWidget*>(m_remove), static_cast<QWidget*>(m_reset)})
        button->setEnabled(editable);
}

void CToolBarsCustomizeDialog::askNewToolBar()
{
    const QString name = QInputDialog::getText(this, tr("New Toolbar"), tr("Toolbar name:"));
    if (!name.isEmpty())
        NewToolBar(name);
}

void CToolBarsCustomizeDialog::NewToolBar(const QString& name)
{
    if (QToolBar* bar = m_userBars.AddToolBar(name))
        fillBars(bar);
}

void CToolBarsCustomizeDialog::DeleteToolBar()
{
    m_userBars.RemoveToolBar(selectedBar());
    fillBars(nullptr);
}

void CToolBarsCustomizeDialog::AddCommand()
{
    const QListWidgetItem* item = m_commands->currentItem();
    if (!item)
        return;
    m_userBars.AddCommand(selectedBar(), item->data(CommandRole).toInt());
    fillButtons();
}

void CToolBarsCustomizeDialog::RemoveButton()
{
    m_userBars.RemoveCommand(selectedBar(), m_buttons->currentRow());
    fillButtons();
}

void CToolBarsCustomizeDialog::ResetToolBar()
{
    m_userBars.Reset(selectedBar());
    fillButtons();
}
