#include "HelpMarkdown.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextImageFormat>

#include <utility>
#include <vector>

bool HelpMarkdown::Load(const QString& markdownPath, const QString& pictureFolder)
{
    QFile file(markdownPath);
    if (!file.open(QIODevice::ReadOnly)) {
        m_error = QStringLiteral("Cannot read %1: %2").arg(markdownPath, file.errorString());
        return false;
    }
    m_pictureFolder = QDir(pictureFolder).absolutePath();
    m_pictures.clear();
    m_document.setMarkdown(QString::fromUtf8(file.readAll()), QTextDocument::MarkdownDialectGitHub);
    // The first heading titles the PDF, as the reader's window shows it.
    for (QTextBlock block = m_document.begin(); block.isValid(); block = block.next())
        if (block.blockFormat().headingLevel() > 0) {
            m_document.setMetaInformation(QTextDocument::DocumentTitle, block.text());
            break;
        }
    placePictures();
    return true;
}

QStringList HelpMarkdown::MissingPictures() const
{
    QStringList missing;
    for (const QString& name : m_pictures)
        if (!QFileInfo(QDir(m_pictureFolder).filePath(name)).isFile())
            missing << name;
    return missing;
}

void HelpMarkdown::placePictures()
{
    // Formats are changed once the walk is over: a change may merge the fragments walked.
    std::vector<std::pair<int, QTextImageFormat>> placed;
    for (QTextBlock block = m_document.begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextImageFormat picture = it.fragment().charFormat().toImageFormat();
            if (picture.isValid())
                placed.emplace_back(it.fragment().position(), picture);
        }
    for (auto& [position, picture] : placed) {
        m_pictures << picture.name();
        const QString path = QDir(m_pictureFolder).filePath(picture.name());
        picture.setName(path);
        const QSize size = QImageReader(path).size();
        if (size.width() > PageWidthPixels) {
            picture.setWidth(PageWidthPixels);
            picture.setHeight(double(size.height()) * PageWidthPixels / size.width());
        }
        QTextCursor cursor(&m_document);
        cursor.setPosition(position);
        cursor.setPosition(position + 1, QTextCursor::KeepAnchor);
        cursor.setCharFormat(picture);
    }
}
