#include "app/CUserToolBars.h"

#include "platform/CSettingsStore.h"

#include <QAction>
#include <QMainWindow>
#include <QToolBar>
#include <algorithm>

namespace {
const QString ToolBarsSection = QStringLiteral("UserToolBars");

QString joined(const QList<int>& commands)
{
    QStringList texts;
    for (int command : commands)
        texts << QString::number(command);
    return texts.join(QLatin1Char(','));
}

QList<int> split(const QString& text)
{
    QList<int> commands;
    for (const QString& part : text.split(QLatin1Char(','), Qt::SkipEmptyParts))
        if (const int command = part.toInt(); command > 0)
            commands << command;
    return commands;
}
} // namespace

CUserToolBars::CUserToolBars(QMainWindow& frame, CSettingsStore& settings, MakeAction makeAction)
    : m_frame(frame)
    , m_settings(settings)
    , m_makeAction(std::move(makeAction))
{
}

void CUserToolBars::Load()
{
    const int count = int(m_settings.GetInt(ToolBarsSection, QStringLiteral("Count"), 0));
    for (int i = 0; i < count; ++i) {
        const QString name = m_settings.GetString(ToolBarsSection, QStringLiteral("Name%1").arg(i));
        if (name.isEmpty())
            continue;
        QToolBar* bar = createBar(name);
        UserBar& user = m_bars.back();
        user.commands = split(m_settings.GetString(ToolBarsSection, QStringLiteral("Buttons%1").arg(i)));
        for (int command : user.commands)
            bar->addAction(m_makeAction(command, bar));
    }
}

QToolBar* CUserToolBars::createBar(const QString& name)
{
    auto* bar = new QToolBar(name, &m_frame);
    bar->setObjectName(QStringLiteral("UserToolBar:") + name);
    m_frame.addToolBar(Qt::TopToolBarArea, bar);
    m_bars.push_back({bar, {}});
    return bar;
}

QToolBar* CUserToolBars::AddToolBar(const QString& name)
{
    const QString trimmed = name.trimmed();
    if (trimmed.isEmpty())
        return nullptr;
    for (const UserBar& user : m_bars)
        if (user.bar->windowTitle() == trimmed)
            return nullptr;
    QToolBar* bar = createBar(trimmed);
    bar->show();
    Save();
    return bar;
}

void CUserToolBars::RemoveToolBar(QToolBar* bar)
{
    const auto found = std::find_if(m_bars.begin(), m_bars.end(), [bar](const UserBar& user) { return user.bar == bar; });
    if (found == m_bars.end())
        return;
    m_bars.erase(found);
    m_frame.removeToolBar(bar);
    delete bar;
    Save();
}

CUserToolBars::UserBar* CUserToolBars::find(const QToolBar* bar)
{
    for (UserBar& user : m_bars)
        if (user.bar == bar)
            return &user;
    return nullptr;
}

bool CUserToolBars::IsUserToolBar(const QToolBar* bar) const
{
    return std::any_of(m_bars.begin(), m_bars.end(), [bar](const UserBar& user) { return user.bar == bar; });
}

QList<QToolBar*> CUserToolBars::GetToolBars() const
{
    QList<QToolBar*> bars;
    for (const UserBar& user : m_bars)
        bars << user.bar;
    return bars;
}

void CUserToolBars::AddCommand(QToolBar* bar, int command)
{
    UserBar* user = find(bar);
    if (!user || command <= 0)
        return;
    bar->addAction(m_makeAction(command, bar));
    user->commands << command;
    Save();
}

void CUserToolBars::RemoveCommand(QToolBar* bar, int index)
{
    UserBar* user = find(bar);
    if (!user || index < 0 || index >= user->commands.size())
        return;
    delete bar->actions().at(index);
    user->commands.removeAt(index);
    Save();
}

void CUserToolBars::Reset(QToolBar* bar)
{
    UserBar* user = find(bar);
    if (!user)
        return;
    qDeleteAll(bar->actions());
    user->commands.clear();
    Save();
}

QList<int> CUserToolBars::GetCommands(const QToolBar* bar) const
{
    for (const UserBar& user : m_bars)
        if (user.bar == bar)
            return user.commands;
    return {};
}

void CUserToolBars::Save() const
{
    m_settings.DeleteKey(ToolBarsSection);
    m_settings.WriteInt(ToolBarsSection, QStringLiteral("Count"), quint32(m_bars.size()));
    for (size_t i = 0; i < m_bars.size(); ++i) {
        m_settings.WriteString(ToolBarsSection, QStringLiteral("Name%1").arg(i), m_bars[i].bar->windowTitle());
        m_settings.WriteString(ToolBarsSection, QStringLiteral("Buttons%1").arg(i), joined(m_bars[i].commands));
    }
}
