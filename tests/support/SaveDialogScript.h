#pragma once

#include "document/IDocumentDialogs.h"

#include <QStringList>

// The document's dialogs: the save dialog answers the path set (Cancel when empty) and notes
// how it was asked; the others answer Cancel.
struct SaveDialogScript : IDocumentDialogs
{
    QString answer;
    QStringList asked;
    QString AskSaveFileName(const QString& proposed, const QString& extension, const QString& filter) override
    {
        asked << proposed << extension << filter;
        return answer;
    }
    bool ChooseFont(CLogFont&, quint32&) override { return false; }
    bool ChooseLayoutBackgroundSource(QWidget*, int&) override { return false; }
    QString AskOpenFile(const QString&, const QString&) override { return {}; }
    bool SelectLayoutElements(QWidget*, CMovrekDoc&, const CRuntimeClass*, const std::set<long>&,
                              std::vector<LayoutMatrixSpace::CLayoutElement*>&) override
    {
        return false;
    }
    void ChangeElementsPLC(CMovrekDoc&, LayoutMatrixSpace::CLayoutObjectList&) override {}
};
