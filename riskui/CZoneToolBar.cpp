#include "riskui/CZoneToolBar.h"

#include "app/CCommandPictures.h"
#include "app/CMovrekAppServices.h"

#include <QAction>

namespace RiskAssessmentUI {

CZoneToolBar::CZoneToolBar(QWidget* owner) : CMyViewToolBar(owner)
{
    setObjectName(QString::number(ToolBarId));
    SetOwner(owner);
    setMovable(false);
    setFloatable(false);
    setIconSize(QSize(ButtonSize, ButtonSize));
    auto* services = dynamic_cast<CMovrekAppServices*>(IAppInterface::instance());
    for (int command : Buttons) {
        if (command == 0) {
            addSeparator();
            continue;
        }
        // The text holds the status bar prompt, a line break and the short tip.
        QString prompt;
        if (services)
            services->GetUIStrById(command, prompt);
        QAction* button = addAction(CCommandPictures::Picture(command), prompt.section(QLatin1Char('\n'), -1));
        button->setData(command);
        button->setToolTip(prompt.left(CMovrekAppServices::ToolTipCapacity - 1));
        connect(button, &QAction::triggered, this, [this, command] { emit commandTriggered(command); });
    }
}

} // namespace RiskAssessmentUI
