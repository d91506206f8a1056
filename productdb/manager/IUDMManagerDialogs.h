#pragma once

#include "app/IAppInterface.h"

#include <QString>

#include <utility>
#include <vector>

class QWidget;

namespace UniversalDbUI {

// The dialogs that the product database manager's pages and window open modally. One service is
// current; tests install their own. A dialog the program does not have yet ends as cancelled,
// with a trace line.
class IUDMManagerDialogs
{
public:
    virtual ~IUDMManagerDialogs() = default;

    // The validation test templates in the manager's mode (1) or the pick mode; MsgBox::IDOK or
    // MsgBox::IDCANCEL.
    virtual int RunValidations(QWidget* parent, const QString& templateFile, elementDbTypes type, int mode) = 0;

    // A reference and the link of its picture.
    using ImageItem = std::pair<QString, QString>;
    // The web search of a picture for each item on the domain; after IDOK the items hold the
    // links as the search left them and domain the one the user searched.
    virtual int SearchProductImages(QWidget* parent, const QString& explanation, std::vector<ImageItem>& items,
                                    QString& domain) = 0;

    // The installed service, else the program's.
    static IUDMManagerDialogs& Current();
    // Null puts the program's back; the caller keeps ownership.
    static void Install(IUDMManagerDialogs* dialogs);
};

} // namespace UniversalDbUI
