// STUB-UNTIL-MERGED
#include "modules/reqmatrix/dialogs/ElementDataActions.h"

#include <QDialog>

ElementDataActions::ElementDataActions(QDialog& editor, LayoutMatrixSpace::CLayoutElement* element,
                                       const ElementDataFields& fields, KindTest validationKind)
    : m_editor(editor), m_element(element), m_fields(fields), m_validationKind(std::move(validationKind))
{
}
ElementDataActions::~ElementDataActions() = default;
void ElementDataActions::ShowPicture() {}
void ElementDataActions::ProductData() {}
void ElementDataActions::Picture() {}
void ElementDataActions::PastePicture() {}
void ElementDataActions::WebImageSearch() {}
void ElementDataActions::Accessories() {}
void ElementDataActions::ValidationConfiguration() {}
bool ElementDataActions::CanPastePicture() const { return false; }
bool ElementDataActions::CanSearchWeb() const { return false; }
