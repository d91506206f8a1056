#pragma once

#include "layout/ValidationParam.h"
#include "productdb/ESSDValParam.h"

#include <QString>

class CArchive;
class ISerializableObject;

namespace LayoutMatrixSpace {

// The validation record mixed into every element that can be validated: three
// validation flags, three comments and the element's own tests.
class CValidableElement
{
public:
    // The project's validation method; any value other than step by step is the fast one.
    enum validationMode : int { FastMethod = 0, StepByStep = 1 };

    CValidableElement() = default;
    CValidableElement(const CValidableElement& other);
    CValidableElement& operator=(const CValidableElement& other);
    virtual ~CValidableElement() = default;

    CValidableElement& DeepCopy(const CValidableElement& other) { return *this = other; }

    int GetFuncvalidation() const { return FuncValidation; }
    void SetFuncValidation(int validated) { FuncValidation = validated; }
    int GetDrawingValidation() const { return DrawingValidation; }
    void SetDrawingValidation(int validated) { DrawingValidation = validated; }
    int GetSoftValidation() const { return SoftValidation; }
    void SetSoftValidation(int validated) { SoftValidation = validated; }
    QString& GetFuncValComment() { return FuncValComment; }
    const QString& GetFuncValComment() const { return FuncValComment; }
    void SetFuncValComment(const QString& text) { FuncValComment = text; }
    const QString& GetTestValComment() const { return TestValComment; }
    void SetTestValComment(const QString& text) { TestValComment = text; }
    const QString& GetTestOtherComment() const { return TestOtherComment; }
    void SetTestOtherComment(const QString& text) { TestOtherComment = text; }
    ValidationParamList& GetValidationParams() { return ValidationParams; }
    const ValidationParamList& GetValidationParams() const { return ValidationParams; }

    // Marks flags and tests passed; gives the number of tests.
    unsigned ValidateAll();
    // Clears flags, comments and results; the tests stay.
    void ResetValidation();
    void ClearValidationParams();
    // Resets the record and takes copies of the given tests (null: none); gives the new count.
    int Replace(const ValidationParamList* tests);
    int Replace(const ESDCatalogData::ESSDValParamList* catalogTests);
    // Appends the catalog's tests; gives the number appended.
    int AddValidations(const ESDCatalogData::ESSDValParamList* catalogTests);
    // Numbers the tests 1, 2, 3 ... in list order; gives the number of tests.
    long Renumerate();
    long GetMaxValidationParamTestNum() const;
    unsigned long GetCountOfPassedTest() const;
    unsigned long GetCountOfFailedTest() const;
    int GetCountOfType(ValidationParam::testType type) const;
    // Passed and total counts of the type through the non-null pointers; 1 when all of them passed.
    int GetPassedOfType(ValidationParam::testType type, int* passed, int* total) const;
    int HasValTestCompleted() const;
    int AllTestAndValidationsCompleted(validationMode mode) const;

    // List version, count and the tests; reading a version other than 1 or 2 leaves no tests.
    virtual void SerializeValidationParams(CArchive& ar);
    // The three flags and the three comments.
    virtual void SerializeValidationMembers(CArchive& ar);

protected:
    // The owners' XML members: the test list, and for typed elements the flags and comments.
    void MapTestValidationsToXML(ISerializableObject& owner);
    void MapValidationFlagsToXML(ISerializableObject& owner);

private:
    int FuncValidation = 0;
    int DrawingValidation = 0;
    int SoftValidation = 0;
    QString FuncValComment;
    QString TestValComment;
    QString TestOtherComment;
    ValidationParamList ValidationParams;
};

} // namespace LayoutMatrixSpace
