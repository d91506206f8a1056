#pragma once

#include <QObject>
#include <functional>

class QMainWindow;

// The main frame's accelerator table: keys that run commands anywhere in the frame. The
// frame leaves a key untranslated while the view it shows wants every key itself; the key
// then goes to the focused window first, and runs its command only when that window leaves it.
class CFrameAccelerators : public QObject
{
    Q_OBJECT
public:
    // Whether the frame translates keys now.
    using TranslatesKeys = std::function<bool()>;
    using RunCommand = std::function<void(int command)>;

    CFrameAccelerators(QMainWindow& frame, TranslatesKeys translates, RunCommand run);

    // The command of a key sequence; 0 for none.
    int GetCommand(const QKeySequence& keys) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    TranslatesKeys m_translates;
    RunCommand m_run;
};
