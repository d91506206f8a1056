#pragma once

#include "DocumentTestHost.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <vector>

// Writes workbooks into a folder of the test and records what is handed to the
// spreadsheet program instead of opening it.
struct WorkbookApp : DocumentTestHost::DocumentApp
{
    QTemporaryDir temporary;
    QString tempFolder = temporary.path();
    int openAnswer = 1;
    std::vector<QString> opened;

    QString GetTempFolder() const override { return tempFolder; }
    int OpenFileWithExcel(const QString& path, bool ask) override
    {
        EXPECT_FALSE(ask);
        opened.push_back(path);
        return openAnswer;
    }
};
