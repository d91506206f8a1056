#include "controls/CMsgHook.h"

#include "controls/CListCtrlEx.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>
#include <map>

namespace CustomUICtrls {

namespace {

std::map<const QWidget*, CMsgHook*>& hooksByEditor()
{
    static std::map<const QWidget*, CMsgHook*> hooks;
    return hooks;
}

int& hookObjects()
{
    static int count = 0;
    return count;
}

bool popupOpen()
{
    return QApplication::activePopupWidget() != nullptr;
}

} // namespace

class CMsgHook::Filter : public QObject
{
public:
    Filter()
    {
        qApp->installEventFilter(this);
        connect(qApp, &QApplication::focusChanged, this, [](QWidget* from, QWidget* to) {
            if (CMsgHook* hook = HookOf(from))
                hook->focusMoved(from, to);
        });
    }

    static Filter*& instance()
    {
        static Filter* filter = nullptr;
        return filter;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (!watched->isWidgetType() || hooksByEditor().empty())
            return false;
        const auto* widget = static_cast<QWidget*>(watched);
        switch (event->type()) {
        case QEvent::KeyPress:
            return keyPressed(HookOf(widget), *static_cast<QKeyEvent*>(event));
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::Wheel:
            if (!HookOf(widget) && !popupOpen())
                closeAll();
            return false;
        default:
            return false;
        }
    }

private:
    static bool keyPressed(CMsgHook* hook, const QKeyEvent& key)
    {
        if (!hook || popupOpen())
            return false;
        switch (key.key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            hook->close(1);
            return true;
        case Qt::Key_Escape:
            hook->close(0);
            return true;
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
            if (key.modifiers() & Qt::ControlModifier)
                return false;
            // The list moves on when it reads the key, after the editor's own handling is over.
            QCoreApplication::postEvent(hook->m_list,
                                        new QKeyEvent(QEvent::KeyPress, key.key(), key.modifiers(), key.text()));
            return true;
        default:
            return false;
        }
    }

    static void closeAll()
    {
        std::vector<CMsgHook*> open;
        for (const auto& [editor, hook] : hooksByEditor())
            if (hook->m_editor)
                open.push_back(hook);
        for (CMsgHook* hook : open)
            if (hook->m_key)
                hook->close(1);
    }
};

CMsgHook::CMsgHook(CListCtrlEx* list)
    : m_list(list)
{
    if (hookObjects()++ == 0)
        Filter::instance() = new Filter;
}

CMsgHook::~CMsgHook()
{
    Detach();
    if (--hookObjects() == 0) {
        delete Filter::instance();
        Filter::instance() = nullptr;
    }
}

bool CMsgHook::Attach(QWidget* editor)
{
    if (!editor || !m_list)
        return false;
    Detach();
    m_editor = editor;
    m_key = editor;
    hooksByEditor()[editor] = this;
    connect(editor, &QObject::destroyed, this, [this] { Detach(); });
    return true;
}

bool CMsgHook::Detach()
{
    if (!m_key)
        return false;
    if (m_editor)
        disconnect(m_editor, &QObject::destroyed, this, nullptr);
    hooksByEditor().erase(m_key);
    m_key = nullptr;
    m_editor = nullptr;
    return true;
}

CMsgHook* CMsgHook::HookOf(const QWidget* widget)
{
    const auto& hooks = hooksByEditor();
    for (; widget; widget = widget->parentWidget()) {
        const auto found = hooks.find(widget);
        if (found != hooks.end())
            return found->second;
    }
    return nullptr;
}

int CMsgHook::HookCount()
{
    return hookObjects();
}

void CMsgHook::close(int update)
{
    m_list->HideEditor(update);
}

void CMsgHook::focusMoved(QWidget* from, QWidget* to)
{
    Q_UNUSED(from);
    // A window losing the activation moves the focus nowhere; the editor stays for its return.
    if (!to || HookOf(to) == this || popupOpen())
        return;
    close(1);
}

} // namespace CustomUICtrls
