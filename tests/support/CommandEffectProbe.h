#pragma once

#include "AppServicesFixture.h"
#include "ScriptedFileChooser.h"
#include "TraceRecorder.h"
#include "document/CMovrekDoc.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QMenu>
#include <QMimeData>
#include <QStringList>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <map>
#include <optional>

// What a command did that its user can see, between arm() and effects(): the dialogs it opened
// (shown modally, run through the services, message boxes, questions, file choosers, popup
// menus; each answered Cancel at once), the project marked changed, a change of the clipboard
// or of the view as the caller describes it, and the trace lines that own up to doing nothing.
class CommandEffectProbe
{
public:
    enum Effect
    {
        Dialog = 1,
        Document = 2,
        Clipboard = 4,
        View = 8,
    };

    CommandEffectProbe(ServicesHost& host, CMovrekDoc* document) : m_host(host), m_document(document)
    {
        m_host.modal = [this](QDialog& dialog) {
            m_dialogs << QString::fromLatin1(dialog.metaObject()->className());
            return int(MsgBox::IDCANCEL);
        };
        QObject::connect(&m_watch, &QTimer::timeout, &m_watch, [this] { closeWhatOpened(); });
    }
    ~CommandEffectProbe() { m_host.modal = nullptr; }
    CommandEffectProbe(const CommandEffectProbe&) = delete;
    CommandEffectProbe& operator=(const CommandEffectProbe&) = delete;

    // What the user sees of the view: its tool, selection, panes...
    void watchView(std::function<QString()> state) { m_viewState = std::move(state); }
    // While this answers true the popup menu up is the one the command is chosen from, not one
    // the command opened.
    void ownMenuWhile(std::function<bool()> choosing) { m_choosing = std::move(choosing); }

    // Starts watching; the clipboard is given a marker of the probe's own unless the command is
    // to work on what it holds.
    void arm(bool keepClipboard = false)
    {
        m_dialogs.clear();
        m_boxes = m_host.boxes.size();
        m_questions = m_host.questions.size();
        m_files = m_chooser.asked;
        if (m_document)
            m_document->SetModifiedFlag(false);
        m_clipboardKept = keepClipboard;
        if (!keepClipboard) {
            auto* marker = new QMimeData;
            marker->setData(QStringLiteral("application/x-command-audit"), QByteArrayLiteral("marker"));
            QApplication::clipboard()->setMimeData(marker);
        }
        m_viewBefore = viewSnapshot();
        TraceRecorder::lines().clear();
        m_watch.start(0);
    }

    // The kinds of effect seen since arm(), and the reason of each in `seen`.
    int effects(QStringList& seen)
    {
        m_watch.stop();
        closeWhatOpened();
        int kinds = 0;
        auto note = [&](Effect kind, const QString& what) {
            kinds |= kind;
            seen << what;
        };
        for (const QString& dialog : m_dialogs)
            note(Dialog, QStringLiteral("dialog ") + dialog);
        // A text the language database failed to give is the test's environment, not the command.
        for (size_t i = m_boxes; i < m_host.boxes.size(); ++i)
            if (!m_host.boxes[i].prompt.startsWith(QLatin1String("SQL Error")))
                note(Dialog, QStringLiteral("message \"%1\"").arg(m_host.boxes[i].prompt));
        if (m_host.questions.size() > m_questions)
            note(Dialog, QStringLiteral("question"));
        if (m_chooser.asked > m_files)
            note(Dialog, QStringLiteral("file chooser"));
        if (m_document && m_document->IsModified())
            note(Document, QStringLiteral("project changed"));
        const QMimeData* clipboard = QApplication::clipboard()->mimeData();
        if (!m_clipboardKept && clipboard && !clipboard->hasFormat(QStringLiteral("application/x-command-audit")))
            note(Clipboard, QStringLiteral("clipboard ") + clipboard->formats().join(QLatin1Char(',')));
        if (viewSnapshot() != m_viewBefore)
            note(View, QStringLiteral("view changed"));
        return kinds;
    }

    // The trace lines since arm() that say a command was not carried out.
    static QStringList refusals()
    {
        QStringList found;
        for (const QString& line : TraceRecorder::lines())
            if (line.contains(QLatin1String("not available"), Qt::CaseInsensitive)
                || line.contains(QLatin1String("skipped"), Qt::CaseInsensitive)
                || line.contains(QLatin1String("answered Cancel"), Qt::CaseInsensitive))
                found << line.trimmed();
        return found;
    }

    // The modal dialogs and popups opened by the command, by class.
    const QStringList& dialogs() const { return m_dialogs; }

private:
    QString viewSnapshot() const { return m_viewState ? m_viewState() : QString(); }

    void closeWhatOpened()
    {
        QWidget* popup = QApplication::activePopupWidget();
        if (popup && !(m_choosing && m_choosing())) {
            m_dialogs << QString::fromLatin1(popup->metaObject()->className());
            popup->close();
        }
        if (QWidget* modal = QApplication::activeModalWidget()) {
            m_dialogs << QString::fromLatin1(modal->metaObject()->className());
            if (auto* dialog = qobject_cast<QDialog*>(modal))
                dialog->reject();
            else
                modal->close();
        }
    }

    ServicesHost& m_host;
    CMovrekDoc* m_document;
    ScriptedFileChooser m_chooser;
    TraceRecorder m_trace;
    QTimer m_watch;
    std::function<QString()> m_viewState;
    std::function<bool()> m_choosing;
    QStringList m_dialogs;
    size_t m_boxes = 0;
    size_t m_questions = 0;
    int m_files = 0;
    bool m_clipboardKept = false;
    QString m_viewBefore;
};
