// STUB-UNTIL-MERGED
#include "modules/checkmatrix/dialogs/CMCFastEditorDlg.h"

CMCFastEditorDlg::CMCFastEditorDlg(CMovrekDoc* document, QWidget* parent) : QDialog(parent), m_document(document) {}

CMCFastEditorDlg::~CMCFastEditorDlg() = default;
