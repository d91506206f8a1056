#pragma once

#include <QPlainTextEdit>

class QUrl;

// An edit that shows a file or folder dragged onto it from the desktop: a ".txt" file's
// contents, another file's path, or, when it takes folders, a folder's path.
class CDropEdit : public QPlainTextEdit
{
    Q_OBJECT
public:
    explicit CDropEdit(QWidget* parent = nullptr);

    // Taking folders, the edit ignores files, and the other way round.
    void SetAcceptFolders(bool acceptFolders) { m_acceptFolders = acceptFolders; }
    bool AcceptsFolders() const { return m_acceptFolders; }

    // Shows the first of the dropped items; anything it cannot show leaves the text as it was.
    void OnDropFiles(const QList<QUrl>& urls);

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void showFile(const QString& path);

    bool m_acceptFolders = false;
};
