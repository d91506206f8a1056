#pragma once

#include <QString>
#include <QStringList>
#include <QTextDocument>

// A help document written in Markdown, made ready for the word processor: its pictures are
// named by their full path in the picture folder and none is wider than the page.
class HelpMarkdown
{
public:
    // Text width of an A4 page with the word processor's default margins, at 96 dots per inch.
    static constexpr int PageWidthPixels = 640;

    // False, with the reason in ErrorString, when the file cannot be read. The text names its
    // pictures relative to the picture folder, as it names them relative to its own folder.
    bool Load(const QString& markdownPath, const QString& pictureFolder);
    // Every picture the text names, in the order it names them.
    QStringList PictureNames() const { return m_pictures; }
    // The pictures named that the picture folder does not hold.
    QStringList MissingPictures() const;
    QString ToHtml() const { return m_document.toHtml(); }
    QString ErrorString() const { return m_error; }

private:
    void placePictures();

    QTextDocument m_document;
    QString m_pictureFolder;
    QStringList m_pictures;
    QString m_error;
};
