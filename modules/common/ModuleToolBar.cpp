#include "modules/common/ModuleToolBar.h"

#include "riskui/CMyViewToolBar.h"

#include <QAction>
#include <QIcon>

#include <algorithm>

namespace ModuleToolBar {

void Fill(RiskAssessmentUI::CMyViewToolBar& bar, int resourceId, const QPixmap& strip, int buttonSize,
          std::span<const int> commands, const std::function<void(int)>& run)
{
    bar.setObjectName(QString::number(resourceId));
    bar.setMovable(false);
    bar.setFloatable(false);
    bar.setIconSize(QSize(buttonSize, buttonSize));
    int picture = 0;
    for (int command : commands) {
        if (command == 0) {
            bar.addSeparator();
            continue;
        }
        QAction* button =
            bar.addAction(QIcon(strip.copy(picture++ * buttonSize, 0, buttonSize, buttonSize)), QString());
        button->setData(command);
        QObject::connect(button, &QAction::triggered, &bar, [run, command] { run(command); });
    }
}

bool Holds(std::span<const int> commands, int command)
{
    return std::find(commands.begin(), commands.end(), command) != commands.end();
}

} // namespace ModuleToolBar
