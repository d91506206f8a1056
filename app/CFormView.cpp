#include "app/CFormView.h"

CFormView::CFormView(QWidget* parent) : QWidget(parent) {}
