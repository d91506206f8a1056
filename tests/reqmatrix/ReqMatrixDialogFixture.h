#pragma once

#include "document/IDocumentDialogs.h"
#include "productdb/CProductDataReg.h"

#include <QImage>
#include <QStringList>

#include <optional>
#include <vector>

// The document's dialogs an element editor reaches: the product browser and the web image
// search answer from the script and remember what they were asked; the rest are refused.
struct ScriptedElementDialogs : IDocumentDialogs
{
    bool BrowseUDMProduct(QWidget*, int elementType, UniversalDb::CProductDataReg& chosen) override
    {
        browsedTypes.push_back(elementType);
        if (!product)
            return false;
        chosen = *product;
        return true;
    }
    unsigned ChooseProductCopyOptions(QWidget*, unsigned, unsigned offered) override { return offered & copied; }
    bool SearchWebImage(QWidget*, const QString& query, QImage& chosen) override
    {
        queries << query;
        chosen = webPicture;
        return !webPicture.isNull();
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

    // The browser's product; none cancels the browser.
    std::optional<UniversalDb::CProductDataReg> product;
    // What the copy options answer, of what they offer.
    unsigned copied = 0;
    std::vector<int> browsedTypes;
    QStringList queries;
    // The search's picture; a null one finds nothing.
    QImage webPicture;
};
