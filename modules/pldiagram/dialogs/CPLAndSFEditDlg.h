#pragma once

#include <QDialog>

class CMovrekDoc;
namespace LayoutMatrixSpace {
class CLayoutElement;
}

// "Graphic PL element data manager": the subsystems a layout element carries and the safety
// functions that use them, edited, detached, attached and saved as templates. Every change
// goes straight into the document's graphic PL model.
class CPLAndSFEditDlg : public QDialog
{
    Q_OBJECT
public:
    // After OK: add PL data to the element, or the element is done.
    enum ResultCode { AddPLData = 0, Done = 1, Cancelled = 2 };

    explicit CPLAndSFEditDlg(QWidget* parent = nullptr);
    ~CPLAndSFEditDlg() override;

    void SetElement(LayoutMatrixSpace::CLayoutElement* element) { m_element = element; }
    void SetDocument(CMovrekDoc* document) { m_document = document; }
    LayoutMatrixSpace::CLayoutElement* GetElement() const { return m_element; }
    int GetResultCode() const { return m_resultCode; }

private:
    LayoutMatrixSpace::CLayoutElement* m_element = nullptr;
    CMovrekDoc* m_document = nullptr;
    int m_resultCode = Done;
};
