#include "riskui/hazards/UnknownHazardsMessage.h"

#include "services/IAppInterface.h"
#include "platform/MessageBoxStyles.h"

#include <QStringList>
#include <QTimer>

namespace RiskAssessmentUI {

UnknownHazardsMessage::UnknownHazardsMessage(QObject* context, QString text)
    : m_context(context), m_text(std::move(text))
{
}

void UnknownHazardsMessage::Add(int code)
{
    if (m_codes.empty())
        QTimer::singleShot(0, m_context, [this] { show(); });
    m_codes.push_back(code);
}

void UnknownHazardsMessage::show()
{
    QStringList listed;
    for (const int code : m_codes)
        listed.append(QString::number(code));
    m_codes.clear();
    listed.removeDuplicates();
    if (IAppInterface* app = IAppInterface::instance())
        app->DoMessageBox(m_text.arg(listed.join(QStringLiteral(", "))), MsgBox::MB_OK | MsgBox::MB_ICONEXCLAMATION);
}

} // namespace RiskAssessmentUI
