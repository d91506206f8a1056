// STUB-UNTIL-MERGED
#include "modules/checkmatrix/CValDataForm.h"

CValDataForm::CValDataForm(QWidget* parent) : TUpdatableView<CFormView>(parent) {}
CValDataForm::~CValDataForm() = default;
void CValDataForm::SetDocument(CMovrekDoc* document) { m_document = document; }
void CValDataForm::OnInitialUpdate() {}
void CValDataForm::OnUpdate(QWidget*, qintptr, CObject*) {}
