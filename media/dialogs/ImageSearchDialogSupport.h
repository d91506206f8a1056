#pragma once

#include "media/GoogleRequests.h"

#include <QString>

#include <vector>

class QLabel;

// What the two image search dialogs share.

// One page of the web image search.
struct ImageSearchAnswer
{
    using Result = GoogleRequests::CGoogleImgSearch::imgSearchResult;

    // The request's result code: 0 when the service answered.
    int code = 0;
    // What went wrong, for the user, when code is not 0.
    QString error;
    std::vector<Result> results;
};

// False, after telling the user with missingText unless the language has its own, when the
// preferences lack the key or the engine id.
bool ImageSearchKeysPresent(const QString& missingText);
// Ten results (fewer on the last page) of the size code from the 1-based start, restricted to
// site unless it is empty, with the key and engine id of the preferences. Blocks under the
// wait cursor.
ImageSearchAnswer RunImageSearch(const QString& query, int size, int start, const QString& site);
// The domain label in the language, a colon after the looked-up text; the label keeps its own
// text when the language has none.
void TranslateDomainLabel(QLabel* label);
