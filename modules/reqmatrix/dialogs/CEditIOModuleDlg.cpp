// STUB-UNTIL-MERGED
#include "modules/reqmatrix/dialogs/CEditIOModuleDlg.h"

CEditIOModuleDlg::CEditIOModuleDlg(QWidget* parent) : QDialog(parent) {}
CEditIOModuleDlg::~CEditIOModuleDlg() = default;
void CEditIOModuleDlg::SetDocument(CMovrekDoc*) {}
void CEditIOModuleDlg::SetIOModule(LayoutMatrixSpace::CLayoutIOModule*) {}
void CEditIOModuleDlg::SetIdEditable(bool) {}
