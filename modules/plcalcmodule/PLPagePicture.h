#pragma once

#include <QString>

#include <memory>

class CMovrekDoc;
class CPicture;
namespace CustomUICtrls {
class CStaticPicture;
}

// The picture a node page keeps for its model object: chosen through the document's file
// dialog, offered for reduction when it is a bitmap, and shown before the object takes it, so
// that an object never keeps a picture its page cannot show.
namespace PLPagePicture {

// The key's text of the language database in an error box with the exclamation icon.
void ShowError(const QString& key, const QString& section, const QString& defaultText);
// True when the user may change the picture; otherwise the user is told so.
bool MayChange(const CMovrekDoc* document);
// The picture of the file the user chooses, already shown in the control; null after a
// cancel or a file that cannot be read or shown, which is told.
std::unique_ptr<CPicture> Choose(CMovrekDoc* document, CustomUICtrls::CStaticPicture& control);

} // namespace PLPagePicture
