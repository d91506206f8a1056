#pragma once

#include "PictureSamples.h"
#include "document/CMovrekDoc.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QString>

#include <gtest/gtest.h>

#include <vector>

// A project's XML twin written to a folder: its text, with the generated names of its pictures
// replaced by their order of appearance, and the pictures in that order, compared by pixels.
struct ProjectTwin
{
    QString text;
    std::vector<QImage> pictures;

    static ProjectTwin Of(CMovrekDoc& document, const QString& folder)
    {
        const QDir dir(folder);
        QDir().mkpath(folder);
        EXPECT_EQ(document.SerializeToXML(dir.filePath(QStringLiteral("project.xml"))), 1);
        QFile file(dir.filePath(QStringLiteral("project.xml")));
        ProjectTwin twin;
        if (file.open(QIODevice::ReadOnly))
            twin.text = QString::fromUtf8(file.readAll());
        static const QRegularExpression pictureName(QStringLiteral("[0-9]+\\.png"));
        QRegularExpressionMatch match;
        while ((match = pictureName.match(twin.text)).hasMatch()) {
            twin.pictures.emplace_back(dir.filePath(QStringLiteral("images/") + match.captured()));
            twin.text.replace(match.capturedStart(), match.capturedLength(),
                              QStringLiteral("picture-%1").arg(twin.pictures.size()));
        }
        return twin;
    }

    bool operator==(const ProjectTwin& other) const
    {
        if (text != other.text || pictures.size() != other.pictures.size())
            return false;
        for (size_t i = 0; i < pictures.size(); ++i)
            if (pictures[i].isNull() || !samePixels(pictures[i], other.pictures[i]))
                return false;
        return true;
    }
};
