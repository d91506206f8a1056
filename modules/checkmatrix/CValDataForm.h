#pragma once

#include "app/CFormView.h"
#include "app/TUpdatableView.h"

class CMovrekDoc;

// The validation tab's data form: the project's and the machine's data, read-only, and who
// implements and who validates the corrective measures, with company, department, e-mail,
// signature and date, written into the project as they are entered.
class CValDataForm : public TUpdatableView<CFormView>
{
    Q_OBJECT
public:
    explicit CValDataForm(QWidget* parent = nullptr);
    ~CValDataForm() override;

    void SetDocument(CMovrekDoc* document);
    CMovrekDoc* GetDocument() const { return m_document; }
    virtual void OnInitialUpdate();
    // Loads every field from the project; nothing before the first initial update.
    void OnUpdate(QWidget* sender, qintptr hint, CObject* hintObject) override;

private:
    CMovrekDoc* m_document = nullptr;
};
