#pragma once

#include <QString>

#include <vector>

class QObject;

namespace RiskAssessmentUI {

// Names the hazard codes whose description the language database lacks in one exclamation box
// once the event loop runs again: every code the fills of that moment met, each once, in the
// order met. A window fills its lists more than once at a time, and a box per hazard and fill
// would stop the user each time.
class UnknownHazardsMessage
{
public:
    // The text's %1 takes the codes; the box is due on the context's thread and not once the
    // context is gone.
    UnknownHazardsMessage(QObject* context, QString text);

    void Add(int code);

private:
    void show();

    QObject* m_context;
    QString m_text;
    std::vector<int> m_codes;
};

} // namespace RiskAssessmentUI
