#pragma once

#include <QWidget>

// A view laid out as a form of controls; the frame treats form views apart from the
// drawing and layout views.
class CFormView : public QWidget
{
    Q_OBJECT
public:
    explicit CFormView(QWidget* parent = nullptr);
};
