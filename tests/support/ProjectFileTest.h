#pragma once

#include "../document/DocumentTestHost.h"
#include "GoldenFile.h"
#include "ScopedClockAndGuids.h"
#include "TestData.h"

#include "document/CMovrekDoc.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

// Tests of a project the tests build and keep as a file: Project builds it in its document and
// Project::Open reads the kept file.
template <class Project>
class ProjectFileTest : public ::testing::Test
{
protected:
    // The kept file is the project's own writer's file as the program keeps it once read (reading
    // gives the elements the document's label font); QENTAR_UPDATE_GOLDEN=1 writes it again.
    // Read back and written again, it is the same project to the byte.
    void expectKeptFileIsTheBuiltProject(const QString& goldenName)
    {
        const ScopedClockAndGuids stamps;
        const QString built = folder.filePath(QStringLiteral("built.zub"));
        {
            Project project;
            ASSERT_TRUE(project.document.OnSaveDocument(built));
        }
        const QString written = folder.filePath(QStringLiteral("written.zub"));
        {
            CMovrekDoc read(&clock);
            ASSERT_TRUE(read.OnOpenDocument(built));
            ASSERT_TRUE(read.OnSaveDocument(written));
        }
        ASSERT_TRUE(GoldenFile::Matches(fileBytes(written), goldenName));

        const std::unique_ptr<CMovrekDoc> read = Project::Open(&clock);
        ASSERT_TRUE(read);
        EXPECT_TRUE(app.boxes.empty());
        EXPECT_FALSE(read->IsModified());
        const QString again = folder.filePath(QStringLiteral("again.zub"));
        ASSERT_TRUE(read->OnSaveDocument(again));
        EXPECT_EQ(fileBytes(again), fileBytes(written));
    }

    template <class Element>
    static Element* find(CMovrekDoc& document, long id)
    {
        return dynamic_cast<Element*>(document.LayoutFindElementById(id));
    }

    DocumentTestHost::DocumentApp app;
    DocumentTestHost::FixedClock clock;
    QTemporaryDir folder;
};
