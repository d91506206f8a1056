#include "controls/CDropEdit.h"

#include "platform/Windows1252.h"

#include <QDropEvent>
#include <QMimeData>
#include <QUrl>

namespace {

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
    QFile file(path);
    if (file.open(QIODevice::ReadOnly))
        setPlainText(fromUtf8OrWindows1252(file.readAll()));
}
