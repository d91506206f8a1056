#include "controls/CDropEdit.h"

#include "platform/OpenRegularFile.h"
#include "platform/ReadFileUpTo.h"
#include "platform/Windows1252.h"

#include <QDropEvent>
#include <QFile>
#include <QMimeData>
#include <QUrl>

namespace {

// Notes dropped as a text file run to some pages; a file past this size is no notes and is
// left unread rather than taken whole into memory.
constexpr qint64 MaxTextFileBytes = qint64(16) << 20;

bool carriesFiles(const QMimeData* data)
{
    return data && data->hasUrls();
}

} // namespace

CDropEdit::CDropEdit(QWidget* parent)
    : QPlainTextEdit(parent)
{
    setAcceptDrops(true);
}

void CDropEdit::dragEnterEvent(QDragEnterEvent* event)
{
    if (carriesFiles(event->mimeData()))
        event->acceptProposedAction();
    else
        QPlainTextEdit::dragEnterEvent(event);
}

void CDropEdit::dragMoveEvent(QDragMoveEvent* event)
{
    if (carriesFiles(event->mimeData()))
        event->acceptProposedAction();
    else
        QPlainTextEdit::dragMoveEvent(event);
}

void CDropEdit::dropEvent(QDropEvent* event)
{
    if (!carriesFiles(event->mimeData())) {
        QPlainTextEdit::dropEvent(event);
        return;
    }
    event->acceptProposedAction();
    OnDropFiles(event->mimeData()->urls());
}

void CDropEdit::OnDropFiles(const QList<QUrl>& urls)
{
    if (urls.isEmpty())
        return;
    QString path = urls.first().toLocalFile();
    // A link stands for what it points at, as a shortcut does on the desktop.
    const QFileInfo dropped(path);
    if (dropped.isSymLink())
        path = dropped.symLinkTarget();
    const QFileInfo target(path);
    if (path.isEmpty() || !target.exists())
        return;
    if (target.isDir()) {
        if (m_acceptFolders)
            setPlainText(path);
    } else if (target.isFile() && !m_acceptFolders) {
        showFile(path);
    }
}

void CDropEdit::showFile(const QString& path)
{
    if (!path.endsWith(QLatin1String(".txt"), Qt::CaseSensitive)) {
        setPlainText(path);
        return;
    }
    QFile file;
    QByteArray text;
    if (OpenRegularFile(file, path) && ReadFileUpTo(file, MaxTextFileBytes, text) == FileUpToRead::Read)
        setPlainText(fromUtf8OrWindows1252(text));
}
